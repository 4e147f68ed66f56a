/*
 * Copies the ads manager's readiness to a button at start, on enable and then at intervals of
 * accumulated frame time, with Check() doing the work for all three.
 */
#include "ads/rewarded_ads_button_self_check.h"

#include "ads/base_ads_manager.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

void RewardedAdsButtonSelfCheck::Start() {
    // A button assigned beforehand is kept; the lookup on this object is the fallback.
    if (!_adButton) _adButton = GetComponent<eng::Button>();
    Check();
}

void RewardedAdsButtonSelfCheck::OnEnable() {
    _adButtonInteractCheckTime = 0;
    Check();
}

void RewardedAdsButtonSelfCheck::Update() {
    if (!_adButton) {
        eng::Debug::LogWarning("_adButton not detected.");
        return;
    }
    _adButtonInteractCheckTime += eng::Time::deltaTime();
    if (_adButtonInteractCheckTime > _adButtonInteractCheckTimeThreshold) {
        _adButtonInteractCheckTime = 0;
        Check();
    }
}

void RewardedAdsButtonSelfCheck::Check() {
    eng::Button* button = _adButton.get();
    // Update() warns about an unset button, while this path stays quiet, so OnEnable() may run
    // before Start() has looked it up.
    if (!button) return;
    BaseAdsManager* manager = BaseAdsManager::INSTANCE.get();
    button->interactable = manager && manager->RewardedAdsIsReady();
}
