/*
 * Converts between screen pixels and a rectangle's local space through the canvas that
 * GetComponentInParent finds. Without a canvas, screen and world coordinates are taken as the
 * same.
 */
#include "engine/ui/rect_transform_utility.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_draw_context.h"

namespace eng {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screen, Vector2& local) {
    // On failure `local` is left untouched, so callers must test the result before reading it.
    if (!rt) return false;
    const Canvas* canvas = rt->gameObject->GetComponentInParent<Canvas>();
    Vector3 world = canvas ? canvas->ScreenToWorld(screen) : Vector3(screen);
    local = rt->InverseTransformPoint(world);
    return true;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const RectTransform* rt, Vector3 world) {
    const Canvas* canvas = rt ? rt->gameObject->GetComponentInParent<Canvas>() : nullptr;
    return canvas ? canvas->WorldToScreen(world) : Vector2(world);
}

Rect RectTransformUtility::GetScreenRect(const RectTransform* rt) {
    if (!rt) return {};
    UIDrawContext ctx;
    // The canvas pointer stays null for a rectangle that belongs to no canvas.
    ctx.canvas = rt->gameObject->GetComponentInParent<Canvas>();
    return ctx.ScreenBounds(*rt);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screen) {
    Vector2 local;
    // Testing in local space lets a rotated rectangle be hit by its true shape, unlike
    // GetScreenRect's bounds. The short circuit also keeps a null rt from being dereferenced.
    return ScreenPointToLocalPointInRectangle(rt, screen, local) && rt->rect().Contains(local);
}

}  // namespace eng
