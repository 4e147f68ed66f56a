#pragma once
// The part of the screen a new frame changes, from the list drawn last. SDL's software renderer
// draws into a picture that stays between frames, so only that part needs filling again; a
// chain drawn on the board no longer repaints the sky and the HUD. Commands match by position
// from both ends, so one that appears or goes in the middle damages only what lies between.
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

namespace eng {

class DamageTracker {
public:
    // Above this share of the screen a partial redraw saves too little to be worth its checks.
    static constexpr float kMaxShare = 0.7f;
    // Separate regions kept apart (a chain on the board and a counter in the HUD); more merge.
    static constexpr size_t kMaxRegions = 4;

    // Screen regions (pixels, origin bottom-left) that differ between the lists, or none for the
    // whole screen; an empty list when nothing differs.
    static std::optional<std::vector<Rect>> Damage(const DrawList& before, const DrawList& after, Vector2 screen);
    // Where a command may paint: its triangles' box, or a text box grown for glyphs running over it.
    static Rect Bounds(const DrawCommand& cmd);
    static bool Overlap(const Rect& a, const Rect& b);
};

}  // namespace eng
