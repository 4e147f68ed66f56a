/*
 * Keeps the debug panel's labels in step with the ad timers and handles its buttons. Awake lets
 * one instance register itself and become the ads debug view, and Start then finds the timer
 * labels by name under the panel. The inter and banner clocks run here: Update adds each frame's
 * time and the ads view calls set them back to zero. The force and AFK times are handed in by the
 * caller, and the cooldowns are read when the panel opens.
 */
#include "debug/debug_manager.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "ads/base_ads_manager.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace {

// A label that was not found is skipped, so the timers run on with no text to write to.
void Show(const eng::Ref<eng::Text>& label, std::string text) {
    if (eng::Text* t = label.get()) t->text = std::move(text);
}

std::string OneDecimal(float value) {
    return fmt::format("{:.1f}", value);
}

// A remote setting can be any float; an int cast of NaN or of a huge value is undefined.
int TruncateToInt(float value) {
    // NaN compares false with both limits below and would reach the cast, so it is sorted out
    // first.
    if (std::isnan(value)) return 0;
    constexpr float kMax = 2147483520.0f;  // the largest float below the int limit
    if (value >= kMax) return std::numeric_limits<int>::max();
    if (value <= -kMax) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Depth first, and the first match wins. The start object's own name is not compared, which is why
// SceneHas tests each root itself.
eng::Transform* FindDeep(eng::Transform* under, std::string_view name) {
    if (!under) return nullptr;
    for (eng::Transform* child : under->children()) {
        if (child->name() == name) return child;
        if (eng::Transform* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

bool SceneHas(const eng::Scene& scene, std::string_view name) {
    for (eng::GameObject* root : scene.GetRootGameObjects())
        if (root->name == name || FindDeep(root->transform(), name)) return true;
    return false;
}

// Active or not, in the loaded scene or among the objects kept across loads.
bool ObjectExists(std::string_view name) {
    eng::Engine& engine = eng::Engine::Get();
    return SceneHas(engine.activeScene(), name) || SceneHas(engine.persistentScene(), name);
}

}  // namespace

bool DebugManager::Enabled() {
#ifdef NDEBUG
    return forced;
#else
    return true;
#endif
}

void DebugManager::SetForced(bool on) {
    forced = on;
}

void DebugManager::Reset() {
    instance = nullptr;
    forced = false;
}

// A copy returns before the registration, so the first panel stays both the instance and the ads
// view.
void DebugManager::Awake() {
    if (instance && !Registered()) {
        eng::Destroy(gameObject);
        return;
    }
    instance = this;
    eng::DontDestroyOnLoad(gameObject);
    AdsDebugView::Use(this);
}

void DebugManager::OnDestroy() {
    // Only the panel in use steps down; a copy being destroyed must not cut the first panel off
    // from the ads calls.
    if (&AdsDebugView::Current() == this) AdsDebugView::Use(nullptr);
}

void DebugManager::Start() {
    if (!Registered()) return;  // a copy on its way out
    if (eng::GameObject* b = button.get()) b->SetActive(Enabled());
    timeQueue.clear();
    FindLabels();
}

void DebugManager::FindLabels() {
    // With no panel set, FindDeep gets null and all eight labels end up null, which Show accepts.
    eng::Transform* panel = debugPanel ? debugPanel->transform() : nullptr;
    auto label = [panel](std::string_view name) -> eng::Ref<eng::Text> {
        eng::Transform* t = FindDeep(panel, name);
        return t ? t->gameObject->GetComponent<eng::Text>() : nullptr;
    };
    afkTimeText = label("AfkTime");
    afkCdText = label("AfkCd");
    forceTimeText = label("ForceTime");
    forceCdText = label("ForceCd");
    interTimeText = label("InterTime");
    interCdText = label("InterCd");
    bannerTimeText = label("BannerTime");
    bannerHistText = label("BannerHist");
}

void DebugManager::Update() {
    // A copy waiting for its destruction must not write to labels or count time.
    if (!Registered()) return;
    UpdateInterTimeInterval();
    UpdateBannerTimeInterval();
}

void DebugManager::UpdateInterTimeInterval() {
    interTime += eng::Time::deltaTime();
    Show(interTimeText, OneDecimal(interTime));
}

void DebugManager::UpdateBannerTimeInterval() {
    // SetBannerTime raises the flag, so the history text is rebuilt only after a new interval.
    // Intervals of 30 and 45.5 seconds read "30.0__45.5__".
    if (trigger) {
        trigger = false;
        std::string history;
        for (float interval : timeQueue) history += OneDecimal(interval) + "__";
        Show(bannerHistText, std::move(history));
    }
    bannertime += eng::Time::deltaTime();
    Show(bannerTimeText, OneDecimal(bannertime));
}

void DebugManager::UpdateTimeInfo() {
    // The fraction is cut off, not rounded: a setting of 29.9 shows as 29.
    afkCd = TruncateToInt(BaseAdsManager::AFK_ADS);
    forceCd = TruncateToInt(BaseAdsManager::FORCE_ADS);
    interCd = TruncateToInt(BaseAdsManager::INTER_ADS);
    Show(afkCdText, std::to_string(afkCd));
    Show(forceCdText, std::to_string(forceCd));
    Show(interCdText, std::to_string(interCd));
}

void DebugManager::ADProvider() {
    // With both objects present "MAX" stays, being written last; with neither the label keeps its
    // text.
    if (ObjectExists("ToponAdsManager")) Show(AdsProvider, "Topon");
    if (ObjectExists("MAXAdsManager")) Show(AdsProvider, "MAX");
}

void DebugManager::OnClickDebugPanel() {
    eng::GameObject* panel = debugPanel.get();
    if (!panel) return;
    if (!panel->activeSelf()) {
        // Filled in before the panel shows. A setting that changes while the panel is open appears
        // at the next opening.
        UpdateTimeInfo();
        ADProvider();
        panel->SetActive(true);
    } else {
        panel->SetActive(false);
    }
}

void DebugManager::OnClickFps() {
    // Switches the counter's object on or off; FPS::OnEnable restarts its sample when it comes
    // back.
    if (eng::GameObject* counter = fps.get()) counter->SetActive(!counter->activeSelf());
}

void DebugManager::Test() {
    if (BaseAdsManager* ads = BaseAdsManager::INSTANCE.get()) ads->ShowForceInterstitial();
}

void DebugManager::ShowBanner() {
    if (BaseAdsManager* ads = BaseAdsManager::INSTANCE.get()) ads->ShowBanner();
}

void DebugManager::ShowReward() {
    BaseAdsManager* ads = BaseAdsManager::INSTANCE.get();
    if (!ads) return;
    eng::Ref<DebugManager> self = this;  // the reward may come after this panel is gone
    ads->ShowRewardAds(BaseAdsManager::RewardType::Test, [self] {
        if (DebugManager* panel = self.get()) panel->FlashReward();
    });
}

void DebugManager::FlashReward() {
    if (eng::Text* t = reward.get()) t->color = REWARD_COLOR;
    CancelInvoke("RewardWhite");  // a second reward keeps the flash for its own two seconds
    // The name has to match the one cancelled above, or an earlier call would end the new flash
    // too soon.
    Invoke("RewardWhite", REWARD_FLASH_SECONDS, [this] {
        if (eng::Text* t = reward.get()) t->color = eng::Color::white();
    });
}

void DebugManager::setInterTime() {
    // The label follows at the next Update.
    interTime = 0;
    eng::Debug::Log("InterTime");
}

void DebugManager::SetBannerTime() {
    // The interval is stored before the clock is zeroed. Four intervals of 10, 20, 30 and 40 leave
    // 20, 30 and 40, as the oldest drops out beyond BANNER_HISTORY.
    timeQueue.push_back(bannertime);
    bannertime = 0;
    trigger = true;
    if (timeQueue.size() > BANNER_HISTORY) timeQueue.pop_front();
}

void DebugManager::UpdateForceTimeInterval(float time) {
    // Update does not touch this time, so the label is written here at once.
    forceTime = time;
    Show(forceTimeText, OneDecimal(forceTime));
}

void DebugManager::UpdateAFKTimeInterval(float timeafk) {
    afkTime = timeafk;
    Show(afkTimeText, OneDecimal(afkTime));
}

void DebugManager::ResetForceTime() {
    forceTime = 0;
    Show(forceTimeText, OneDecimal(forceTime));
}
