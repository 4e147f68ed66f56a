/*
 * Decides which analytics sink the ads code talks to and supplies the fallback behaviour. Callers
 * go through Current(), which gives the installed sink or a static logging one, so they need no
 * null check. The fallback logs events and impressions and answers a remote value request with the
 * caller's default.
 */
#include "ads/ad_analytics.h"

#include <fmt/format.h>

#include "engine/core/debug.h"

namespace {
AdAnalytics gLoggingSink;
AdAnalytics* gSink = nullptr;
}  // namespace

void AdAnalytics::NewAdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement) {
    eng::Debug::Log(fmt::format("ad event {} {} {} {}", Name(action), Name(type), sdkName, placement));
}

std::string AdAnalytics::GetRemoteConfigsValueAsString(const std::string&, const std::string& defaultValue) {
    return defaultValue;
}

// The listener is dropped and never called, since this sink has no remote values to announce.
void AdAnalytics::AddRemoteConfigsUpdatedListener(std::function<void()>) {}

void AdAnalytics::AdImpression(const std::string& format, const std::string& adUnitId, double revenue,
                               const std::string& network) {
    eng::Debug::Log(fmt::format("ad impression {} {} {} {}", format, adUnitId, revenue, network));
}

// Chosen anew on each call, so a reference kept from before Use() still points at the earlier
// sink.
AdAnalytics& AdAnalytics::Current() { return gSink ? *gSink : gLoggingSink; }
void AdAnalytics::Use(AdAnalytics* sink) { gSink = sink; }

const char* AdAnalytics::Name(AdAction action) {
    switch (action) {
        case AdAction::Clicked: return "Clicked";
        case AdAction::Show: return "Show";
        default: return "FailedShow";
    }
}

const char* AdAnalytics::Name(AdType type) {
    switch (type) {
        case AdType::Interstitial: return "Interstitial";
        case AdType::RewardedVideo: return "RewardedVideo";
        default: return "Banner";
    }
}
