/*
 * Maps an error code to its name as a fixed string; a code without its own case gives "Unknown".
 */
#include "sdk/ads/error_info.h"

namespace adsdk {

const char* ErrorInfo::Name(ErrorCode code) {
    switch (code) {
        case ErrorCode::NoFill: return "NoFill";
        case ErrorCode::AdLoadFailed: return "AdLoadFailed";
        case ErrorCode::AdNotReady: return "AdNotReady";
        case ErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
        default: return "Unknown";
    }
}

}  // namespace adsdk
