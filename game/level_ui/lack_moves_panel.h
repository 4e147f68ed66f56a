#pragma once
// The out-of-moves banner: a second after the last move it slides in, pauses in the middle, slides
// out, and then hands over to the failure path.
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "ui/panel.h"

class LackMovesPanel : public Panel {
public:
    static constexpr float SHOW_DELAY = 1.0f;

    eng::Ref<eng::Transform> startPos;
    eng::Ref<eng::Transform> middlePos;
    eng::Ref<eng::Transform> endPos;
    float moveDua = 0.5f;
    float delayDua = 0.8f;

    void Show();
    void DelayShow();
    void Init();
    // From Show to the hand-over to the failure path.
    float TotalDuration() const { return SHOW_DELAY + 2 * moveDua + delayDua; }
};
