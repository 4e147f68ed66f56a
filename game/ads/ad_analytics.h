#pragma once
// What the ads code needs from the analytics service: ad events, remote configuration and the
// impression revenue feed. The default sink only logs, until the analytics service plugs its own
// in with Use().
#include <functional>
#include <string>

class AdAnalytics {
public:
    enum class AdAction { Clicked, Show, FailedShow };
    enum class AdType { Interstitial, RewardedVideo, Banner };

    virtual ~AdAnalytics() = default;

    virtual void Initialize() {}
    virtual void NewAdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement);
    virtual std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue);
    // Called whenever new remote values have arrived.
    virtual void AddRemoteConfigsUpdatedListener(std::function<void()> listener);
    virtual void AdImpression(const std::string& format, const std::string& adUnitId, double revenue,
                              const std::string& network);

    static AdAnalytics& Current();
    // Null restores the logging default; the caller keeps ownership.
    static void Use(AdAnalytics* sink);

    static const char* Name(AdAction action);
    static const char* Name(AdType type);
};
