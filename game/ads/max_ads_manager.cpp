/*
 * Decides when app-open, interstitial, rewarded and banner ads are shown and passes the requests
 * to the mediation SDK. InitSDK sets consent and ids and starts the SDK; its initialized event
 * then sets up the formats and starts the interstitial timer. That timer is shared: Update
 * advances it, and shown app-open ads, interstitials and reward reports set it back to zero, which
 * spaces the ads out. Forced interstitials run on their own coroutine, which a rewarded request
 * restarts. Each rewarded request is claimed under the impression on screen, and PayReward later
 * uses that number to find the callback to queue.
 */
#include "ads/max_ads_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "ads/ads_debug_view.h"
#include "ads/pelk_ads_base.h"
#include "ads/threaded_callback.h"
#include "ads/ui_ads.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/platform/prefs.h"

using Action = AdAnalytics::AdAction;
using AdType = AdAnalytics::AdType;

namespace {
constexpr float kCountDownSeconds = 5;
// The forced ad goes out this long before the wait ends. With FORCE_ADS at 60 the countdown
// appears after 55 s and the ad is shown after 59.9 s.
constexpr float kForceShowLead = 0.1f;

// A null parent or an index past the end gives null, so calls can be nested and the result tested
// once.
eng::GameObject* Child(eng::GameObject* parent, size_t index) {
    if (!parent) return nullptr;
    const auto& children = parent->transform()->children();
    return index < children.size() ? children[index]->gameObject : nullptr;
}
}  // namespace

MAXAdsManager::MAXAdsManager() : SDK_KEY_STR(adsdk::ReadSdkKey(adsdk::MediationSdk::SettingsPath())) {
    canOpenAd = true;
}

// ---- life cycle -------------------------------------------------------------------------------

void MAXAdsManager::Start() {
    BaseAdsManager::Start();
    SubscribeAdRevenue();
}

void MAXAdsManager::Update() {
    BaseAdsManager::Update();
    ProcessLoopInterstitial();
}

