#pragma once
// The notifications of one ad format; each format fires the subset its ads can produce.
#include <string>

#include "sdk/ads/ad_info.h"
#include "sdk/ads/error_info.h"
#include "sdk/ads/sdk_event.h"

namespace adsdk {

struct AdFormatEvents {
    using Id = const std::string&;
    SdkEvent<Id, const AdInfo&> OnAdLoadedEvent;
    SdkEvent<Id, const ErrorInfo&> OnAdLoadFailedEvent;
    SdkEvent<Id, const AdInfo&> OnAdDisplayedEvent;
    SdkEvent<Id, const ErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
    SdkEvent<Id, const AdInfo&> OnAdClickedEvent;
    SdkEvent<Id, const AdInfo&> OnAdRevenuePaidEvent;
    SdkEvent<Id, const AdInfo&> OnAdHiddenEvent;
    // Rewarded only, and delivered on the network's worker thread.
    SdkEvent<Id, const AdInfo&> OnAdReceivedRewardEvent;
    // Banner only.
    SdkEvent<Id, const AdInfo&> OnAdExpandedEvent;
    SdkEvent<Id, const AdInfo&> OnAdCollapsedEvent;
};

}  // namespace adsdk
