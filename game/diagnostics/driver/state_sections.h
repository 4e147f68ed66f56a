#pragma once
// The pieces of the driver's "state" answer, one small reader each. A reader whose part of the
// game is not running gives null.
#include <nlohmann/json.hpp>

namespace eng {
class Engine;
}

namespace driver_state {

nlohmann::ordered_json Scene(eng::Engine& engine);
nlohmann::ordered_json Mode();
nlohmann::ordered_json Board();
nlohmann::ordered_json Ice();
nlohmann::ordered_json Water();
nlohmann::ordered_json Connect();
nlohmann::ordered_json Player();
nlohmann::ordered_json Game();
nlohmann::ordered_json Profile();
nlohmann::ordered_json Panels(eng::Engine& engine);
nlohmann::ordered_json Labels();
// The home scene's strip, bars and home page; null while no home scene is running.
nlohmann::ordered_json Home();
// The room table, its pieces' looks and the decoration screens; null while there is no room table.
nlohmann::ordered_json Room();
// The shop page's daily pack and the piggy bank; null while no shop page is built.
nlohmann::ordered_json Shop();
// The task week (null without a profile; "tasks" null until the game has read the list).
nlohmann::ordered_json Tasks();
// Names played since the last call; the record is emptied.
nlohmann::ordered_json Sounds(eng::Engine& engine);
// Taps since the baseline, which moves up to now.
nlohmann::ordered_json Haptics(int& baseline);

}  // namespace driver_state
