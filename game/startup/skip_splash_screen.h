#pragma once
// Stops the engine's own start-up splash from a worker task. The game never calls it; the
// program's start-up may, before the first frame. Our engine draws no splash of its own, so the
// task only records that the splash was told to stop.
#include <atomic>

class SkipSplashScreen {
public:
    static void Skip();
    // Waits for the task started by Skip (no wait when none runs).
    static void Wait();
    static bool stopped() { return stopped_.load(); }
    // Waits for the task, then forgets it and the stop.
    static void Reset();

private:
    static inline std::atomic<bool> stopped_{false};
};
