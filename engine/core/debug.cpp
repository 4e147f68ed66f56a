/*
 * Writes log messages to stderr while echo is on and hands them to the registered listeners. The
 * listeners, their ids and the echo flag share one state behind a mutex. A failed assertion is
 * logged the same way and then aborts in builds that define ENG_ASSERTS_ABORT.
 */
#include "engine/core/debug.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace eng {
namespace {
struct LogState {
    std::mutex mutex;  // messages may come from the ad network's worker thread
    std::vector<std::pair<int, Debug::Listener>> listeners;
    int nextId = 1;
    bool echo = true;
};
LogState& State() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LogState state;
    return state;
}
const char* Prefix(LogType t) {
    switch (t) {
        case LogType::Warning: return "warning";
        case LogType::Error: return "error";
        default: return "info";
    }
}
}  // namespace

void Debug::Write(LogType type, std::string_view code, std::string_view text) {
    LogMessage msg{type, std::string(code), std::string(text)};
    std::vector<Listener> copy;
    {
        std::lock_guard lock(State().mutex);
        if (State().echo) {
            if (code.empty())
                std::fprintf(stderr, "[%s] %.*s\n", Prefix(type), int(text.size()), text.data());
            else
                std::fprintf(stderr, "[%s] %.*s: %.*s\n", Prefix(type), int(code.size()), code.data(),
                             int(text.size()), text.data());
        }
        for (auto& [id, l] : State().listeners) copy.push_back(l);
    }
    // Listeners run on a copy, after the lock is released: the mutex is not recursive, so one that
    // logs or removes itself would otherwise deadlock. A listener removed by another thread in
    // between may still get this message.
    for (auto& l : copy) l(msg);
}

bool Debug::assertsAbort() {
#ifdef ENG_ASSERTS_ABORT
    return true;
#else
    return false;
#endif
}

void Debug::AssertFailed(const char* file, int line, std::string_view text) {
    std::string where = fmt::format("{}:{}: {}", file, line, text);
    Write(LogType::Error, "assert", where);
    if (!assertsAbort()) return;
    // A silenced log must not hide why the program stopped.
    if (!echo()) std::fprintf(stderr, "[error] assert: %s\n", where.c_str());
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_print_stack_trace();  // the caller that broke the rule
#endif
    // abort() does not promise to flush streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

int Debug::AddListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    // Ids count up and are not handed out again, so removing with an old id does nothing.
    int id = State().nextId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Debug::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    auto& ls = State().listeners;
    std::erase_if(ls, [id](auto& p) { return p.first == id; });
}

void Debug::SetEcho(bool on) {
    std::lock_guard lock(State().mutex);
    State().echo = on;
}

bool Debug::echo() {
    std::lock_guard lock(State().mutex);
    return State().echo;
}

}  // namespace eng
