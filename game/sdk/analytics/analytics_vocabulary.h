/*
 * Defines the kinds of progression, resource and ad events, and the text each one has in the event
 * file. The Name overloads are chosen by the enum's type.
 */
#pragma once
// The analytics service's own vocabulary. The names are what the event file shows.
namespace analyticssdk {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlowType { Source, Sink };
enum class AdAction { Clicked, Show, FailedShow };
enum class AdType { RewardedVideo, Interstitial, Banner };

// The last status is served by the default branch, so an enumerator added later reads "Fail" until
// it has its own case. The other overloads work likewise.
inline const char* Name(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        default: return "Fail";
    }
}
inline const char* Name(ResourceFlowType f) { return f == ResourceFlowType::Source ? "Source" : "Sink"; }
inline const char* Name(AdAction a) {
    switch (a) {
        case AdAction::Clicked: return "Clicked";
        case AdAction::Show: return "Show";
        default: return "FailedShow";
    }
}
inline const char* Name(AdType t) {
    switch (t) {
        case AdType::RewardedVideo: return "RewardedVideo";
        case AdType::Interstitial: return "Interstitial";
        default: return "Banner";
    }
}

}  // namespace analyticssdk
