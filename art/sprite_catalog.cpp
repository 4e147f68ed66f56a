/*
 * Collects sprites as a name, a size and a drawing function, and turns them into PNG files with a
 * JSON manifest. Add only records a sprite; nothing is drawn until Render runs its function on a
 * new Cairo surface. WriteAll controls the export: it validates the whole catalog, renders and
 * writes the images one at a time, and writes the manifest once they are all in place. Sizes are
 * stored unscaled, and the scale is applied only on output.
 */
#include "sprite_catalog.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace art {

namespace {

// Rounds to the nearest pixel, halves away from zero: 5 px at scale 0.5 become 3. Render and the
// manifest both use it, so the listed size matches the image.
int Scaled(int px, double scale) {
    return static_cast<int>(std::lround(px * scale));
}

// Escapes quotes and backslashes only, so the names and groups passed in must be free of control
// characters.
std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The stream's default format keeps six significant digits, so a third is written as 0.333333.
std::string Num(double v) {
    std::ostringstream os;
    os << v;
    return os.str();
}

}  // namespace

// Pivot, ppu and border keep the defaults of SpriteInfo unless the caller sets them through the
// returned reference. Nothing is checked here; Validate does that before the export.
SpriteInfo& SpriteCatalog::Add(std::string name, int width, int height, std::string group,
                               std::function<void(cairo_t*)> draw) {
    SpriteInfo info;
    info.name = std::move(name);
    info.width = width;
    info.height = height;
    info.group = std::move(group);
    info.draw = std::move(draw);
    sprites_.push_back(std::move(info));
    return sprites_.back();
}

// The caller owns the returned surface and must destroy it. Creation errors aren't checked here:
// Cairo then returns a surface in an error state, which WriteAll notices when writing the PNG.
cairo_surface_t* SpriteCatalog::Render(const SpriteInfo& sprite, double scale) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Scaled(sprite.width, scale),
                                                          Scaled(sprite.height, scale));
    cairo_t* cr = cairo_create(surface);
    // Scaling the context lets drawing functions work in unscaled sprite units at any output size.
    cairo_scale(cr, scale, scale);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    sprite.draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

bool SpriteCatalog::Validate(std::string& error) const {
    std::set<std::string> names;
    for (const SpriteInfo& s : sprites_) {
        // The name is also the file name, so a second sprite with the same one would overwrite the
        // first image.
        if (!names.insert(s.name).second) {
            error = "sprite name used twice: " + s.name;
            return false;
        }
        // a 9-slice needs a middle to stretch, or the engine divides by zero
        const bool sliced = s.border[0] + s.border[1] + s.border[2] + s.border[3] > 0;
        // Borders run left, bottom, right, top, so 0 and 2 share the width and 1 and 3 the height.
        // At width 40, borders of 20 and 20 are refused, while 20 and 19 leave one pixel and pass.
        if (sliced && (s.border[0] + s.border[2] >= s.width || s.border[1] + s.border[3] >= s.height)) {
            error = "borders leave no middle in " + s.name;
            return false;
        }
        if (s.width <= 0 || s.height <= 0 || s.ppu <= 0) {
            error = "bad size in " + s.name;
            return false;
        }
    }
    return true;
}

bool SpriteCatalog::WriteAll(const std::string& dir, double scale, std::string& error) const {
    // Validation comes before any disk access, so a bad catalog leaves existing output untouched.
    if (!Validate(error)) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = "cannot create " + dir + ": " + ec.message();
        return false;
    }
    for (const SpriteInfo& sprite : sprites_) {
        cairo_surface_t* surface = Render(sprite, scale);
        // written beside the final name and renamed, so a reader never sees half a file
        const std::filesystem::path final = std::filesystem::path(dir) / (sprite.name + ".png");
        const std::filesystem::path tmp = std::filesystem::path(dir) / (sprite.name + ".png.tmp");
        const cairo_status_t status = cairo_surface_write_to_png(surface, tmp.c_str());
        // Destroyed before the status check, so the error return below doesn't leak the surface.
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS) {
            error = "cannot write " + tmp.string() + ": " + cairo_status_to_string(status);
            return false;
        }
        std::filesystem::rename(tmp, final, ec);
        if (ec) {
            error = "cannot rename " + tmp.string() + ": " + ec.message();
            return false;
        }
    }
    return WriteManifest(dir, scale, error);
}

bool SpriteCatalog::WriteManifest(const std::string& dir, double scale, std::string& error) const {
    std::ostringstream os;
    // Pixel sizes, borders and ppu are all multiplied by the scale, which keeps a sprite's size in
    // units: 200 px at 100 ppu is 2 units, and so is 100 px at 50 ppu. The pivot is written as
    // stored.
    os << "{\n  \"version\": 1,\n  \"scale\": " << Num(scale)
       << ",\n  \"defaultPixelsPerUnit\": " << Num(100 * scale)
       << ",\n  \"pivotOrigin\": \"bottom-left\",\n  \"borderOrder\": \"left,bottom,right,top\",\n"
       << "  \"sprites\": [\n";
    for (size_t i = 0; i < sprites_.size(); ++i) {
        const SpriteInfo& s = sprites_[i];
        os << "    {\"name\": " << JsonString(s.name) << ", \"file\": " << JsonString(s.name + ".png")
           << ", \"group\": " << JsonString(s.group) << ", \"width\": " << Scaled(s.width, scale)
           << ", \"height\": " << Scaled(s.height, scale) << ", \"pivot\": [" << Num(s.pivotX) << ", "
           << Num(s.pivotY) << "], \"ppu\": " << Num(s.ppu * scale) << ", \"border\": ["
           << Scaled(s.border[0], scale) << ", " << Scaled(s.border[1], scale) << ", "
           << Scaled(s.border[2], scale) << ", " << Scaled(s.border[3], scale) << "]}"
           << (i + 1 < sprites_.size() ? "," : "") << "\n";
    }
    os << "  ]\n}\n";
    const std::filesystem::path final = std::filesystem::path(dir) / "manifest.json";
    const std::filesystem::path tmp = std::filesystem::path(dir) / "manifest.json.tmp";
    {
        // The stream has to be closed before the rename, which the end of this block ensures.
        std::ofstream out(tmp, std::ios::binary);
        out << os.str();
        if (!out) {
            error = "cannot write " + tmp.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, final, ec);
    if (ec) {
        error = "cannot rename " + tmp.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace art
