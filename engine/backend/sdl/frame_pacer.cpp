#include "engine/backend/sdl/frame_pacer.h"

namespace eng {

void FramePacer::SetRate(int framesPerSecond) { period_ = 1.0 / (framesPerSecond > 0 ? framesPerSecond : 60); }

double FramePacer::WaitAfterFrame(double now, bool busy) {
    if (!busy) {
        scheduled_ = false;
        return kIdleTick;
    }
    // A frame that ran late starts the schedule again from now rather than catching up in a burst.
    next_ = scheduled_ ? next_ + period_ : now + period_;
    scheduled_ = true;
    if (next_ < now) next_ = now;
    return next_ - now;
}

}  // namespace eng
