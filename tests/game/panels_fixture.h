#pragma once
// A level scene with its panels: the level is entered through its entry card, the scene loader
// and counting "Main" and "SampleScene" scenes stand by, and ads come from a scripted manager.
#include <functional>

#include "ads/base_ads_manager.h"
#include "engine/platform/date_time.h"
#include "level_flow_fixture.h"
#include "startup/scenes_mgr.h"

namespace panelstest {

// Rewarded ads that are ready or not, and either pay at once or never call back.
class ScriptedAds : public BaseAdsManager {
public:
    bool ready = true;
    bool pays = true;
    int interstitials = 0;
    int rewardRequests = 0;
    bool RewardedAdsIsReady() override { return ready; }
    void PlayerRewardAds() override {
        ++rewardRequests;
        if (pays && rewardCallback) rewardCallback();
    }
    void ShowNormalInterstitial() override { ++interstitials; }
};

class PanelsTest : public flowtest::LevelFlowTest {
protected:
    static inline const eng::DateTime kNow{2024, 3, 5, 10, 30, 0, 0, eng::DateTimeKind::Local};

    PanelsTest() {
        eng::DateTime::SetNowProvider([] { return kNow; });
        engine.RegisterScene("Boot", [](eng::Scene&) {});
        engine.RegisterScene("Main", [this](eng::Scene&) { ++mainBuilds; });
        engine.RegisterScene("SampleScene", [this](eng::Scene&) { ++levelBuilds; });
        auto* loader = eng::GameObject::Create("ScenesMgr");
        loader->AddComponent<ScenesMgr>();
    }

    // The ads manager outlives scene loads, so a test that loads scenes keeps its first one.
    ScriptedAds* Ads() {
        if (auto* kept = dynamic_cast<ScriptedAds*>(BaseAdsManager::INSTANCE.get())) {
            kept->ready = kept->pays = true;
            kept->interstitials = kept->rewardRequests = 0;
            kept->rewardCallback = nullptr;
            return kept;
        }
        auto* ads = eng::GameObject::Create("Ads")->AddComponent<ScriptedAds>();
        BaseAdsManager::INSTANCE = ads;
        return ads;
    }

    // Starts the level and waits until its entry card has handed over to the HUD.
    void Enter(int number, const Level& level) {
        StartLevel(number, level);
    }

    // Lets a scene load that was asked for land (the overlay stays at least a second).
    void LetLoad() { StepSeconds(ScenesMgr::MIN_LOADING_TIME + 0.2); }

    static void Click(eng::Button* b) { b->onClick.Invoke(); }

    int mainBuilds = 0;
    int levelBuilds = 0;
};

}  // namespace panelstest
