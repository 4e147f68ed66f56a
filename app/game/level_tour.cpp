/*
 * Plays a list of levels unattended by feeding pointer events into the engine's input queue.
 * Install creates one object that outlives scene changes; its Update waits for the home, starts a
 * level, plays moves until the level's time is up, then starts the next or quits. A move is chosen
 * once from a snapshot of the board and then replayed as a drag, one event per update.
 */
#include "level_tour.h"

#include <cstdlib>
#include <sstream>

#include "board/ball_manager.h"
#include "diagnostics/autoplay/board_snapshot.h"
#include "diagnostics/autoplay/move_chooser.h"
#include "diagnostics/driver/board_locator.h"
#include "diagnostics/driver/driver_error.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "home/main.h"
#include "level/game_manager.h"
#include "level/level_launcher.h"
#include "profile/user_data.h"
#include "runtime/global.h"

namespace {

constexpr double kMoveEvery = 0.5;

// Entries that don't parse to a positive number are dropped: "2,x,0,4" gives 2 and 4.
std::vector<int> ParseLevels(const std::string& list) {
    std::vector<int> out;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        if (int n = std::atoi(item.c_str()); n > 0) out.push_back(n);
    return out;
}

std::string OptionValue(const std::vector<std::string>& args, const std::string& name) {
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name) return args[i + 1];
    return {};
}

bool InHome() {
    Main* home = Global::Object::main.get();
    return eng::SceneManager::GetActiveScene().name == "Main" && home && home->started();
}

}  // namespace

void LevelTour::Install(const std::vector<std::string>& args) {
    std::vector<int> levels = ParseLevels(OptionValue(args, "--tour"));
    if (levels.empty()) return;
    // Keeps a first run on the home, where the tour has to begin, instead of going on to level 1.
    eng::Prefs::SetInt(Main::FIRST_ENTER_KEY, 1);
    auto* go = eng::GameObject::Create("LevelTour");
    eng::DontDestroyOnLoad(go);
    auto* tour = go->AddComponent<LevelTour>();
    tour->levels = std::move(levels);
    if (std::string s = OptionValue(args, "--tour-seconds"); !s.empty()) tour->secondsPerLevel = std::atof(s.c_str());
}

void LevelTour::Update() {
    double now = eng::Time::realtimeSinceStartup();
    bool inLevel = eng::SceneManager::GetActiveScene().name == LevelLauncher::LEVEL_SCENE;
    // A negative start time means no level has been launched yet.
    if (levelStart_ < 0) {
        if (InHome()) StartNext();
        return;
    }
    // Counted in real time from the launch, so the entrance uses up part of a level's share.
    if (now - levelStart_ >= secondsPerLevel) {
        if (next_ >= levels.size()) {
            eng::Application::Quit();
            return;
        }
        StartNext();
        return;
    }
    // StartNext has already moved next_ on, so the level being played is the one before it.
    if (inLevel) PlayMoves(levels[next_ - 1]);
}

// Without user data it changes nothing, and Update tries again on its next call.
void LevelTour::StartNext() {
    UserData* user = Global::Config::userdata.get();
    if (!user) return;
    user->curLevel = levels[next_++];
    if (user->live <= 0) user->live = 1;
    drag_.clear();
    LevelLauncher::StartLevel();
    levelStart_ = eng::Time::realtimeSinceStartup();
    nextMove_ = levelStart_ + 3;  // the level's entrance first
}

void LevelTour::PlayMoves(int level) {
    if (!drag_.empty()) {
        StepDrag();
        return;
    }
    double now = eng::Time::realtimeSinceStartup();
    GameManager* gm = GameManager::Instance();
    if (now < nextMove_ || !gm || !gm->player || !gm->canChooseBall || gm->isGameOver) return;
    // Set before the choice, so a turn that finds no move or no board also waits half a second.
    nextMove_ = now + kMoveEvery;
    // On a slow machine the level's entrance can outlast the first wait: no board shows yet, and
    // the move is chosen again at the next turn.
    try {
        std::optional<ChosenMove> move = MoveChooser::Choose(BoardSnapshot::Read(BoardLocator::Board(), *gm->player, level));
        if (!move) return;
        std::vector<eng::Vector2> points;
        for (auto cell : move->cells) points.push_back(BoardLocator::WorldToScreen(BoardLocator::CellWorld(cell)));
        // Filled only once all cells are converted; an exception on the way leaves no partial
        // drag.
        drag_ = std::move(points);
    } catch (const DriverError&) {
        return;
    }
    dragStep_ = 0;
}

// One point a frame: down on the first, moves through the rest, up on the last.
void LevelTour::StepDrag() {
    using eng::InputEvent;
    auto& input = eng::Engine::Get().input;
    // Needs a non-empty drag_. The release takes an update of its own and reuses the last point:
    // three points give down, move, move, up.
    eng::Vector2 p = drag_[std::min(dragStep_, drag_.size() - 1)];
    if (dragStep_ == 0)
        input.Push({InputEvent::Type::PointerDown, p, eng::KeyCode::None});
    else if (dragStep_ < drag_.size())
        input.Push({InputEvent::Type::PointerMove, p, eng::KeyCode::None});
    else {
        input.Push({InputEvent::Type::PointerUp, p, eng::KeyCode::None});
        drag_.clear();
        return;
    }
    ++dragStep_;
}
