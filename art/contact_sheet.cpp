/*
 * Lays out the catalog's sprites in a grid, 50 to a page, and saves the pages as PNG files. Write
 * splits the list into ranges and names the files, and WritePage draws one range through DrawTile.
 * The first page that fails ends the run with a message in error, while pages already written stay
 * on disk. An empty catalog writes nothing and counts as success.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {

namespace {

constexpr int kCellW = 150;
constexpr int kCellH = 170;
constexpr int kColumns = 10;
constexpr double kBox = 130;
// Five full rows of kColumns; a change to one number should keep the other in mind, or pages end
// in a partly filled row.
constexpr size_t kPerPage = 50;

void Checker(cairo_t* cr, double x, double y, double w, double h) {
    for (int j = 0; j * 10 < h; ++j)
        for (int i = 0; i * 10 < w; ++i) {
            const double shade = ((i + j) % 2) ? 0.78 : 0.88;
            cairo_set_source_rgb(cr, shade, shade, shade + 0.04);
            // The last square in a row or column is trimmed to the area: a width of 25 gives 10,
            // 10 and 5.
            cairo_rectangle(cr, x + i * 10, y + j * 10, std::min(10.0, w - i * 10),
                            std::min(10.0, h - j * 10));
            cairo_fill(cr);
        }
}

void DrawTile(cairo_t* cr, const SpriteInfo& sprite, double x, double y) {
    Checker(cr, x + 10, y + 8, kBox, kBox);
    cairo_surface_t* img = SpriteCatalog::Render(sprite, 1.0);
    // Capped at 1, so small sprites keep their real size. A 270x480 background gets 130 / 480 =
    // 0.27 and is shown about 73x130.
    const double fit = std::min({1.0, kBox / sprite.width, kBox / sprite.height});
    const double w = sprite.width * fit, h = sprite.height * fit;
    // The saved state keeps the shift and scale of the picture away from the caption and the next
    // tile.
    cairo_save(cr);
    cairo_translate(cr, x + 10 + (kBox - w) / 2, y + 8 + (kBox - h) / 2);
    cairo_scale(cr, fit, fit);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    cairo_move_to(cr, x + 10, y + kCellH - 12);
    cairo_show_text(cr, sprite.name.c_str());
}

}  // namespace

bool ContactSheet::Write(const SpriteCatalog& catalog, const std::string& path, std::string& error) {
    const auto& all = catalog.Sprites();
    // pages small enough to look at one at a time: sheet.png, sheet_2.png, ...
    for (size_t first = 0, page = 1; first < all.size(); first += kPerPage, ++page) {
        // With 120 sprites the ranges are 0 to 50, 50 to 100 and 100 to 120.
        const size_t last = std::min(all.size(), first + kPerPage);
        std::string name = path;
        if (page > 1) {
            const size_t dot = path.rfind('.');
            const std::string suffix = "_" + std::to_string(page);
            // Page 2 of out/sheet.png becomes out/sheet_2.png; a path without a dot gets the
            // suffix at its end.
            name = dot == std::string::npos ? path + suffix : path.substr(0, dot) + suffix + path.substr(dot);
        }
        if (!WritePage(all, first, last, name, error)) return false;
    }
    return true;
}

bool ContactSheet::WritePage(const std::deque<SpriteInfo>& all, size_t first, size_t last,
                             const std::string& path, std::string& error) {
    const size_t count = last - first;
    // Rounds up, so 21 sprites take (21 + 9) / 10 = 3 rows.
    const int rows = static_cast<int>((count + kColumns - 1) / kColumns);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCellW, rows * kCellH);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.96, 0.96, 0.98);
    cairo_paint(cr);
    for (size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i % kColumns) * kCellW;
        const double y = static_cast<double>(i / kColumns) * kCellH;
        DrawTile(cr, all[first + i], x, y);
    }
    cairo_destroy(cr);
    // Cairo hands back a surface in an error state when it cannot create one, and this call
    // reports that as well as a failed write.
    const cairo_status_t status = cairo_surface_write_to_png(sheet, path.c_str());
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace art
