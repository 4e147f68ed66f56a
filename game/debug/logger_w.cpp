/*
 * Creates the shared logger under a lock at first use and passes messages on while it is open.
 */
#include "debug/logger_w.h"

#include "engine/core/debug.h"

LoggerW& LoggerW::Instance() {
    std::lock_guard lock(mutex_);
    if (!instance_) instance_ = std::make_unique<LoggerW>();
    return *instance_;
}

void LoggerW::Reset() {
    std::lock_guard lock(mutex_);
    instance_.reset();
}

void LoggerW::Log(std::string_view message) const {
    if (open) eng::Debug::Log(message);
}
