#pragma once
// Conversions between screen pixels and UI rectangles, through the rectangle's canvas.
#include "engine/core/rect_transform.h"

namespace eng {

class RectTransformUtility {
public:
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screen, Vector2& local);
    static Vector2 WorldToScreenPoint(const RectTransform* rt, Vector3 world);
    static Rect GetScreenRect(const RectTransform* rt);  // axis-aligned box in screen pixels
    static bool RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screen);
};

}  // namespace eng
