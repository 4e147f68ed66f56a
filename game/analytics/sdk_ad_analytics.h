#pragma once
// The ads code's analytics sink, forwarding ad events, remote configuration and impression
// revenue to the analytics service. Install() once at start-up, before the ads manager wakes.
#include "ads/ad_analytics.h"

class SdkAdAnalytics : public AdAnalytics {
public:
    void Initialize() override;
    void NewAdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement) override;
    std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) override;
    void AddRemoteConfigsUpdatedListener(std::function<void()> listener) override;
    void AdImpression(const std::string& format, const std::string& adUnitId, double revenue,
                      const std::string& network) override;

    // Makes a process-wide instance the ads code's sink.
    static void Install();
};
