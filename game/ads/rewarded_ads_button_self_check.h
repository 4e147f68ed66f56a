#pragma once
// On a reward button: enabled while a rewarded ad is loaded, checked every two seconds.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

class RewardedAdsButtonSelfCheck : public eng::Component {
public:
    float _adButtonInteractCheckTime = 0;
    static constexpr float _adButtonInteractCheckTimeThreshold = 2.0f;
    eng::Ref<eng::Button> _adButton;

    void Start() override;
    // A button shown again (a panel opened once more) checks at once, not up to two seconds late.
    void OnEnable() override;
    void Update() override;

private:
    void Check();
};
