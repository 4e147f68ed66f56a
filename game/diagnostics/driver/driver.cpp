/*
 * Runs JSON commands against the current game session and turns each outcome into a JSON answer.
 * Serve splits the input into lines, HandleLine parses and prints, and Handle finds the method by
 * name and turns exceptions into failure answers, so a command method can simply throw. Log
 * messages arrive separately through a listener and wait in log_ until TakeLog empties it.
 */
#include "diagnostics/driver/driver.h"

#include <istream>
#include <ostream>
#include <unordered_map>

#include <fmt/format.h>

#include "diagnostics/driver/driver_args.h"
#include "diagnostics/driver/driver_error.h"
#include "engine/core/debug.h"
#include "engine/platform/json_mapper.h"

using json = nlohmann::ordered_json;

namespace {

json Failure(const std::string& message) { return {{"ok", false}, {"error", message}}; }

}  // namespace

Driver::Driver() {
    logListener_ = eng::Debug::AddListener(
        [this](const eng::LogMessage& m) { OnLog(static_cast<int>(m.type), m.code, m.text); });
}

Driver::~Driver() {
    EndSession();
    // The listener captures this, so it has to go before the members it writes to are destroyed.
    eng::Debug::RemoveListener(logListener_);
}

// May run again with no session, as when the destructor follows Serve; the second call changes
// nothing.
void Driver::EndSession() {
    clock_.Follow(nullptr);  // the engine's clock goes with the session; a set clock holds still
    session_.reset();
}

// Gives null for an unknown name, which Handle reports. A new command needs a row in this table to
// be reachable.
Driver::Command Driver::Find(const std::string& name) {
    static const std::unordered_map<std::string, Command> commands = {
        {"new", &Driver::New},         {"step", &Driver::Step},       {"play", &Driver::Play},
        {"key", &Driver::Key},         {"press", &Driver::Press},     {"move", &Driver::Move},
        {"release", &Driver::Release}, {"drag", &Driver::Drag},       {"tap", &Driver::Tap},
        {"swipe", &Driver::Swipe},     {"clock", &Driver::WallClock}, {"state", &Driver::State},
        {"screenshot", &Driver::Screenshot}, {"hint", &Driver::Hint}, {"buttons", &Driver::Buttons},
    };
    auto it = commands.find(name);
    return it == commands.end() ? nullptr : it->second;
}

DriverSession& Driver::Session() {
    if (!session_) throw DriverError("no game is running: send {\"cmd\":\"new\",...} first");
    return *session_;
}

json Driver::Handle(const nlohmann::json& command) {
    try {
        if (!command.is_object()) throw DriverError("a command must be a JSON object");
        auto cmd = command.find("cmd");
        if (cmd == command.end() || !cmd->is_string()) throw DriverError("missing string field \"cmd\"");
        Command run = Find(cmd->get<std::string>());
        if (!run) throw DriverError(fmt::format("unknown cmd \"{}\"", cmd->get<std::string>()));
        json answer = {{"ok", true}};
        // Update adds the command's fields after "ok"; a command returning its own "ok" would
        // overwrite the one set here.
        answer.update((this->*run)(DriverArgs(command)));
        return answer;
    } catch (const DriverError& e) {
        return Failure(e.what());
    } catch (const std::exception& e) {
        // The game threw; the run may be inconsistent, but the caller decides whether to go on.
        return Failure(fmt::format("internal error: {}", e.what()));
    }
}

std::string Driver::HandleLine(std::string_view line) {
    std::vector<std::string> errors;
    std::optional<nlohmann::json> command = eng::JsonMapper::Parse(line, &errors, kMaxJsonDepth);
    json answer = command ? Handle(*command) : Failure(errors.empty() ? "not valid JSON" : errors.front());
    // Replace, not throw, on bad UTF-8 echoed back from a command.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

void Driver::Serve(std::istream& in, std::ostream& out) {
    std::string line;
    bool tooLong = false;
    auto answer = [&] {
        // Accepts CRLF input. The carriage return still counts towards the length limit, since it
        // is removed only here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (tooLong)
            out << Failure(fmt::format("command line longer than {} bytes", kMaxLineBytes)).dump() << '\n';
        else if (line.find_first_not_of(" \t") != std::string::npos)
            out << HandleLine(line) << '\n';
        out.flush();  // the caller waits for each answer before the next command
        line.clear();
        tooLong = false;
    };
    // The character is kept as an int so that a 0xFF byte is not mistaken for the end of input.
    for (int ch; (ch = in.get()) != std::char_traits<char>::eof();) {
        if (ch == '\n') {
            answer();
        } else if (line.size() < kMaxLineBytes) {
            line.push_back(static_cast<char>(ch));
        } else {
            // The rest of the line is read and dropped up to its newline, so memory stays bounded
            // and the tail is not run as a command.
            tooLong = true;
        }
    }
    // A last line without a newline still gets its answer.
    if (!line.empty() || tooLong) answer();
    EndSession();
}

// Tests done() before stepping, so a condition that already holds costs no frame. Time is counted
// as 60 frames to the second: 2 s allows 120 steps. A quit request ends the wait with the same
// error.
void Driver::WaitFor(const std::function<bool()>& done, double maxSeconds, const char* what) {
    DriverSession& s = Session();
    for (int frame = 0; !done(); ++frame) {
        if (frame >= static_cast<int>(maxSeconds * 60) || s.engine().quitRequested)
            throw DriverError(fmt::format("{} did not happen within {} s", what, maxSeconds));
        s.Step(1);
    }
}

// The fallback is used as given; only a "frames" field is held to 0 to 600.
int Driver::FramesAfter(const DriverArgs& args, int fallback) {
    return static_cast<int>(args.OptionalInt("frames", 0, 600).value_or(fallback));
}

void Driver::OnLog(int type, const std::string& code, const std::string& text) {
    if (type == static_cast<int>(eng::LogType::Log)) return;
    std::lock_guard lock(logMutex_);
    // Drops the oldest entry, so the latest messages survive when nobody collects them.
    if (log_.size() >= kMaxLogEntries) log_.pop_front();
    log_.push_back({{"level", type == static_cast<int>(eng::LogType::Error) ? "error" : "warning"},
                    {"code", code},
                    {"text", text}});
}

json Driver::TakeLog() {
    // Held across both the copy and the clear, so an entry logged by another thread in between is
    // not lost.
    std::lock_guard lock(logMutex_);
    json out = json::array();
    for (json& entry : log_) out.push_back(std::move(entry));
    log_.clear();
    return out;
}
