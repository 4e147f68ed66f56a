#pragma once
#include <string>

namespace adsdk {

// Why a load or a display failed.
struct ErrorInfo {
    enum class ErrorCode { Unknown = -1, NoFill = 204, AdLoadFailed = -5001, AdNotReady = -24, FullscreenAdAlreadyShowing = -23 };
    ErrorCode Code = ErrorCode::Unknown;
    std::string Message;

    static const char* Name(ErrorCode code);
};

}  // namespace adsdk
