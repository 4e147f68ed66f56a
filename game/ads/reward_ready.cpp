/*
 * Keeps a button disabled from Start() until a periodic poll finds a rewarded ad ready.
 */
#include "ads/reward_ready.h"

#include "engine/core/game_object.h"

void RewardReady::Start() {
    if (auto* button = GetComponent<eng::Button>()) button->interactable = false;
}

void RewardReady::Update() {
    // Ninety updates count from 0 to 90; the next one resets the count and polls.
    if (count < kFrames) {
        count += 1;
        return;
    }
    count = 0;
    BaseAdsManager* manager = BaseAdsManager::INSTANCE.get();
    if (auto* button = GetComponent<eng::Button>()) button->interactable = manager && manager->RewardedAdsIsReady();
}
