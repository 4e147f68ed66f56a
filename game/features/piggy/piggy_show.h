#pragma once
// The break show of the reward panel: the bank shakes and swells, bursts in a flash, and a heap
// of coins pops up with the amount; then the collect button comes.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"

class PiggyRewardPanel;

class PiggyShow : public eng::Component {
public:
    static constexpr float SHAKE_DUA = 1.5f;
    static constexpr float START_SCALE = 0.8f;  // it swells from here to its full size while shaking

    eng::Ref<eng::GameObject> FX_Line;  // the shine around the bank while it shakes
    eng::Ref<eng::GameObject> FX_Bomb;  // the burst when it breaks
    eng::Ref<eng::GameObject> FX_Glow;  // the rays behind the coins
    eng::Ref<eng::Transform> pig;
    eng::Ref<eng::Transform> coin;  // the coin heap
    eng::Ref<eng::Text> txtCoin;
    eng::Ref<PiggyRewardPanel> panel;

    // From the whole bank again, however far a show before it got.
    void Play();

private:
    void Broken();
    eng::Vector3 pigHome_{};
    bool pigHomeKnown_ = false;
};
