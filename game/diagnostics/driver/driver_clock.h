#pragma once
// The wall clock as the driver sets it. Until the first Set or Advance the system clock runs; from
// then on DateTime::Now reads a local time that stands still except for advances and the virtual
// time of the frames stepped, so lives and timers count down while a script steps.
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "engine/platform/date_time.h"

namespace eng {
struct Clock;
}

class DriverClock {
public:
    // The range a set or advanced clock may show.
    static const eng::DateTime kFirst;
    static const eng::DateTime kLast;

    DriverClock() = default;
    ~DriverClock();  // gives the process its system clock back
    DriverClock(const DriverClock&) = delete;
    DriverClock& operator=(const DriverClock&) = delete;

    // Moves on with this engine clock's unscaled time from now; null holds the time where it is.
    void Follow(const eng::Clock* clock);
    void Set(eng::DateTime local);
    void Advance(eng::TimeSpan span);

private:
    // Shared with the installed provider. Only the driver's thread reads the engine clock; another
    // thread asking for the time gets the value last read.
    struct State {
        std::thread::id owner = std::this_thread::get_id();
        const eng::Clock* clock = nullptr;
        int64_t anchor = 0;       // local date-time ticks at clockAnchor
        int64_t clockAnchor = 0;  // the engine clock's unscaled ticks at anchor
        std::atomic<int64_t> last{0};
        eng::DateTime Read();
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
    bool installed_ = false;
};
