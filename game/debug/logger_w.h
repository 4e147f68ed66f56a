#pragma once
// A switchable log line: passes messages to the engine's log while open (open at creation).
#include <memory>
#include <mutex>
#include <string_view>

class LoggerW {
public:
    bool open = true;

    // Created on first use; the lock guards only the creation.
    static LoggerW& Instance();
    // Drops the shared instance, so the next use starts open again.
    static void Reset();

    void Log(std::string_view message) const;
    void Open() { open = true; }
    void Close() { open = false; }

private:
    static inline std::mutex mutex_;
    static inline std::unique_ptr<LoggerW> instance_;
};
