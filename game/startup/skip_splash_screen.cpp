#include "startup/skip_splash_screen.h"

#include <future>
#include <mutex>

namespace {
std::mutex gTaskMutex;
std::future<void> gTask;  // kept so the task is joined, never left running at exit
}  // namespace

void SkipSplashScreen::Skip() {
    std::lock_guard lock(gTaskMutex);
    if (gTask.valid()) return;
    gTask = std::async(std::launch::async, [] { stopped_.store(true); });
}

void SkipSplashScreen::Wait() {
    std::lock_guard lock(gTaskMutex);
    if (gTask.valid()) gTask.wait();
}

void SkipSplashScreen::Reset() {
    std::lock_guard lock(gTaskMutex);
    if (gTask.valid()) gTask.wait();
    gTask = {};
    stopped_ = false;
}
