#pragma once
// The real home scene with a wall clock the test moves, rewarded ads that wait for the test to
// hand the reward over, and the shop page and piggy bank within reach.
#include <string>

#include "ads/base_ads_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/date_time.h"
#include "engine/platform/prefs.h"
#include "features/piggy/piggy_bank_panel.h"
#include "features/piggy/piggy_reward_panel.h"
#include "features/shop/shop_item.h"
#include "features/shop/shop_panel.h"
#include "features/shop/shop_refresh.h"
#include "home/static_ui.h"
#include "home_fixture.h"

namespace shoptest {

// Rewarded ads that hold the reward until the test pays it.
class HeldAds : public BaseAdsManager {
public:
    int requests = 0;
    void PlayerRewardAds() override { ++requests; }
};

class ShopFixture : public startuptest::HomeFixture {
protected:
    static inline const eng::DateTime kNow{2025, 6, 2, 9, 0, 0, 0, eng::DateTimeKind::Local};

    ShopFixture() {
        eng::DateTime::SetNowProvider([this] { return now; });
    }

    // A returning player's home with the profile given; the shop's preference as stored.
    Main* Open(UserData user, int shopFrensh = 0) {
        eng::Prefs::SetInt("isFirstEnter", 1);
        eng::Prefs::SetInt(ShopRefresh::PREF_KEY, shopFrensh);
        EXPECT_TRUE(user.WriteData());
        OpenHome();
        host.StepSeconds(1);
        main = Global::Object::main.get();
        return main;
    }
    static UserData Player(int coin = 1000, int curLevel = 12) {
        UserData u;
        u.coin = coin;
        u.curLevel = curLevel;
        u.shopRefreshTime = kNow;
        return u;
    }
    HeldAds* Ads() {
        auto* ads = eng::GameObject::Create("Ads")->AddComponent<HeldAds>();
        BaseAdsManager::INSTANCE = ads;
        return ads;
    }
    // The clock moves on, and a frame sees it.
    void Advance(int64_t seconds) {
        now = now.AddSeconds(static_cast<double>(seconds));
        host.StepFrames(1);
    }
    // Clip names played since the last call.
    std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        const auto& played = engine.System<eng::AudioSystem>().played();
        for (size_t i = soundsSeen; i < played.size(); ++i) out.push_back(played[i].clip);
        soundsSeen = played.size();
        return out;
    }
    static bool Has(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }

    ShopPanel& shop() { return *main->shopPanel; }
    ShopItem& item(int i) { return *shop().items[static_cast<size_t>(i)]; }
    UserData& profile() { return *Global::Config::userdata; }
    StaticUI& bars() { return *main->staticUI; }
    void EnterShop() {
        Tap(bars().toggles[0]->gameObject->rectTransform());
        host.StepSeconds(0.5);
    }

    eng::DateTime now = kNow;
    Main* main = nullptr;
    size_t soundsSeen = 0;
};

}  // namespace shoptest
