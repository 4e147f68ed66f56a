/*
 * Plays the part of an ad network with timers and random failures. Load gives a unit a ready time,
 * OnPreUpdate completes it when that time comes, and Show spends the loaded ad on the single
 * full-screen slot until it is closed or runs out. Listeners are not called from inside these
 * methods: events go through Later and run from OnPreUpdate, except rewards, which are posted to
 * the worker. AdOverlay reads the state through the const getters.
 */
#include "sdk/ads/mediation_sdk.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/file_util.h"
#include "sdk/ads/ad_overlay.h"

namespace adsdk {
namespace {
const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen: return "APPOPEN";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        default: return "BANNER";
    }
}
constexpr double kRevenue = 0.004;  // per impression, in dollars
}  // namespace

MediationSdk::MediationSdk() : options(SimulatedAdsOptions::FromFile(SettingsPath())), rng_(options.seed) {}

MediationSdk& MediationSdk::Get() { return eng::Engine::Get().System<MediationSdk>(); }

std::string MediationSdk::SettingsPath() {
    return eng::FileUtil::Join(eng::Application::persistentDataPath(), "ads_sdk.json");
}

// Unscaled time keeps loads and countdowns running while the game's own time is slowed or stopped.
double MediationSdk::Now() { return eng::Clock::ToSeconds(eng::Engine::Get().clock.unscaledTime); }

void MediationSdk::InitializeSdk() {
    // The second flag covers the gap until the queued callback sets initialized_, so a repeated
    // call can't announce it twice.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    // Starts the failure rolls afresh from the seed options holds now, whatever was drawn since
    // construction.
    rng_.seed(options.seed);
    if (sdkKey_.empty())
        eng::Debug::LogWarning("ads.sdk_key_missing", "no ad network key configured; serving test ads");
    Later([this] {
        initialized_ = true;
        OnSdkInitializedEvent.Invoke();
    });
}

AdFormatEvents& MediationSdk::Events(AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen: return AppOpenEvents;
        case AdFormat::Interstitial: return InterstitialEvents;
        case AdFormat::Rewarded: return RewardedEvents;
        default: return BannerEvents;
    }
}

AdInfo MediationSdk::Info(AdFormat format, const std::string& id, uint64_t impression) const {
    AdInfo info;
    info.impressionId = impression;
    info.adUnitIdentifier = id;
    info.adFormat = FormatName(format);
    info.revenue = kRevenue;
    return info;
}

// Each request is recorded, also one that changes nothing. A unit already loading or loaded
// ignores the call, so no second loaded event follows.
void MediationSdk::Load(AdFormat format, const std::string& id) {
    loadRequests.push_back({format, id, Now()});
    Unit& unit = units_[{format, id}];
    if (unit.loading || unit.loaded) return;
    unit.loading = true;
    unit.readyAt = Now() + options.loadLatency;
}

// Looks the unit up without creating it; an unknown unit and one still loading both give false.
bool MediationSdk::IsReady(AdFormat format, const std::string& id) const {
    auto it = units_.find({format, id});
    return it != units_.end() && it->second.loaded;
}

void MediationSdk::Show(AdFormat format, const std::string& id) {
    // Foretells the number that ++impressions_ gives on success: with 4 showings so far, both are
    // 5. A failed show leaves the counter alone and reports 0.
    AdInfo info = Info(format, id, impressions_ + 1);
    ErrorInfo error;
    auto it = units_.find({format, id});
    // Checked first, so a show refused because of another ad doesn't use up the loaded one.
    if (showing_) {
        error = {ErrorInfo::ErrorCode::FullscreenAdAlreadyShowing, "another ad is showing"};
    } else if (it == units_.end() || !it->second.loaded) {
        error = {ErrorInfo::ErrorCode::AdNotReady, "no ad loaded for " + id};
    } else {
        // One load pays for one showing; the unit must be loaded again before the next.
        it->second.loaded = false;
        showing_ = Showing{format, id, Now() + options.adDuration, ++impressions_};
        // Must follow the assignment to showing_, which Sync reads. It puts the ad up at once
        // instead of at the overlay's next Update.
        AdOverlay::Ensure().Sync(*this);
        Later([this, format, id, info] {
            Events(format).OnAdDisplayedEvent.Invoke(id, info);
            Events(format).OnAdRevenuePaidEvent.Invoke(id, info);
        });
        return;
    }
    info.impressionId = 0;
    Later([this, format, id, error, info] { Events(format).OnAdDisplayFailedEvent.Invoke(id, error, info); });
}

std::optional<AdFormat> MediationSdk::ShowingFormat() const {
    return showing_ ? std::optional<AdFormat>(showing_->format) : std::nullopt;
}

double MediationSdk::SecondsLeft() const { return showing_ ? std::max(0.0, showing_->endsAt - Now()) : 0; }

