/*
 * Computes the local time as an anchor plus the engine time run since that anchor. Follow and Set
 * both renew the anchor, and the first Set installs the provider behind DateTime::Now.
 */
#include "diagnostics/driver/driver_clock.h"

#include "engine/core/clock.h"

namespace {

int64_t DateTicksOf(int64_t clockTicks) {
    // In two parts, so a long run cannot overflow the product.
    int64_t whole = clockTicks / eng::Clock::kTicksPerSecond, rest = clockTicks % eng::Clock::kTicksPerSecond;
    return whole * eng::TimeSpan::kTicksPerSecond + rest * eng::TimeSpan::kTicksPerSecond / eng::Clock::kTicksPerSecond;
}

}  // namespace

const eng::DateTime DriverClock::kFirst(1970, 1, 1, 0, 0, 0, 0, eng::DateTimeKind::Local);
const eng::DateTime DriverClock::kLast(9999, 12, 31, 23, 59, 59, 0, eng::DateTimeKind::Local);

eng::DateTime DriverClock::State::Read() {
    if (std::this_thread::get_id() == owner && clock) last = anchor + DateTicksOf(clock->unscaledTime - clockAnchor);
    return eng::DateTime(last, eng::DateTimeKind::Local);
}

DriverClock::~DriverClock() {
    if (installed_) eng::DateTime::SetNowProvider(nullptr);
}

void DriverClock::Follow(const eng::Clock* clock) {
    State& s = *state_;
    // Read first, while the old clock is still attached, so the time it has run is kept when the
    // clock changes.
    s.anchor = s.Read().Ticks();
    s.clock = clock;
    s.clockAnchor = clock ? clock->unscaledTime : 0;
}

void DriverClock::Set(eng::DateTime local) {
    State& s = *state_;
    // Without a clock Read returns last unchanged, so it must be set together with the anchor.
    s.anchor = s.last = local.Ticks();
    s.clockAnchor = s.clock ? s.clock->unscaledTime : 0;
    if (installed_) return;
    installed_ = true;
    // The provider shares ownership of the state, so it does not depend on the DriverClock's
    // lifetime.
    eng::DateTime::SetNowProvider([state = state_] { return state->Read(); });
}

void DriverClock::Advance(eng::TimeSpan span) { Set(eng::DateTime::Now() + span); }
