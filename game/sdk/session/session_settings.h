#pragma once
// The game's identity at the session-reporting service, supplied with the game rather than built
// in: "session_sdk.json" in the private data folder ({"appId", "appKey", "appSecret"}), each
// overridden by LINKHOME_SESSION_APP_ID, LINKHOME_SESSION_APP_KEY, LINKHOME_SESSION_APP_SECRET.
#include <cstdint>
#include <string>

namespace sessionsdk {

struct SessionSettings {
    static constexpr const char* kFileName = "session_sdk.json";

    int64_t appId = 0;
    std::string appKey;
    std::string appSecret;

    static SessionSettings Load();
};

}  // namespace sessionsdk
