#pragma once
// When the window's next frame starts. While something on screen changes, frames follow a fixed
// schedule at the target rate, measured by the clock: a vsync flag is not trusted, since some
// drivers (the dummy one, virtual displays) report it and do not wait. While nothing changes
// the loop waits for input, ticking now and then so timers and polling hooks still run.
namespace eng {

class FramePacer {
public:
    // Longest wait between two frames on an idle screen.
    static constexpr double kIdleTick = 0.05;

    void SetRate(int framesPerSecond);
    double period() const { return period_; }
    // Seconds to wait after a frame that ended at now; busy frames keep to the schedule.
    double WaitAfterFrame(double now, bool busy);

private:
    double period_ = 1.0 / 60;
    double next_ = 0;  // earliest start of the next frame
    bool scheduled_ = false;
};

}  // namespace eng
