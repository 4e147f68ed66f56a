#pragma once
// The component on every ball and pearl: its kind, its cell and its selection frame.
#include "board/ecolor_type.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/animator.h"

class Ball : public eng::Component {
public:
    // The resting scale of a ball object; its sprite child makes up for it.
    static constexpr float kRestScale = 0.32f;

    EColor_Type type = EColor_Type::Bule;
    eng::Ref<eng::Animator> animator;
    int rowIndex = 0;
    int columIndex = 0;
    eng::Vector3 targetPos{};
    eng::Ref<eng::GameObject> frame;

    void Awake() override;
    void LateUpdate() override;

    // (rowIndex, columIndex).
    eng::Vector2 ArrayIndex() const;
    void UpdateGridValue(int rowIndex, int columIndex);
    void UpdatePosition(int rowIndex, int columIndex, bool tweened);
    void ChangeSelect(bool isChoose);
    void GenerateFrame();
    void RemoveFrame();
    void DoShow();
    void DoShake();
    void DoScale();

    // Pool key of the selection frame of a kind; empty for a pearl.
    static const char* FramePath(EColor_Type kind);

    // ---- Pearls: defined at the end of ball.cpp ----
    // A pressed pearl shakes instead of starting a chain.
    void PearlShake();
    // A pearl on the bottom row counts for its goal and flies over the board to its HUD icon.
    void CollectBall();
    // ---- end of pearls ----

private:
    void Fire(const char* trigger);
    // A ball falling in from above shows only the part of it below the board's top edge.
    void FadeAtTopEdge();
    float shownAlpha_ = 1;
};
