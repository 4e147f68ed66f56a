#pragma once
// A fresh ads manager on the simulated network, with settings, remote values and a fresh data
// folder chosen per test.
#include <atomic>
#include <filesystem>
#include <map>
#include <thread>
#include <unistd.h>

#include "ads/ad_analytics.h"
#include "ads/max_ads_manager.h"
#include "ads/pelk_ads_base.h"
#include "ads/threaded_callback.h"
#include "ads/ui_ads.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "game_test_base.h"
#include "sdk/ads/ad_overlay.h"
#include "sdk/ads/mediation_sdk.h"

namespace adstest {

class FakeAnalytics : public AdAnalytics {
public:
    struct Event {
        AdAction action;
        AdType type;
        std::string network;
        std::string placement;
    };
    std::map<std::string, std::string> remote;
    std::map<std::string, std::string> defaultsAsked;
    std::vector<Event> events;
    std::vector<std::function<void()>> updateListeners;

    void NewAdEvent(AdAction a, AdType t, const std::string& sdk, const std::string& placement) override {
        events.push_back({a, t, sdk, placement});
    }
    std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& def) override {
        defaultsAsked[key] = def;
        auto it = remote.find(key);
        return it == remote.end() ? def : it->second;
    }
    void AddRemoteConfigsUpdatedListener(std::function<void()> l) override { updateListeners.push_back(std::move(l)); }
    void AdImpression(const std::string&, const std::string&, double, const std::string&) override {}
    bool Has(AdAction a, AdType t, const std::string& placement) const {
        for (auto& e : events)
            if (e.action == a && e.type == t && e.placement == placement) return true;
        return false;
    }
};

class AdsTest : public gametest::GameTest {
protected:
    AdsTest() {
        dataDir = std::filesystem::temp_directory_path() /
                  ("linkhome-ads-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(dataDir);
        eng::Application::SetPersistentDataPath(dataDir.string());
        PelkAdsBase::_setting = std::make_unique<Pelk::AdsInfoSetting>();
        setting().bannerId = "banner-unit";
        setting().interstitialId = "inter-unit";
        setting().rewardId = "reward-unit";
        setting().appOpenId = "open-unit";
        AdAnalytics::Use(&analytics);
        sdk().options.loadLatency = 0.5;
        sdk().options.SetFailRate(0);
        sdk().options.adDuration = 5;
    }
    ~AdsTest() override {
        sdk().FlushWorker();       // no reward is still on its way when the engine goes
        AdAnalytics::Use(nullptr);  // the sink is ours and goes before the engine's last reports
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    Pelk::AdsInfoSetting& setting() { return *PelkAdsBase::_setting; }
    adsdk::MediationSdk& sdk() { return adsdk::MediationSdk::Get(); }

    MAXAdsManager* CreateManager(const char* name = "AdsManager") {
        auto* go = eng::GameObject::Create(name);
        return go->AddComponent<MAXAdsManager>();
    }
    // Creates the manager and runs until the network has started and its first loads are in.
    // The start-up app-open ad is switched off unless asked for, as the loading screen does.
    MAXAdsManager* StartManager(bool startUpAppOpen = false) {
        manager = CreateManager();
        if (!startUpAppOpen) manager->NotShowOpenAd();
        Step(1);
        StepSeconds(sdk().options.loadLatency + 0.05);
        return manager;
    }
    // Lets the network's worker deliver, then runs the frames that hand the reward over.
    void DeliverRewards() {
        sdk().FlushWorker();
        Step(2);
    }
    // The overlay of a screen: countdown container > display > (fill image, holder > (-, label)).
    UIAds* CreateOverlay() {
        auto* root = eng::GameObject::Create("UIAds", nullptr, true);
        auto* container = eng::GameObject::Create("countDown", root->transform(), true);
        countDownDisplay = eng::GameObject::Create("display", container->transform(), true);
        countDownFill = eng::GameObject::Create("fill", countDownDisplay->transform(), true)->AddComponent<eng::Image>();
        auto* holder = eng::GameObject::Create("number", countDownDisplay->transform(), true);
        eng::GameObject::Create("back", holder->transform(), true);
        countDownLabel = eng::GameObject::Create("label", holder->transform(), true)->AddComponent<eng::Text>();
        countDownDisplay->SetActive(false);
        auto* button = eng::GameObject::Create("bannerHide", root->transform(), true);
        button->AddComponent<eng::Image>();
        auto* ui = root->AddComponent<UIAds>();
        ui->countDown = container;
        ui->bannerHideBtn = button->AddComponent<eng::Button>();
        return ui;
    }
    // Plays the ad on screen to its end and lets the next one load.
    void WatchAd() { StepSeconds(sdk().options.adDuration + sdk().options.loadLatency + 0.1); }
    bool BannerVisible() {
        auto* b = sdk().FindBanner(manager->bannerAppid);
        return b && b->visible;
    }
    bool LoggedText(const std::string& text) const {
        for (auto& m : log)
            if (m.text == text) return true;
        return false;
    }

    FakeAnalytics analytics;
    MAXAdsManager* manager = nullptr;
    eng::GameObject* countDownDisplay = nullptr;
    eng::Image* countDownFill = nullptr;
    eng::Text* countDownLabel = nullptr;
    int rewards[3] = {0, 0, 0};
    std::filesystem::path dataDir;
    static inline int counter = 0;
};

}  // namespace adstest
