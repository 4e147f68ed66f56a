/*
 * Declares a component driven from two sides: pointer events start, move and end a drag, and
 * LateUpdate does the per-frame work. They share velocity_, which is sampled during a drag and
 * used up after it, and dragging_, which keeps release motion from competing with the pointer.
 * Normalized positions are computed from the current bounds on request, not stored.
 */
#pragma once
// A scroll view: dragging moves the content inside the viewport; when released, elastic edges
// spring back and inertia carries it on. Runs on unscaled time, so it works while paused.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace eng {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    // Unrestricted applies no edge correction, Elastic lets content overshoot and springs it back,
    // and Clamped stops it at the edge.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Smoothing time passed to SmoothDamp, so a larger value springs back more slowly.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the speed left after one second of coasting; 1 would never slow down.
    float decelerationRate = 0.135f;
    UIEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() { return NormalizedPosition(0); }
    float verticalNormalizedPosition() { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    // Stretch of a rubber band pulled overStretching past an edge of a view of viewSize.
    static float RubberDelta(float overStretching, float viewSize);

private:
    RectTransform* viewRect() const;
    bool IsActive() const;
    void EnsureLayoutHasRebuilt();
    void UpdateBounds();
    Rect ContentBoundsInView() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void MoveReleased(float dt, Vector2 offset);
    float NormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);

    Vector2 velocity_{};
    bool dragging_ = false;
    bool hasRebuiltLayout_ = false;
    // Makes the next LateUpdate that has content fire onValueChanged even if nothing moved, so
    // listeners get a starting value.
    bool notifyPending_ = true;
    Vector2 pointerStartLocalCursor_{};
    // Anchored position of the content when the drag began; OnDrag adds the cursor's travel to it.
    Vector2 contentStartPosition_{};
    Rect viewBounds_{}, contentBounds_{};
    // State at the last notification. LateUpdate compares against it to detect changes, and
    // prevPosition_ also serves to measure drag speed.
    Rect prevViewBounds_{}, prevContentBounds_{};
    Vector2 prevPosition_{};
};

}  // namespace eng