void MediationSdk::CloseAd() {
    // Closing early passes false, which costs the reward: with a 5 second ad, a close at 3 seconds
    // only reports it hidden.
    if (showing_) Finish(Now() >= showing_->endsAt);
}

void MediationSdk::ClickAd() {
    if (!showing_) return;
    AdFormat format = showing_->format;
    // Copied because the ad may be gone by the time the queued event runs.
    std::string id = showing_->id;
    AdInfo info = Info(format, id, showing_->impression);
    Later([this, format, id, info] { Events(format).OnAdClickedEvent.Invoke(id, info); });
}

// Needs an ad in the slot. It is copied out and the slot freed before anything is reported, so a
// listener told that the ad is hidden can show the next one right away.
void MediationSdk::Finish(bool watched) {
    Showing done = *showing_;
    showing_.reset();
    AdInfo info = Info(done.format, done.id, done.impression);
    if (done.format == AdFormat::Rewarded && watched) ReportReward(done.id, info);
    Later([this, done, info] { Events(done.format).OnAdHiddenEvent.Invoke(done.id, info); });
}

void MediationSdk::ReportReward(const std::string& id, const AdInfo& info) {
    // The listeners are copied here, on the main thread, so the worker never reads the list.
    auto listeners = RewardedEvents.OnAdReceivedRewardEvent.listeners();
    // Runs apart from the hidden event, so the two may arrive in either order; the impression id
    // ties them to the same showing.
    worker_.Post([listeners = std::move(listeners), id, info] {
        for (auto& l : listeners) l(id, info);
    });
}

void MediationSdk::CreateBanner(const std::string& id, BannerPosition position) {
    banners_[id].position = position;
    Load(AdFormat::Banner, id);
}

// Setting a colour or width creates the entry if needed, so it may come before CreateBanner, which
// writes only the position.
void MediationSdk::SetBannerBackgroundColor(const std::string& id, eng::Color color) { banners_[id].background = color; }
void MediationSdk::SetBannerWidth(const std::string& id, float width) { banners_[id].width = width; }
void MediationSdk::ShowBanner(const std::string& id) {
    banners_[id].visible = true;
    AdOverlay::Ensure().Sync(*this);
}
// The strip goes away at the overlay's next Update, not at once.
void MediationSdk::HideBanner(const std::string& id) { banners_[id].visible = false; }

const MediationSdk::BannerState* MediationSdk::FindBanner(const std::string& id) const {
    auto it = banners_.find(id);
    return it == banners_.end() ? nullptr : &it->second;
}

// Several banners may be marked visible, but only the first one found is drawn.
const MediationSdk::BannerState* MediationSdk::VisibleBanner() const {
    for (auto& [id, banner] : banners_)
        if (banner.visible) return &banner;
    return nullptr;
}

void MediationSdk::OnPreUpdate() {
    double now = Now();
    // An ad that reaches its end closes itself and counts as watched, without a click on the close
    // button.
    if (showing_ && now >= showing_->endsAt) Finish(true);
    CompleteLoads(now);
    // The queue is emptied before it is run, so a listener that loads or shows an ad adds to the
    // next frame's batch instead of changing the list being walked. Finish and CompleteLoads come
    // earlier, so their events still go out this frame.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& notification : due) notification();
}

void MediationSdk::CompleteLoads(double now) {
    // CompleteLoad only queues events, so no listener can add units while this map is being
    // walked.
    for (auto& [key, unit] : units_)
        if (unit.loading && now >= unit.readyAt) CompleteLoad(key.first, key.second, unit);
}

void MediationSdk::CompleteLoad(AdFormat format, const std::string& id, Unit& unit) {
    unit.loading = false;
    std::uniform_real_distribution<double> roll(0, 1);
    // An empty id fails before the roll and uses up no random number. The roll is at least 0 and
    // below 1, so a rate of 0 never fails and a rate of 1 always does.
    bool fails = id.empty() || roll(rng_) < options.failRate[static_cast<size_t>(format)];
    if (fails) {
        ErrorInfo error{id.empty() ? ErrorInfo::ErrorCode::AdLoadFailed : ErrorInfo::ErrorCode::NoFill,
                        id.empty() ? "empty ad unit id" : "No Fill"};
        Later([this, format, id, error] { Events(format).OnAdLoadFailedEvent.Invoke(id, error); });
        return;
    }
    unit.loaded = true;
    AdInfo info = Info(format, id);
    Later([this, format, id, info] {
        Events(format).OnAdLoadedEvent.Invoke(id, info);
        // A banner doesn't pass through Show, so its revenue is reported with each completed load.
        if (format == AdFormat::Banner) Events(format).OnAdRevenuePaidEvent.Invoke(id, info);
    });
}

}  // namespace adsdk
