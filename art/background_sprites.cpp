// Full-screen backgrounds, drawn small (270x480) and scaled up 4x to the 1080x1920 canvas:
// they are soft gradients, so the upscale costs nothing visible.
#include <cstdint>
#include <string>

#include "palette.h"
#include "sprite_groups.h"

namespace art {

namespace {

constexpr int kW = 270;
constexpr int kH = 480;

struct Mood {
    Rgb top, middle, bottom, bokeh;
};

// Same numbers on every run, so the build output is reproducible.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    // Returns a value in [0, 1) from the top 24 bits. Each call moves the state on, so adding or
    // reordering calls changes all the later positions drawn from the same seed.
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    }

private:
    std::uint32_t state_;
};

// Paints from back to front: gradient, bands, light discs, then the vignette, which darkens all
// the layers below it.
void DrawBackdrop(cairo_t* cr, const Mood& m, std::uint32_t seed) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kH);
    AddStop(p, 0, m.top);
    AddStop(p, 0.55, m.middle);
    AddStop(p, 1, m.bottom);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this only gives up ours; without it
    // the pattern would leak.
    cairo_pattern_destroy(p);
    // soft diagonal bands give the flat gradient some depth
    for (int i = -4; i < 8; i += 2) {
        // Bands are 50 px wide, 120 px apart and lean 200 px to the right on the way down.
        // Starting at x = -240 lets the first one, at -40 to 10 by the bottom, still reach the
        // lower left corner.
        cairo_move_to(cr, i * 60.0, 0);
        cairo_line_to(cr, i * 60.0 + 50, 0);
        cairo_line_to(cr, i * 60.0 + 50 + 200, kH);
        cairo_line_to(cr, i * 60.0 + 200, kH);
        cairo_close_path(cr);
    }
    Source(cr, kWhite, 0.05);
    cairo_fill(cr);
    Scatter rnd(seed);
    for (int i = 0; i < 18; ++i) {
        // The declarators run from left to right, so x, y and r draw their numbers in a fixed
        // order. The radius lies between 6 and 32.
        const double x = rnd.Next() * kW, y = rnd.Next() * kH, r = 6 + rnd.Next() * 26;
        CirclePath(cr, x, y, r);
        FillRadial(cr, x, y, r, m.bokeh, m.bokeh, 0.22 + 0.2 * rnd.Next(), 0.0);
        cairo_new_path(cr);
    }
    // vignette at the edges keeps the eye on the middle
    cairo_rectangle(cr, 0, 0, kW, kH);
    // Darkening starts 120 px from the centre at (135, 216) and would be full at 336 px. The
    // bottom corners are about 297 px away, so they get an alpha near 0.2.
    cairo_pattern_t* v =
        cairo_pattern_create_radial(kW / 2.0, kH * 0.45, kH * 0.25, kW / 2.0, kH * 0.45, kH * 0.7);
    AddStop(v, 0, kBlack, 0.0);
    AddStop(v, 1, kBlack, 0.25);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
}

// The point x, y is the centre of the left puff. All the parts go into one path and one fill, so
// the translucent white does not build up where they overlap.
void DrawCloud(cairo_t* cr, double x, double y, double s) {
    CirclePath(cr, x, y, 14 * s);
    CirclePath(cr, x + 16 * s, y - 8 * s, 18 * s);
    CirclePath(cr, x + 34 * s, y, 13 * s);
    cairo_rectangle(cr, x, y, 34 * s, 14 * s);
    // Cairo keeps the fill rule in the context. Under the even-odd rule the overlaps would turn
    // into holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillVertical(cr, y - 26 * s, y + 14 * s, kWhite, Hex(0xE3ECFA), 0.85);
    cairo_new_path(cr);
}

// The clouds and hills come after the backdrop, so its vignette does not darken them. The far hill
// goes first and the near one covers its foot.
void DrawHome(cairo_t* cr) {
    DrawBackdrop(cr, {Hex(0x7FC8FF), Hex(0xBDE6FF), Hex(0xFFE9C7), kWhite}, 7);
    DrawCloud(cr, 20, 70, 1.2);
    DrawCloud(cr, 170, 40, 0.9);
    DrawCloud(cr, 120, 140, 0.7);
    // rolling hills at the bottom
    cairo_move_to(cr, 0, 400);
    cairo_curve_to(cr, 80, 360, 160, 380, 270, 350);
    cairo_line_to(cr, 270, 480);
    cairo_line_to(cr, 0, 480);
    cairo_close_path(cr);
    FillVertical(cr, 350, 480, Hex(0x9BE07A), Hex(0x4FAE4A));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 430);
    cairo_curve_to(cr, 100, 400, 200, 440, 270, 420);
    cairo_line_to(cr, 270, 480);
    cairo_line_to(cr, 0, 480);
    cairo_close_path(cr);
    FillVertical(cr, 400, 480, Hex(0x7CCF5E), Hex(0x3E9A3C));
    cairo_new_path(cr);
}

}  // namespace

void AddBackgroundSprites(SpriteCatalog& c) {
    // The position in this array becomes the number in the sprite name, so reordering the moods
    // swaps the level backgrounds.
    const Mood moods[3] = {
        {Hex(0x6FA8FF), Hex(0xA99BF5), Hex(0xF3B8E6), kWhite},         // normal
        {Hex(0xFF9E5E), Hex(0xFFC27A), Hex(0xFFE3A8), Hex(0xFFF3C4)},  // hard
        {Hex(0x4A1F8C), Hex(0x9A2A8E), Hex(0xE0457A), Hex(0xFF9AD0)},  // super hard
    };
    for (int i = 0; i < 3; ++i) {
        const Mood m = moods[i];
        // Copies m and i, so the drawing does not depend on these loop locals still existing. The
        // index also shifts the seed, giving the three levels seeds 11, 12 and 13 and different
        // disc layouts.
        c.Add("bg_level_" + std::to_string(i), kW, kH, "background", [m, i](cairo_t* cr) {
             DrawBackdrop(cr, m, 11u + static_cast<std::uint32_t>(i));
         }).Ppu(25);
    }
    // 25 is a quarter of 100, in step with the 4x upscale: 270 / 25 and 1080 / 100 both give 10.8.
    c.Add("bg_home", kW, kH, "background", DrawHome).Ppu(25);
    c.Add("bg_boot", kW, kH, "background", [](cairo_t* cr) {
         DrawBackdrop(cr, {Hex(0x8A5CF0), Hex(0xC06CE0), Hex(0xFFA3C8), Hex(0xFFE0F0)}, 3);
     }).Ppu(25);
}

}  // namespace art
