#pragma once
// On a reward button: enabled only while a rewarded ad is loaded, checked every 91st frame.
#include "ads/base_ads_manager.h"
#include "engine/ui/button.h"

class RewardReady : public eng::Component {
public:
    BaseAdsManager::RewardType type = BaseAdsManager::RewardType::Null;
    int count = 0;

    void Start() override;
    void Update() override;

private:
    static constexpr int kFrames = 90;
};
