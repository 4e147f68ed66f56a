#pragma once
// The headless driver: the game on the headless backend, steered by JSON commands, one command
// object per line in and one answer object per line out. docs/driver.md has the protocol.
// Usable in-process too: tests feed Handle() and read the answers.
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "diagnostics/driver/driver_clock.h"
#include "diagnostics/driver/driver_session.h"
#include "engine/core/math.h"

namespace eng {
struct DrawList;
}
class DriverArgs;

class Driver {
public:
    // Writes the frame to a PNG; returns an error message, empty on success.
    using Screenshotter = std::function<std::string(const eng::DrawList& frame, eng::Vector2 size, const std::string& file)>;

    static constexpr double kMaxStepSeconds = 3600;
    static constexpr size_t kMaxLineBytes = 1u << 20;
    static constexpr int kMaxJsonDepth = 32;
    static constexpr size_t kMaxLogEntries = 200;
    static constexpr double kMaxClockAdvanceSeconds = 366 * 86400.0;
    static constexpr int kMaxSwipeSteps = 600;

    Driver();
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // One command line in, one answer line out (no newline). Never throws.
    std::string HandleLine(std::string_view line);
    // Answers keep their keys in the order written, "ok" first.
    nlohmann::ordered_json Handle(const nlohmann::json& command);
    // Answers every line of `in` until it ends, then ends the run (its quit hooks run); lines
    // longer than kMaxLineBytes are refused whole.
    void Serve(std::istream& in, std::ostream& out);

    void SetScreenshotter(Screenshotter shooter) { screenshotter_ = std::move(shooter); }
    DriverSession* session() { return session_.get(); }

private:
    using Command = nlohmann::ordered_json (Driver::*)(const DriverArgs&);
    static Command Find(const std::string& name);
    DriverSession& Session();
    // The running game ends as on a device: its quit hooks run before its engine goes.
    void EndSession();

    nlohmann::ordered_json New(const DriverArgs& args);
    nlohmann::ordered_json Step(const DriverArgs& args);
    nlohmann::ordered_json Play(const DriverArgs& args);
    nlohmann::ordered_json Key(const DriverArgs& args);
    nlohmann::ordered_json Press(const DriverArgs& args);
    nlohmann::ordered_json Move(const DriverArgs& args);
    nlohmann::ordered_json Release(const DriverArgs& args);
    nlohmann::ordered_json Drag(const DriverArgs& args);
    nlohmann::ordered_json Tap(const DriverArgs& args);
    nlohmann::ordered_json Swipe(const DriverArgs& args);
    nlohmann::ordered_json WallClock(const DriverArgs& args);
    nlohmann::ordered_json State(const DriverArgs& args);
    nlohmann::ordered_json Screenshot(const DriverArgs& args);
    nlohmann::ordered_json Hint(const DriverArgs& args);
    nlohmann::ordered_json Buttons(const DriverArgs& args);

    // The screen point of a command's "cell", "world" or "screen" field.
    eng::Vector2 PointerTarget(const DriverArgs& args);
    static bool HasPointerTarget(const DriverArgs& args);
    // A field's [x, y] in screen pixels; a DriverError when it is off the screen.
    eng::Vector2 ScreenPoint(const DriverArgs& args, const char* field);
    eng::Vector2 OnScreen(eng::Vector2 at, const std::string& what);
    static int FramesAfter(const DriverArgs& args, int fallback);
    // Steps a frame at a time until done(); a DriverError naming `what` once maxSeconds pass.
    void WaitFor(const std::function<bool()>& done, double maxSeconds, const char* what);
    void OnLog(int type, const std::string& code, const std::string& text);
    nlohmann::ordered_json TakeLog();

    DriverClock clock_;  // outlives the sessions: a set clock runs on across "new"
    std::unique_ptr<DriverSession> session_;
    Screenshotter screenshotter_;
    bool pressed_ = false;
    int logListener_ = 0;
    std::mutex logMutex_;  // the ad network logs from its worker thread
    std::deque<nlohmann::ordered_json> log_;
};
