/*
 * Draws the chart on an in-memory Cairo image and saves it as a PNG. WritePng paints the
 * background, grid and legend first and then one column per level, so the bars cover the grid
 * lines. The helpers share one Cairo context whose colour and line width carry over from call to
 * call, so the colour must be set before Text or Bar is called. Rates from 0 to 1 are scaled to
 * the plot height and measured up from its bottom edge.
 */
#include "report_chart.h"

#include <cairo.h>

#include <string>

#include "diagnostics/autoplay/balance_report.h"

namespace {

constexpr int kWidth = 1600, kHeight = 560;
// These margins leave a plot of 1520 by 470 pixels; the legend sits in the top one and the level
// numbers in the bottom one.
constexpr double kLeft = 60, kRight = 20, kTop = 40, kBottom = 50;

void DiffColour(cairo_t* cr, const LevelFigures& f) {
    switch (f.levelDiff) {
        case 0: return cairo_set_source_rgb(cr, 0.30, 0.69, 0.31);
        case 1: return cairo_set_source_rgb(cr, 1.00, 0.60, 0.00);
        default: return cairo_set_source_rgb(cr, 0.90, 0.22, 0.21);
    }
}

void Text(cairo_t* cr, double x, double y, const std::string& s, double size = 12) {
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
}

void Axes(cairo_t* cr, double plotH) {
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_line_width(cr, 1);
    for (int pct = 0; pct <= 100; pct += 20) {
        // Cairo's y grows downwards, hence the 1 - x: the 20 % line lies at 40 + 470 * 0.8 = 416.
        double y = kTop + plotH * (1 - pct / 100.0);
        cairo_move_to(cr, kLeft - 4, y);
        cairo_line_to(cr, kWidth - kRight, y);
        cairo_set_source_rgba(cr, 0.2, 0.2, 0.2, pct == 0 ? 1 : 0.15);
        cairo_stroke(cr);
        // Back to full opacity, or the label would be as faint as its grid line.
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        Text(cr, 14, y + 4, std::to_string(pct) + " %");
    }
}

void Legend(cairo_t* cr) {
    const char* names[] = {"normal", "hard", "super-hard", "outlined: connect mode", "pale: strong player"};
    // Runs parallel to names. The first three colours repeat those in DiffColour and the last
    // repeats the strong bar in LevelColumn, so a change there must be made here too.
    double rgb[][3] = {{0.30, 0.69, 0.31}, {1.00, 0.60, 0.00}, {0.90, 0.22, 0.21}, {1, 1, 1}, {0.80, 0.80, 0.80}};
    double x = kLeft;
    for (int i = 0; i < 5; ++i) {
        cairo_set_source_rgb(cr, rgb[i][0], rgb[i][1], rgb[i][2]);
        cairo_rectangle(cr, x, 14, 14, 14);
        // Keeps the rectangle as the current path so that the stroke below can outline it.
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_set_line_width(cr, i == 3 ? 2 : 0.01);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        Text(cr, x + 20, 26, names[i], 13);
        x += 190;
    }
    Text(cr, kWidth - 420, 26, "casual win rate by level, strong behind; ticks: the band", 13);
}

// Fills with the colour the caller has set. A rate of 0.5 gives a bar 235 high whose top is at 40
// + 470 - 235 = 275.
void Bar(cairo_t* cr, double x, double w, double plotH, double rate, bool outline) {
    double h = plotH * rate;
    cairo_rectangle(cr, x, kTop + plotH - h, w, h);
    if (!outline) return cairo_fill(cr);
    // Connect boards are won another way, so their bars are marked apart.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// The band's two ends as short black ticks across the level's slot.
void BandTicks(cairo_t* cr, double x, double w, double plotH, const DifficultyBands::Band& band) {
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    cairo_set_line_width(cr, 1.5);
    for (double v : {band.low, band.high}) {
        double y = kTop + plotH * (1 - v);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
    }
    cairo_stroke(cr);
}

// The strong bar is drawn first and wider, 80 % of the slot against 50 %, so it stays visible on
// both sides of the casual one. When only strong results exist, they also take the front bar in
// the level's colour, without band ticks.
void LevelColumn(cairo_t* cr, const LevelFigures& f, double x, double slot, double plotH) {
    const bool connect = f.mode == "Connect";
    if (const ModelFigures* strong = f.Of("strong")) {
        cairo_set_source_rgb(cr, 0.80, 0.80, 0.80);
        Bar(cr, x + slot * 0.1, slot * 0.8, plotH, strong->winRate, false);
    }
    if (const ModelFigures* casual = f.Of("casual")) {
        DiffColour(cr, f);
        Bar(cr, x + slot * 0.25, slot * 0.5, plotH, casual->winRate, connect);
        BandTicks(cr, x + slot * 0.1, slot * 0.8, plotH, f.band);
    } else if (const ModelFigures* strong = f.Of("strong")) {
        DiffColour(cr, f);
        Bar(cr, x + slot * 0.25, slot * 0.5, plotH, strong->winRate, connect);
    }
}

}  // namespace

std::string ReportChart::WritePng(const std::vector<LevelFigures>& levels, const std::string& file) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    Axes(cr, plotH);
    Legend(cr);
    // An empty report still gives a chart with axes and legend; the test avoids dividing by zero.
    // With 150 levels a slot is about 10 pixels wide.
    double slot = levels.empty() ? 0 : plotW / static_cast<double>(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelFigures& f = levels[i];
        double x = kLeft + slot * static_cast<double>(i);
        LevelColumn(cr, f, x, slot, plotH);
        // Up to 30 levels each get a number; beyond that only every tenth does, as the labels
        // would run into each other.
        if (f.level % 10 == 0 || levels.size() <= 30) {
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
            Text(cr, x, kTop + plotH + 16, std::to_string(f.level), 11);
        }
    }
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    Text(cr, kWidth / 2.0 - 20, kHeight - 12, "level", 13);
    // The surface has its own reference, so it outlives the context and can still be written. Its
    // status must be taken before the surface is destroyed.
    cairo_destroy(cr);
    cairo_status_t st = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    return st == CAIRO_STATUS_SUCCESS ? std::string() : std::string("cannot write ") + file + ": " +
                                                            cairo_status_to_string(st);
}
