/*
 * Connects the ads code's analytics interface to the analytics service. Install() registers one
 * instance, and calls made through the interface then reach the service's singleton. Ad actions
 * and types are translated on the way, while the other values pass through unchanged.
 */
#include "analytics/sdk_ad_analytics.h"

#include "sdk/analytics/analytics_sdk.h"

namespace {
// Mapping by name lets the two enumerations number their values differently. An action other than
// Clicked or Show is reported as a failed show.
analyticssdk::AdAction ToSdk(AdAnalytics::AdAction action) {
    switch (action) {
        case AdAnalytics::AdAction::Clicked: return analyticssdk::AdAction::Clicked;
        case AdAnalytics::AdAction::Show: return analyticssdk::AdAction::Show;
        default: return analyticssdk::AdAction::FailedShow;
    }
}
analyticssdk::AdType ToSdk(AdAnalytics::AdType type) {
    switch (type) {
        case AdAnalytics::AdType::Interstitial: return analyticssdk::AdType::Interstitial;
        case AdAnalytics::AdType::RewardedVideo: return analyticssdk::AdType::RewardedVideo;
        // Types other than the two above are reported as banners.
        default: return analyticssdk::AdType::Banner;
    }
}
analyticssdk::AnalyticsSdk& Sdk() { return analyticssdk::AnalyticsSdk::Get(); }
}  // namespace

void SdkAdAnalytics::Initialize() { Sdk().Initialize(); }

void SdkAdAnalytics::NewAdEvent(AdAction action, AdType type, const std::string& sdkName,
                                const std::string& placement) {
    Sdk().NewAdEvent(ToSdk(action), ToSdk(type), sdkName, placement);
}

std::string SdkAdAnalytics::GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) {
    return Sdk().GetRemoteConfigsValueAsString(key, defaultValue);
}

void SdkAdAnalytics::AddRemoteConfigsUpdatedListener(std::function<void()> listener) {
    Sdk().AddRemoteConfigsUpdatedListener(std::move(listener));
}

void SdkAdAnalytics::AdImpression(const std::string& format, const std::string& adUnitId, double revenue,
                                  const std::string& network) {
    // The network moves to the front here. Three of the four arguments are strings, so a swapped
    // pair would still compile.
    Sdk().AdImpression(network, format, adUnitId, revenue);
}

void SdkAdAnalytics::Install() {
    // Built on the first call and kept until the program ends, so the registered pointer stays
    // valid; a repeated call registers the same object.
    static SdkAdAnalytics sink;
    AdAnalytics::Use(&sink);
}
