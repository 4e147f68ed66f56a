#pragma once
// Visits a canvas's active graphics in drawing order (parents before children, siblings in
// order, components in order) with the group alpha, gates and mask clip that apply to each.
#include <functional>

#include "engine/ui/ui_draw_context.h"

namespace eng {

class Canvas;
class Graphic;

class CanvasWalker {
public:
    using Visit = std::function<void(const Graphic&, const UIDrawContext&)>;
    static void Walk(const Canvas& canvas, const Visit& visit);

private:
    static void WalkNode(const Transform& t, UIDrawContext ctx, const Visit& visit);
    static void ApplyGroups(const GameObject& go, UIDrawContext& ctx);
};

}  // namespace eng
