#pragma once
// A star earned by a long chain (or by a move left at the win): drops a little, flies to the
// HUD's star counter, shrinks away there and counts itself.
#include "engine/core/component.h"

class StarItem : public eng::Component {
public:
    static constexpr float DROP = 0.1f;
    static constexpr float DROP_TIME = 0.5f;
    static constexpr float FLY_TIME = 0.5f;
    static constexpr float SHRINK_TIME = 0.1f;

    void Start() override { DoMove(); }
    void DoMove();

private:
    void Arrive();
};
