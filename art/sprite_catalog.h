// The list of every sprite the game uses, with the facts the engine needs to place it.
#pragma once

#include <cairo.h>

#include <array>
#include <deque>
#include <functional>
#include <string>

namespace art {

struct SpriteInfo {
    std::string name;
    int width = 0;   // design pixels
    int height = 0;  // design pixels
    std::string group;
    std::function<void(cairo_t*)> draw;
    double pivotX = 0.5;                    // normalised, from the left
    double pivotY = 0.5;                    // normalised, from the bottom
    double ppu = 100;                       // design pixels per world unit
    std::array<int, 4> border{0, 0, 0, 0};  // 9-slice insets: left, bottom, right, top

    SpriteInfo& Pivot(double x, double y) {
        pivotX = x;
        pivotY = y;
        return *this;
    }
    SpriteInfo& Ppu(double pixelsPerUnit) {
        ppu = pixelsPerUnit;
        return *this;
    }
    SpriteInfo& Border(int l, int b, int r, int t) {
        border = {l, b, r, t};
        return *this;
    }
};

class SpriteCatalog {
public:
    // The reference stays valid: entries live in a deque that only grows at the back.
    SpriteInfo& Add(std::string name, int width, int height, std::string group,
                    std::function<void(cairo_t*)> draw);
    const std::deque<SpriteInfo>& Sprites() const { return sprites_; }

    // Renders one sprite at `scale` device pixels per design pixel. Caller owns the surface.
    static cairo_surface_t* Render(const SpriteInfo& sprite, double scale);

    // Writes every sprite as <name>.png into dir, then manifest.json; false with a message on failure.
    bool WriteAll(const std::string& dir, double scale, std::string& error) const;

    // Unique names, positive sizes, and 9-slice borders that leave a middle.
    bool Validate(std::string& error) const;

private:
    bool WriteManifest(const std::string& dir, double scale, std::string& error) const;
    std::deque<SpriteInfo> sprites_;
};

}  // namespace art
