// "state" gathers every reader's piece; "screenshot" hands the last frame to the drawing backend.
#include "diagnostics/driver/driver.h"
#include "diagnostics/driver/driver_args.h"
#include "diagnostics/driver/driver_error.h"
#include "diagnostics/driver/state_sections.h"

using json = nlohmann::ordered_json;

// Reading the state also consumes part of it: the log is taken, the played sounds are cleared and
// the haptic baseline moves up to the current count. With a baseline of 3 and a count of 5 the
// answer is 2, and an immediate second "state" gives 0.
json Driver::State(const DriverArgs&) {
    DriverSession& s = Session();
    eng::Engine& engine = s.engine();
    // Braced lists are evaluated from left to right, so the log is taken last and includes
    // anything the readers before it wrote.
    return {
        {"scene", driver_state::Scene(engine)},
        {"time", s.time()},
        {"quit", engine.quitRequested},
        {"mode", driver_state::Mode()},
        {"board", driver_state::Board()},
        {"ice", driver_state::Ice()},
        {"water", driver_state::Water()},
        {"connect", driver_state::Connect()},
        {"player", driver_state::Player()},
        {"game", driver_state::Game()},
        {"profile", driver_state::Profile()},
        {"panels", driver_state::Panels(engine)},
        {"labels", driver_state::Labels()},
        {"home", driver_state::Home()},
        {"room", driver_state::Room()},
        {"shop", driver_state::Shop()},
        {"tasks", driver_state::Tasks()},
        {"sounds", driver_state::Sounds(engine)},
        {"haptics", driver_state::Haptics(s.hapticBaseline)},
        {"log", TakeLog()},
    };
}

// Draws nothing new: it passes on the device's last submitted list, so the picture shows the
// latest stepped frame.
json Driver::Screenshot(const DriverArgs& args) {
    std::string file = args.Path("file");
    DriverSession& s = Session();
    if (!screenshotter_) throw DriverError("screenshots need the SDL build");
    if (s.host().device().framesSubmitted() == 0) throw DriverError("nothing drawn yet: step first");
    // An empty string means success; any other text is thrown as the command's error.
    std::string error = screenshotter_(s.host().device().lastList(), s.engine().screenSize, file);
    if (!error.empty()) throw DriverError(error);
    return {{"file", file}};
}
