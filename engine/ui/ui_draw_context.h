#pragma once
// What a graphic inherits from the objects above it while a canvas is walked: the canvas that
// maps it to the screen, the group alpha and gates, and the mask clip in screen pixels.
#include <string>
#include <vector>

#include "engine/core/affine2d.h"
#include "engine/core/rect_transform.h"
#include "engine/render/draw_list.h"

namespace eng {

class Canvas;

struct UIDrawContext {
    const Canvas* canvas = nullptr;
    // Set by the walk when the root canvas is an overlay, whose units are screen pixels, so
    // mapping a point does not look the root up again.
    bool overlayRoot = false;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipping = false;
    Rect clip{};
    // The world matrix of the node being walked, built top-down as the walk descends, so mapping
    // that node's points does not climb the hierarchy once per point.
    const Transform* node = nullptr;
    Affine2D world{};

    void Enter(const Transform& t);

    Vector2 ToScreen(const Transform& t, Vector2 local) const;
    // Axis-aligned screen box of a rectangle.
    Rect ScreenBounds(const RectTransform& rt) const;
    bool InsideClip(Vector2 screen) const { return !clipping || clip.Contains(screen); }
    void Clip(Rect screenRect);
    // Maps triangles given in t's local space to the screen (in place), clips them and appends
    // one command.
    void AddTriangles(DrawList& list, const std::string& texture, std::vector<Vertex>& verts, const Transform& t) const;
};

}  // namespace eng
