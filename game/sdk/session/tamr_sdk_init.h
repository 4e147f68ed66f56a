#pragma once
// The session-reporting library, with the static calls the game makes. Each completed message is
// one JSON line in "session_reports.jsonl" in the private data folder: its codes, the app id and
// its fields in the order they were set. The app secret is kept for the library alone: it is
// never logged and never written to a report.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace sessionsdk {

class TamrSDKInit {
public:
    static constexpr const char* kReportsFile = "session_reports.jsonl";

    static inline std::string appIn;  // text form of the application object
    static inline int64_t AppId = 0;
    static inline std::string AppKey;
    static inline std::string AppSecret;

    static void SetDefaultRegion();
    static void InitTamrSDK();
    static void CreateMsg();
    static void SetMsg(const std::string& key, const std::string& value);
    // Both widths are accepted: the start report sends 64 bits, the quit report 32.
    static void SetMsgInt(const std::string& key, int64_t value);
    static void SetMsgInt(const std::string& key, int32_t value);
    static void PostMsg(const std::string& eventCode, const std::string& subCode);
    static void CompleteMsg();

    static bool IsInitialized();
    static std::string ReportsPath();
    // Forgets the configuration, the state and any open message (tests).
    static void Reset();

private:
    static bool Open(const char* call);
};

}  // namespace sessionsdk