void MAXAdsManager::OnDestroy() {
    // Zero means no listener is registered; InitializeBannerAds makes the same test before it adds
    // one.
    if (sceneLoadedListener_) eng::SceneManager::RemoveSceneLoadedListener(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
}

void MAXAdsManager::OnApplicationPause(bool pauseStatus) {
    Pause();
    // Play time is saved both on leaving and on coming back, but the rest is for coming back only.
    // Until appopened is set, the launch ad is still left to the loaded event, so a return does
    // not ask for one here.
    if (pauseStatus || !appopened || AdsInfoSetting->preinstalledSp) return;
    eng::Debug::Log("App Open Show1111");
    // ShowAdIfReady uses this flag up, so each return has to set it again.
    canOpenAd = true;
    ShowAdIfReady();
    eng::Debug::Log(pauseStatus ? "True" : "False");
}

void MAXAdsManager::InitSDK() {
    adsdk::MediationSdk& sdk = Sdk();
    // Three cases: 1 passes consent and marks the user as not age-restricted, 2 passes refusal,
    // and any other value, including the 0 read when nothing is stored, passes consent and leaves
    // the age flag alone.
    int consent = eng::Prefs::GetInt("Consent", 0);
    if (consent == 1) {
        sdk.SetHasUserConsent(true);
        sdk.SetIsAgeRestrictedUser(false);
    } else {
        sdk.SetHasUserConsent(consent != 2);
    }
    SetAdsId();
    // With the SDK already running, only the consent and the ids are refreshed; subscribing again
    // would handle its start-up twice.
    if (sdk.IsInitialized()) return;
    eng::Ref<MAXAdsManager> self = this;
    // Subscribed before InitializeSdk so the event cannot be missed. The reference is tested when
    // the event fires, since the manager may be gone by then.
    sdk.OnSdkInitializedEvent += [self] {
        if (MAXAdsManager* m = self.get()) m->OnSdkInitialized();
    };
    sdk.SetSdkKey(SDK_KEY_STR);
    sdk.InitializeSdk();
}

void MAXAdsManager::SetAdsId() {
    // An id already set on the component wins; the shared setting only fills in the blanks.
    auto fill = [](std::string& id, const std::string& fromSetting) {
        if (id.empty()) id = fromSetting;
    };
    fill(openScreenAppId, AdsInfoSetting->appOpenId);
    fill(interstitialAdsAppId, AdsInfoSetting->interstitialId);
    fill(bannerAppid, AdsInfoSetting->bannerId);
    fill(rewardedAppId, AdsInfoSetting->rewardId);
}

void MAXAdsManager::OnSdkInitialized() {
    eng::Debug::Log(GaSdkName() + " SDK Init Success!");
    InitialOpenAppAds();
    InitializeInterstitialAds();
    // The interstitial cooldown starts counting here, not at launch, so the time the SDK takes to
    // start is not part of the first wait.
    StartLoopInterstitial();
    if (!AdsInfoSetting->noRewardAd) InitializeRewardedAds();
    InitializeBannerAds();
}

void MAXAdsManager::SubscribeAdRevenue() {
    eng::Ref<MAXAdsManager> self = this;
    // One handler serves all four formats, because the impression info carries the format. It is
    // separate from the set-up of each format, so it does not depend on noRewardAd.
    auto forward = [self](const std::string& id, const adsdk::AdInfo& info) {
        if (MAXAdsManager* m = self.get())
            AdAnalytics::Current().AdImpression(info.adFormat, id, info.revenue, m->GaSdkName());
    };
    adsdk::MediationSdk& sdk = Sdk();
    for (adsdk::AdFormatEvents* events : {&sdk.AppOpenEvents, &sdk.InterstitialEvents, &sdk.RewardedEvents, &sdk.BannerEvents})
        events->OnAdRevenuePaidEvent += forward;
}

void MAXAdsManager::Report(Action action, AdType type, const std::string& placement) {
    AdAnalytics::Current().NewAdEvent(action, type, GaSdkName(), placement);
}

// startLevel has two units, chosen by adsStartModel. A value of 2 means 120 s of play time in one
// mode and level 2 or higher in the other.
bool MAXAdsManager::PassesGate(int startLevel) const {
    if (AdsInfoSetting->adsStartModel) return GameTime >= static_cast<float>(startLevel) * 60;  // minutes
    return CurLevel >= startLevel;
}

// ---- interstitial timer -------------------------------------------------------------------------

float MAXAdsManager::CurrentInterstitialCd() const {
    // The freshman cooldown holds below INTER_SECOND. With INTER_SECOND at 5 and cooldowns of 90
    // and 30, level 4 waits 90 s and level 5 waits 30 s.
    return AdsInfoSetting->preinstalledSp && CurLevel < INTER_SECOND ? FRESHMAN_INIER : INTER_ADS;
}

void MAXAdsManager::ProcessLoopInterstitial() {
    if (!_startLoopInterstitialAds) return;
    float cd = CurrentInterstitialCd();
    // A changed cooldown starts a whole new wait: 80 s into a 90 s wait, a switch to 30 s still
    // means 30 s more. The exact comparison works because LoopInterstitialCD is a plain copy of
    // cd.
    if (LoopInterstitialCD != cd) {
        LoopInterstitialCD = cd;
        _loopInterstitialTimer = 0;
    }
    _loopInterstitialTimer += eng::Time::deltaTime();
}

void MAXAdsManager::StartLoopInterstitial() {
    _startLoopInterstitialAds = true;
    _loopInterstitialTimer = 0;
}

void MAXAdsManager::ShowNormalInterstitial() {
    // Until the loop has started, timer and cooldown are both 0, and 0 > 0 fails, so nothing is
    // shown before the SDK is up.
    if (!(_loopInterstitialTimer > LoopInterstitialCD)) return;
    // Checked before the timer is cleared, so a refused call costs no waiting time and the first
    // call after the gate opens can show at once.
    if (AdsInfoSetting->preinstalled && !PassesGate(AdsInfoSetting->interstitialAdsStartLevel)) return;
    _loopInterstitialTimer = 0;
    ShowInterstitial();
    AdsDebugView::Current().setInterTime();
}

// Skips both the cooldown and the start gate, but clears the timer so the next normal interstitial
// waits its full time.
void MAXAdsManager::ShowInterstitialDirectly() {
    _loopInterstitialTimer = 0;
    ShowInterstitial();
    AdsDebugView::Current().setInterTime();
}

void MAXAdsManager::ShowInterstitial() { Sdk().ShowInterstitial(interstitialAdsAppId); }

// ---- forced interstitial ----------------------------------------------------------------------

eng::GameObject* MAXAdsManager::GetCountDown() {
    // Looked up on first use and kept. The result is null while uiAds is not set, which the
    // callers test for.
    if (!countDown && uiAds) countDown = Child(uiAds->countDown.get(), 0);
    return countDown.get();
}

void MAXAdsManager::SetCountDownVisible(bool visible) {
    if (eng::GameObject* display = GetCountDown()) display->SetActive(visible);
}

void MAXAdsManager::ShowCountDown(float remaining) {
    eng::GameObject* display = GetCountDown();
    // The image fills up as time runs out: with 2 s of the 5 left it stands at 0.6.
    if (eng::GameObject* fill = Child(display, 0))
        if (auto* image = fill->GetComponent<eng::Image>()) image->SetFillAmount(1 - remaining / kCountDownSeconds);
    // Rounded up, so 4.2 s left reads 5 and the label does not drop to 0 while time remains. The
    // text is the second child of the display's second child; a changed layout means the label is
    // skipped.
    if (eng::GameObject* label = Child(Child(display, 1), 1))
        if (auto* text = label->GetComponent<eng::Text>()) text->text = fmt::format("{}", static_cast<int>(std::ceil(remaining)));
}

void MAXAdsManager::ShowForceInterstitial() {
    GetCountDown();
    if (crunning) return;
    // Records that forced ads are wanted, which lets PlayerRewardAds start the wait again after
    // stopping it.
    resetforce = true;
    forceInter = StartCoroutine(ForceInterTimer());
}

eng::Routine MAXAdsManager::ForceInterTimer() {
    eng::Debug::Log("Force Start");
    eng::Debug::Log(fmt::format("{}", FORCE_ADS));
    crunning = true;
    float t = 0;
    bool countDownShown = false;
    bool adShown = false;
    while (t < FORCE_ADS) {
        // Time is added before the tests, so a long frame that jumps from 59.8 past 60 still shows
        // the ad in this pass, before the loop condition ends it.
        t += eng::Time::deltaTime();
        // After its ad this coroutine runs on beside the next cycle; the adShown tests keep it
        // from writing over that cycle's debug time and countdown.
        if (!adShown) AdsDebugView::Current().UpdateForceTimeInterval(t);
        if (!countDownShown && t > FORCE_ADS - kCountDownSeconds) {
            countDownShown = true;
            SetCountDownVisible(true);
        }
        if (t > FORCE_ADS - kCountDownSeconds && !adShown) ShowCountDown(FORCE_ADS - t);
        if (!adShown && t > FORCE_ADS - kForceShowLead) {
            adShown = true;
            SetCountDownVisible(false);
            // Must be cleared before ShowForceInterstitial below, which returns at once while it
            // is set. That call also puts the new coroutine in forceInter, so a later stop reaches
            // the new cycle.
            crunning = false;
            ShowInterstitial();
            _loopInterstitialTimer = 0;
            ShowForceInterstitial();  // the next cycle starts now; this one only runs out
            co_await nullptr;
            co_await nullptr;
        }
        co_await nullptr;
    }
    co_await nullptr;
}

void MAXAdsManager::StopForceInterstitial() {
    crunning = false;
    // Cleared so a rewarded request does not bring the forced ads back; that takes a new
    // ShowForceInterstitial.
    resetforce = false;
    if (forceInter) StopCoroutine(forceInter);
    forceInter = {};
    SetCountDownVisible(false);
}

// Leaves resetforce as it is, unlike StopForceInterstitial, so PlayerRewardAds can restart the
// wait from zero.
void MAXAdsManager::StopForceInterstitialByReward() {
    crunning = false;
    if (forceInter) StopCoroutine(forceInter);
    forceInter = {};
    SetCountDownVisible(false);
}

// ---- rewarded ---------------------------------------------------------------------------------

bool MAXAdsManager::RewardedAdsIsReady() { return Sdk().IsRewardedAdReady(rewardedAppId); }

void MAXAdsManager::PlayerRewardAds() {
    // A rewarded request puts off the forced interstitial: asked for at 58 s of 60, the countdown
    // disappears and a full wait begins.
    if (crunning) StopForceInterstitialByReward();
    if (resetforce) ShowForceInterstitial();
    // Counted even when no ad is ready, and before Claim stores the number, so PayReward can tell
    // whether a claim belongs to the latest request.
    ++requests_;
    bool ready = RewardedAdsIsReady();
    if (ready) Sdk().ShowRewardedAd(rewardedAppId);
    // The ad shown for this request, or the rewarded ad still on screen, which a request made
    // before its reward takes over.
    if (Sdk().ShowingFormat() == adsdk::AdFormat::Rewarded) Claim(Sdk().ShowingImpression());
    std::string kind = Name(rewardType);
    eng::Debug::Log(std::string("Reward is Loaded? :") + (ready ? "True" : "False") + " " + kind);
    eng::Debug::Log("Show reward ads success!" + kind);
}

void MAXAdsManager::ProcessGetReward(RewardType type) {
    if (type != RewardType::Null) ThreadedCallback::AddCallback(rewardCallback);
    rewardType = RewardType::Null;
    _loopInterstitialTimer = 0;
}

void MAXAdsManager::Claim(uint64_t impression) {
    if (impression == 0) return;
    // A second request during the same ad replaces the first one's claim. The map is sorted by
    // impression, so the trim below drops the lowest numbers first.
    rewardClaims_[impression] = RewardClaim{rewardType, rewardCallback, requests_};
    while (rewardClaims_.size() > kMaxClaims) rewardClaims_.erase(rewardClaims_.begin());
}

void MAXAdsManager::PayReward(uint64_t impression) {
    // Cleared before the lookup, so even a report that pays nothing restarts the interstitial
    // cooldown.
    _loopInterstitialTimer = 0;
    auto it = rewardClaims_.find(impression);
    if (it == rewardClaims_.end()) return;
    // Taken out of the map before it is paid, so a repeated report for the same ad finds nothing.
    RewardClaim claim = std::move(it->second);
    rewardClaims_.erase(it);
    // The latest request's kind names the placement of its ad's events until it is paid.
    if (claim.request == requests_) rewardType = RewardType::Null;
    // PayReward itself runs from the callback queue, so the callback queued here waits for the
    // next drain.
    if (claim.type != RewardType::Null) ThreadedCallback::AddCallback(std::move(claim.callback));
}

// ---- app-open ---------------------------------------------------------------------------------

void MAXAdsManager::NotShowOpenAd() {
    // Uses up the present chance to show; appopened then lets a return to the app grant a new one.
    canOpenAd = false;
    appopened = true;
}

void MAXAdsManager::ShowAdIfReady() {
    eng::Debug::Log("App Open Show");
    if (canOpenAd && Sdk().IsAppOpenAdReady(openScreenAppId)) {
        // A closed gate returns without reaching NotShowOpenAd, so the chance is kept. An ad that
        // is not ready falls through and uses it up.
        if (AdsInfoSetting->preinstalled && !PassesGate(AdsInfoSetting->appOpenAdsStartLevel)) return;
        Sdk().ShowAppOpenAd(openScreenAppId);
        _loopInterstitialTimer = 0;
        Report(Action::Show, AdType::Interstitial, "OpenApp");
    }
    NotShowOpenAd();
}

// ---- banner -----------------------------------------------------------------------------------

void MAXAdsManager::SetBannerCloseButton(bool active) {
    if (AdsInfoSetting->preinstalledSp && uiAds) uiAds->OpenBtn(active);
}

void MAXAdsManager::ShowBanner() {
    if (AdsInfoSetting->preinstalled && !PassesGate(AdsInfoSetting->bannerAdsStartLevel)) return;
    // Tested after the gate, so a call refused by the gate does not mark the banner as open.
    if (isOpened) return;
    isOpened = true;
    SetBannerCloseButton(true);
    Sdk().ShowBanner(bannerAppid);
}

void MAXAdsManager::HideBanner() {
    isOpened = false;
    SetBannerCloseButton(false);
    Sdk().HideBanner(bannerAppid);
}

// The overloads with an argument ignore its value and leave isOpened alone. After
// HideBanner(inside) the plain ShowBanner still sees an open banner and returns, so this overload
// is the one that brings it back.
void MAXAdsManager::ShowBanner(bool /*inside*/) {
    if (AdsInfoSetting->preinstalled && !PassesGate(AdsInfoSetting->bannerAdsStartLevel)) return;
    SetBannerCloseButton(true);
    Sdk().ShowBanner(bannerAppid);
}

void MAXAdsManager::HideBanner(bool /*inside*/) {
    SetBannerCloseButton(false);
    Sdk().HideBanner(bannerAppid);
}

void MAXAdsManager::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName == "Main") {
        HideBanner();
        // SetBannerCloseButton acts only with preinstalledSp, so the button is closed here for the
        // other configurations too.
        if (uiAds) uiAds->OpenBtn(false);
        eng::Debug::Log("Main");
        return;
    }
    ShowBanner();
    AdsDebugView::Current().SetBannerTime();
    eng::Debug::Log("Show Banner Success!");
}
