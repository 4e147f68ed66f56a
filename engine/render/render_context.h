#pragma once
// What a renderer needs while it paints: the camera's world-to-pixel mapping, the draw list,
// and the frame's counters.
#include <string>

#include "engine/core/affine2d.h"
#include "engine/render/draw_list.h"

namespace eng {

struct RenderStats {
    int drawCalls = 0;
    int spritesDrawn = 0;
    int linesDrawn = 0;
    int particlesDrawn = 0;
    int camerasDrawn = 0;
    // Renderers and root canvases drawn this build, and those whose piece from an earlier build
    // was copied.
    int piecesDrawn = 0;
    int piecesKept = 0;
    int canvasesDrawn = 0;
    int canvasesKept = 0;

    RenderStats& operator+=(const RenderStats& o) {
        drawCalls += o.drawCalls;
        spritesDrawn += o.spritesDrawn;
        linesDrawn += o.linesDrawn;
        particlesDrawn += o.particlesDrawn;
        camerasDrawn += o.camerasDrawn;
        return *this;
    }
};

class RenderContext {
public:
    RenderContext(DrawList& list, RenderStats& stats, const Affine2D& worldToScreen)
        : list(list), stats(stats), worldToScreen_(worldToScreen) {}

    DrawList& list;
    RenderStats& stats;

    // World matrix composed with the camera, mapping local points straight to pixels.
    Affine2D ToScreen(const Affine2D& world) const { return worldToScreen_ * world; }
    Vector2 Project(Vector2 world) const { return worldToScreen_.Apply(world); }

    // An axis-aligned rectangle in the space of m, with texture fractions measured from the
    // bottom-left (flipped to the device's top-down v here).
    void Quad(const std::string& texture, const Affine2D& m, Vector2 min, Vector2 max, Vector2 fracMin, Vector2 fracMax,
              Color color);
    // One screen-space triangle, untextured or textured, with per-vertex colours.
    void Triangle(DrawCommand& cmd, Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc);

private:
    Affine2D worldToScreen_;
};

}  // namespace eng
