#pragma once
// The engine's log. Bad data is logged with a stable code so tests can listen for the code,
// not the wording; listeners see every message.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogType { Log, Warning, Error };

struct LogMessage {
    LogType type;
    std::string code;  // stable identifier such as "prefs.corrupt"; empty for plain lines
    std::string text;
};

class Debug {
public:
    using Listener = std::function<void(const LogMessage&)>;

    static void Log(std::string_view text) { Write(LogType::Log, {}, text); }
    static void LogWarning(std::string_view text) { Write(LogType::Warning, {}, text); }
    static void LogError(std::string_view text) { Write(LogType::Error, {}, text); }
    // Bad data: a coded error the game recovers from.
    static void LogError(std::string_view code, std::string_view text) { Write(LogType::Error, code, text); }
    static void LogWarning(std::string_view code, std::string_view text) { Write(LogType::Warning, code, text); }

    static void Write(LogType type, std::string_view code, std::string_view text);
    // A failed ENG_ASSERT: stops the program where asserts abort, else logs code "assert".
    static void AssertFailed(const char* file, int line, std::string_view text);
    // True in debug and sanitizer builds (ENG_ASSERTS_ABORT).
    static bool assertsAbort();

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Echo to stderr (on by default; tests and the headless driver turn it off).
    static void SetEcho(bool on);
    static bool echo();
};

}  // namespace eng

// Programmer errors: the message says how to fix the call. The caller still returns early after
// it, so a release build goes on safely.
#define ENG_ASSERT(cond, msg)                                               \
    do {                                                                    \
        if (!(cond)) ::eng::Debug::AssertFailed(__FILE__, __LINE__, (msg)); \
    } while (0)
