#pragma once
// The UI's part of the frame: pointer events before the per-frame hooks, canvas fitting and
// layout in the layout step, and the canvases' geometry for the render system, which paints it
// after the world (AppendUI, installed as the render system's overlay).
#include <cstdint>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/render/draw_list.h"
#include "engine/ui/event_system.h"

namespace eng {

class Canvas;
class GameObject;
class RenderSystem;

class UISystem : public EngineSystem {
public:
    static UISystem& Get();

    void OnPreUpdate() override;
    void OnLayout() override;
    void OnRender() override;

    // Fits overlay canvases to the screen and runs every canvas's layout.
    void UpdateCanvases();
    // Appends every active canvas, lowest sorting order first, in screen pixels. Given the
    // render system building the list, a canvas nothing touched copies what it drew last.
    void AppendUI(DrawList& list, RenderSystem* build = nullptr) const;
    // The topmost raycast target under a screen point, or null.
    GameObject* Raycast(Vector2 screen) const;
    // Active root canvases in drawing order: world space first, then by sorting order, then
    // hierarchy order.
    std::vector<Canvas*> RootCanvases() const;

    EventSystem& eventSystem() { return events_; }


private:
    static bool Keeps(const RenderSystem& build, const Canvas& canvas);
    // Whether nothing in the canvas, nor the objects above it, changed after change stamp `since`.
    static bool Unchanged(const Canvas& canvas, uint64_t since);

    EventSystem events_;
    RenderSystem* overlayOwner_ = nullptr;
    mutable std::vector<Canvas*> roots_;
    mutable uint64_t rootsAt_ = ~uint64_t{0};
    uint64_t settledAt_ = ~uint64_t{0};  // the change stamp of a layout pass that moved nothing
  // the change count at a layout pass that moved nothing
};

}  // namespace eng
