// The commands that start a run, advance its time, start a level and press keys.
#include <cmath>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "diagnostics/driver/driver.h"
#include "diagnostics/driver/driver_args.h"
#include "diagnostics/driver/driver_error.h"
#include "diagnostics/driver/level_start.h"
#include "engine/input/key_code.h"
#include "engine/platform/date_time.h"
#include "diagnostics/driver/state_sections.h"
#include "level/level_manager.h"

using json = nlohmann::ordered_json;

namespace {

// The boot scene holds the home load back for at most this long; the load overlay adds a second.
constexpr double kMaxLevelStartSeconds = 30;
constexpr long long kMaxLevel = 1'000'000;

// Names are case-sensitive, so "escape" and "a" give no key.
std::optional<eng::KeyCode> ParseKey(std::string_view name) {
    if (name == "Escape") return eng::KeyCode::Escape;
    if (name == "Space") return eng::KeyCode::Space;
    if (name == "Return") return eng::KeyCode::Return;
    if (name == "Backspace") return eng::KeyCode::Backspace;
    // The character code is used directly as the enum value, so "A" becomes the KeyCode with value
    // 65.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<eng::KeyCode>(name[0]);
    return std::nullopt;
}

// Only the save files' own form: a time that prints back as the same text.
eng::DateTime ParseClockText(const std::string& text) {
    // Parsing alone is not enough: a text that parses but prints back differently, for instance
    // with a leading zero left out, is refused too.
    std::optional<eng::DateTime> parsed = eng::DateTime::TryParse(text);
    if (!parsed || parsed->ToString() != text)
        throw DriverError(fmt::format("\"set\" must be a date-time \"MM/dd/yyyy HH:mm:ss\", not \"{}\"", text));
    // The ticks stay the same and only the kind changes, so the digits in the text are taken as
    // local time without any shift.
    eng::DateTime local(parsed->Ticks(), eng::DateTimeKind::Local);
    if (local < DriverClock::kFirst)
        throw DriverError(fmt::format("\"set\" must not be before {}", DriverClock::kFirst.ToString()));
    return local;
}

}  // namespace

// The arguments are read before the old session ends, so a bad one leaves the current run alive.
// Leaving out "seed" means seed 0, which makes such runs start from the same random state.
json Driver::New(const DriverArgs& args) {
    std::string dataDir = args.Path("data_dir");
    unsigned long long seed = args.Has("seed") ? args.Seed("seed") : 0;
    EndSession();  // one engine at a time
    pressed_ = false;
    TakeLog();  // what the last run logged is not this run's
    session_ = std::make_unique<DriverSession>(dataDir, seed);
    // This address points into the engine owned by session_, so it has to be given again for every
    // new session and is valid only as long as that session.
    clock_.Follow(&session_->engine().clock);
    return {{"scene", driver_state::Scene(session_->engine())}, {"seed", seed}};
}

// Time is counted at 60 frames a second and "frames" wins if both fields are given. Seconds are
// rounded to the nearest frame: 0.5 becomes 30 frames, 0.01 becomes 1 and 0.008 becomes 0.
json Driver::Step(const DriverArgs& args) {
    DriverSession& s = Session();
    int frames = 0;
    if (args.Has("frames"))
        frames = static_cast<int>(args.Int("frames", 0, static_cast<long long>(kMaxStepSeconds * 60)));
    else
        frames = static_cast<int>(std::llround(args.Number("seconds", 0, kMaxStepSeconds) * 60));
    s.Step(frames);
    return {{"frames", frames}, {"time", s.time()}};
}

json Driver::Play(const DriverArgs& args) {
    int level = static_cast<int>(args.Int("level", 1, kMaxLevel));
    DriverSession& s = Session();
    // The wait for the home screen comes first, because the level start needs an idle scene loader
    // and the boot scene gone.
    WaitFor(LevelStart::HomeReady, kMaxLevelStartSeconds, "reaching the home screen");
    // Taken after the home wait, so "seconds" in the answer covers the level start alone.
    double from = s.time();
    // Begin runs once, writing the profile and starting the load; the test it returns is what the
    // wait checks. The level data in the answer is read only after that test has passed.
    WaitFor(LevelStart::Begin(level), kMaxLevelStartSeconds, "the level start");
    return {{"level", level},
            {"levelID", LevelManager::Instance()->currentlevelData.levelID},
            {"scene", driver_state::Scene(s.engine())},
            {"mode", driver_state::Mode()},
            {"seconds", s.time() - from}};
}

json Driver::WallClock(const DriverArgs& args) {
    Session();
    bool set = args.Has("set"), advance = args.Has("advance");
    // Equal flags mean that both fields or neither were given.
    if (set == advance) throw DriverError("give exactly one of \"set\" and \"advance\"");
    if (set) {
        clock_.Set(ParseClockText(args.String("set")));
    } else {
        eng::TimeSpan by = eng::TimeSpan::FromSeconds(args.Number("advance", 0, kMaxClockAdvanceSeconds));
        // The step is compared with the time left rather than added first, so no date beyond kLast
        // is ever formed. A step that lands exactly on kLast is allowed.
        if (DriverClock::kLast - eng::DateTime::Now() < by)
            throw DriverError(fmt::format("\"advance\" would pass {}", DriverClock::kLast.ToString()));
        clock_.Advance(by);
    }
    return {{"now", eng::DateTime::Now().ToString()}};
}

json Driver::Key(const DriverArgs& args) {
    std::string name = args.String("key");
    std::optional<eng::KeyCode> key = ParseKey(name);
    if (!key) throw DriverError(fmt::format("unknown key \"{}\" (Escape, Space, Return, Backspace, A-Z)", name));
    int frames = FramesAfter(args, 2);  // the key is down one frame and up the next
    DriverSession& s = Session();
    s.host().KeyPress(*key);
    s.Step(frames);
    return {{"key", name}};
}
