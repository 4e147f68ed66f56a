#pragma once
// A transform laid out in its parent rectangle by anchors and pivot, as UI elements are.
#include <cstdint>

#include "engine/core/marked.h"
#include "engine/core/transform.h"

namespace eng {

class RectTransform : public Transform {
public:
    Marked<Vector2> anchorMin{{0.5f, 0.5f}};
    Marked<Vector2> anchorMax{{0.5f, 0.5f}};
    Marked<Vector2> pivot{{0.5f, 0.5f}};
    Marked<Vector2> anchoredPosition{};
    Marked<Vector2> sizeDelta{{100, 100}};

    RectTransform* AsRect() override { return this; }
    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 v) override;

    // The rectangle in this transform's own space (pivot at the origin).
    Rect rect() const;
    Vector2 size() const { Rect r = rect(); return {r.width, r.height}; }
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // World-space corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;

    Tween DOAnchorPos(Vector2 end, float duration, bool snapping = false);
    Tween DOAnchorPosX(float end, float duration, bool snapping = false);
    Tween DOAnchorPosY(float end, float duration, bool snapping = false);
    Tween DOSizeDelta(Vector2 end, float duration, bool snapping = false);

    // While one lives, no rectangle changes (the UI's draw walk), so each one's rect() is worked
    // out once instead of climbing its parents at every call.
    class FrozenPass {
    public:
        FrozenPass();
        ~FrozenPass();
        FrozenPass(const FrozenPass&) = delete;
        FrozenPass& operator=(const FrozenPass&) = delete;

    private:
        uint64_t outer_;
    };

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;

    mutable uint64_t rectPass_ = 0;  // the frozen pass rect_ was worked out in
    mutable Rect rect_{};
};

}  // namespace eng
