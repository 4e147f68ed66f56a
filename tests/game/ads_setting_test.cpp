/*
 * Covers how ad settings reach the manager: parsed from the shipped file or left at built-in
 * values, copied into the static fields, then overridden by remote values. Those fields and the
 * cached settings are shared by the whole process, so tests that need a fresh load reset _setting
 * first. The last tests cover the single persistent instance and the storing of play time and
 * level.
 */
#include <nlohmann/json.hpp>

#include "ads_fixture.h"

namespace {
using adstest::AdsTest;

TEST_F(AdsTest, ShippedSettingsParseAndAMissingKeyKeepsTheNewAssetValue) {
    // Setting() keeps its result, so the cached object has to go first or the file would not be
    // read here.
    PelkAdsBase::_setting.reset();
    Pelk::AdsInfoSetting* s = PelkAdsBase::Setting();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(Logged("ads.setting"));
    EXPECT_EQ(s->interstitialAdsCd, 30);
    EXPECT_EQ(s->interstitialAdsStartLevel, 5);
    EXPECT_FALSE(s->rewardId.empty());
    EXPECT_EQ(PelkAdsBase::Setting(), s);  // loaded once, then shared

    // Two keys are given and the others are absent. The absent ones keep their built-in values,
    // such as 90 and 6, instead of turning into zero.
    auto partial = Pelk::AdsInfoSetting::FromJson(nlohmann::json::parse(R"({"forceAdsCd": 12, "topBanner": true})"));
    EXPECT_EQ(partial.forceAdsCd, 12);
    EXPECT_TRUE(partial.topBanner);
    EXPECT_EQ(partial.freshmanInterAdsCd, 90);
    EXPECT_EQ(partial.bannerAdsStartLevel, 6);
}

TEST_F(AdsTest, MissingSettingsAreLoggedAndTheManagerRunsOnNewAssetValues) {
    PelkAdsBase::_setting.reset();
    eng::Application::SetDataPath(dataDir.string());  // no Pelk/AdsSetting here
    MAXAdsManager* m = CreateManager();
    ASSERT_NE(m->AdsInfoSetting, nullptr);
    bool logged = false;
    for (auto& msg : log) logged |= msg.code == "ads.setting" && msg.text.rfind("Error Pelk Setting", 0) == 0;
    EXPECT_TRUE(logged);
    EXPECT_EQ(BaseAdsManager::INTER_ADS, 30);
    EXPECT_EQ(BaseAdsManager::INTER_SECOND, 15);
    EXPECT_TRUE(LoggedText("Base Ads Manager Init Success!"));
}

TEST_F(AdsTest, CreationCopiesTheSettingsAndAsksForRemoteValuesWithTruncatedDefaults) {
    setting().interstitialAdsCd = 30.5f;
    setting().freshmanInterAdsCd = 90;
    setting().appOpenAdsStartLevel = 7;
    CreateManager();
    // The default travels as whole-number text: 30.5 is sent as "30", and since no remote value
    // replaces it, INTER_ADS is read back as 30.
    EXPECT_EQ(analytics.defaultsAsked["INTER_ADS"], "30");
    EXPECT_EQ(analytics.defaultsAsked["BANNER_ADS"], "60");
    EXPECT_EQ(analytics.defaultsAsked["FRESHMAN_INIER"], "90");
    EXPECT_EQ(analytics.defaultsAsked["APPOPEN_START"], "7");
    EXPECT_EQ(BaseAdsManager::INTER_ADS, 30);  // the fraction is lost through the default
    EXPECT_EQ(BaseAdsManager::FORCE_ADS, 60);
    EXPECT_EQ(BaseAdsManager::APPOPEN_START, 7);
}

TEST_F(AdsTest, RemoteValuesApplyOnUpdateAndANonNumberKeepsItsField) {
    CreateManager();
    // Each entry tries one parsing path: "45.5" fits a float field, "oops" fits none, and "2.5" is
    // refused by an integer field instead of being cut to 2. A refused value leaves its field
    // alone and does not stop the others.
    analytics.remote = {{"INTER_ADS", "45.5"}, {"BANNER_ADS", "oops"}, {"INTER_START", "3"},
                        {"INTER_SECOND", "2.5"}, {"APPOPEN_START", "9"}};
    ASSERT_EQ(analytics.updateListeners.size(), 1u);
    analytics.updateListeners[0]();
    EXPECT_FLOAT_EQ(BaseAdsManager::INTER_ADS, 45.5f);
    EXPECT_EQ(BaseAdsManager::BANNER_ADS, 60);
    EXPECT_EQ(BaseAdsManager::INTER_START, 3);
    EXPECT_EQ(BaseAdsManager::INTER_SECOND, 15);  // "2.5" is no integer
    EXPECT_EQ(BaseAdsManager::APPOPEN_START, 9);
    EXPECT_EQ(BaseAdsManager::INSTANCE->ReturnADStartLvl(), 3);
    EXPECT_TRUE(Logged("ads.remote_value"));
}

TEST_F(AdsTest, ALaterManagerDestroysItselfAndTheFirstStays) {
    MAXAdsManager* first = CreateManager("First");
    MAXAdsManager* second = CreateManager("Second");
    EXPECT_EQ(BaseAdsManager::INSTANCE.get(), first);
    eng::Ref<MAXAdsManager> secondRef = second;
    // The duplicate is switched off at once but destroyed only during the next frame, so the
    // reference turns empty after the step.
    EXPECT_FALSE(second->gameObject->activeSelf());
    Step(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(first->gameObject->scene(), &engine.persistentScene());
}

TEST_F(AdsTest, PlayTimeCountsScaledTimeAndIsStoredOnPauseAndLevelOnChange) {
    eng::Prefs::SetFloat("GameTime", 100);
    StartManager();
    float start = manager->GameTime;
    EXPECT_GT(start, 100);
    StepSeconds(1);
    EXPECT_NEAR(manager->GameTime - start, 1, 1e-3);
    eng::Time::SetTimeScale(0);
    StepSeconds(1);
    // Sampled after a second at scale 0, so whatever the change of scale still let through is not
    // counted against the frozen value.
    float frozen = manager->GameTime;
    StepSeconds(1);
    EXPECT_FLOAT_EQ(manager->GameTime, frozen);

    // The pause stores GameTime, while the level below is stored as soon as it is set.
    engine.SendApplicationPause(true);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("GameTime"), frozen);
    manager->SetCurrentLevel(12);
    EXPECT_EQ(eng::Prefs::GetInt("AdCurrentLevel"), 12);
}

}  // namespace
