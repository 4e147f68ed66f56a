/*
 * Plays one level attempt without a person, by sending commands to a driver and stepping its
 * session's frames. Play sets up an emptied data directory and a new session, starts the level and
 * hands over to the loop for its mode. In PlayEliminate, WaitForTurn steps until a move is
 * possible or the attempt is decided, MoveOnce drags one chain, and Finish records how it ended.
 * Game time comes from the session's clock, and exceptions thrown while playing end up in the
 * result as "error".
 */
#include "diagnostics/autoplay/autoplayer.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "board/ball_manager.h"
#include "diagnostics/autoplay/move_chooser.h"
#include "diagnostics/driver/board_locator.h"
#include "diagnostics/driver/driver.h"
#include "diagnostics/driver/object_finder.h"
#include "diagnostics/driver/state_sections.h"
#include "engine/render/render_system.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "level_ui/battle_main.h"
#include "level_ui/guide_panel.h"
#include "runtime/global.h"

namespace {

// A change between two polls is noticed up to three frames late.
constexpr int kPollFrames = 3;

// Throws instead of returning null, so callers need no test; Play records the exception as an
// error.
GameManager& Game() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->player) throw std::runtime_error("no game flow running");
    return *gm;
}

}  // namespace

Autoplayer::Autoplayer(std::string dataDir) : Autoplayer(std::move(dataDir), Options{}) {}

Autoplayer::Autoplayer(std::string dataDir, Options options)
    : dataDir_(std::move(dataDir)), options_(options), driver_(std::make_unique<Driver>()) {}

// Defined here, where driver.h is included, because Driver must be a complete type when driver_ is
// destroyed.
Autoplayer::~Autoplayer() = default;

void Autoplayer::Command(const nlohmann::json& command) {
    auto answer = driver_->Handle(command);
    // An answer without "ok" counts as a refusal too.
    if (!answer.value("ok", false)) throw std::runtime_error(answer.value("error", std::string("refused")));
}

void Autoplayer::StepFrames(int frames) { driver_->session()->Step(frames); }

double Autoplayer::Now() { return driver_->session()->time(); }

bool Autoplayer::PanelShowing(std::string* name) {
    auto panels = driver_state::Panels(driver_->session()->engine());
    // The name is written only when a panel shows, and it is the first one listed.
    if (panels.empty()) return false;
    if (name) *name = panels.front().get<std::string>();
    return true;
}

std::vector<std::string> Autoplayer::OpenGoals() {
    const Player& p = *Game().player;
    std::pair<const char*, int> goals[] = {{"red", p.currentRedBall},     {"orange", p.currentOrangeBall},
                                           {"green", p.currentGreenBall}, {"purple", p.currentPurpleBall},
                                           {"blue", p.currentBlueBall},   {"any", p.currentAnyBall},
                                           {"pearl", p.pearl},            {"water", p.water},
                                           {"ice", p.ice},
                                           {"redLine", p.currentRedLine},       {"orangeLine", p.currentOrangeLine},
                                           {"greenLine", p.currentGreenLine},   {"purpleLine", p.currentPurpleLine},
                                           {"blueLine", p.currentBlueLine},     {"pinkLine", p.currentPinkLine}};
    std::vector<std::string> open;
    // These names go into the result's causes as they stand; a goal at zero or below is done.
    for (auto [name, left] : goals)
        if (left > 0) open.emplace_back(name);
    return open;
}

// Steps until the board takes a move or the attempt is decided. Panels and running moves are
// waited out; only time with input locked and nothing of the kind running counts as a lock.
Autoplayer::Wait Autoplayer::WaitForTurn(AttemptResult& result) {
    // A panelSince of -1 means that no panel showed at the last poll.
    double lockedSince = Now(), panelSince = -1;
    for (;;) {
        GameManager& gm = Game();
        // The win is tested first, so that a win with the last move is not taken for running out
        // of moves.
        if (gm.isGameOver && gm.player->isFinished()) return Wait::Won;
        if (gm.player->currentMove <= 0 && !gm.player->isFinished() && !gm.canChooseBall) return Wait::OutOfMoves;
        std::string panel;
        bool showing = PanelShowing(&panel);
        double now = Now();
        // Covers the whole attempt, so it is tested ahead of the panel and lock limits and ends
        // even a wait that keeps restarting those.
        if (now - startTime_ > options_.maxGameSeconds) return Wait::Timeout;
        if (showing) {
            if (panel == "GuidePanel") TapGuide();
            // Set only at the first poll with a panel. One panel replacing another between polls
            // does not restart the wait, and the detail names the one showing at the end.
            if (panelSince < 0) panelSince = now;
            if (now - panelSince > options_.panelSeconds) {
                result.detail = "panel " + panel + " left waiting";
                return Wait::StuckPanel;
            }
            // Pushes the start of the lock forward, so time under a panel never counts as locked:
            // after a long panel, input still gets the full lockSeconds to open.
            lockedSince = now;
        } else {
            panelSince = -1;
            if (gm.canChooseBall && !gm.isGameOver) return Wait::Ready;
            if (now - lockedSince > options_.lockSeconds) return Wait::SoftLock;
        }
        StepFrames(kPollFrames);
    }
}

// The one-time guide of the very first level waits for its play button, as a person would press.
// Taps while it still pops in are swallowed by the mask; the next poll taps again.
void Autoplayer::TapGuide() {
    BattleMain* bm = Global::Object::battleMain.get();
    GuidePanel* guide = bm ? bm->guidePanel.get() : nullptr;
    eng::Button* play = guide ? guide->btnPlay.get() : nullptr;
    // The guide may exist while its button is hidden; there is nothing to tap then.
    if (!play || !play->gameObject->activeInHierarchy()) return;
    driver_->Handle({{"cmd", "tap"}, {"object", ObjectFinder::PathOf(play->gameObject)}});
}

// A chain that does nothing (input swallowed) is retried a few times before the attempt is given up.
bool Autoplayer::MoveOnce(AttemptResult& result) {
    BoardSnapshot board = BoardSnapshot::Read(BoardLocator::Board(), *Game().player, result.level);
    if (!MoveChooser::HasChain(board)) {
        // A reshuffle may still be on its way in.
        StepFrames(60);
        // Read again because the board may have changed during those frames. A board without a
        // chain counts as a soft lock only if it also accepts input.
        board = BoardSnapshot::Read(BoardLocator::Board(), *Game().player, result.level);
        if (!MoveChooser::HasChain(board) && Game().canChooseBall) {
            result.causes = {"softlock_no_chain"};
            return false;
        }
    }
    // Moves paid for are played with full attention, the casual player's too.
    const bool careful = !casual_ || result.continued;
    // casual_ is filled only for a casual player; careful is true without one, so the empty
    // optional is not dereferenced.
    std::optional<ChosenMove> move = careful ? MoveChooser::Choose(board) : casual_->Choose(board);
    if (!move) {
        result.causes = {"no_allowed_chain"};
        return false;
    }
    // Taken before the drag, to tell afterwards whether the game accepted it.
    int before = Game().player->currentMove;
    nlohmann::json cells = nlohmann::json::array();
    for (auto [r, c] : move->cells) cells.push_back({r, c});
    Command({{"cmd", "drag"}, {"cells", cells}, {"frames", options_.dragFrames}});
    StepFrames(2);
    GameManager& gm = Game();
    // Any one of these signs is enough: a move was spent, input closed while the move runs, or the
    // game ended.
    if (gm.player->currentMove < before || !gm.canChooseBall || gm.isGameOver) {
        ++result.moves;
        ignored_ = 0;
        return true;
    }
    // Returning true lets the loop try again. With three allowed, two ignored drags in a row are
    // retried and the third ends the attempt; an accepted move sets the count back to zero.
    if (++ignored_ < options_.ignoredMovesAllowed) return true;
    result.causes = {"move_ignored"};
    return false;
}

void Autoplayer::PlayEliminate(AttemptResult& result) {
    for (;;) {
        Wait how = WaitForTurn(result);
        // After a successful continue the loop goes back to waiting, as the board may not take
        // input yet.
        if (how == Wait::OutOfMoves && TryContinue(result)) continue;
        if (how != Wait::Ready) {
            Finish(how, result);
            return;
        }
        // MoveOnce has already set the causes when it returns false, so Finish is not called.
        if (!MoveOnce(result)) return;
    }
}

void Autoplayer::FinishWin(AttemptResult& result) {
    result.won = true;
    // Read before any more frames run, because the star pass spends the moves that are left.
    result.movesLeft = Game().player->currentMove;
    // The star pass and the win panel run on; stars are counted once the panel is up.
    double until = Now() + 30;
    // If the win panel is not seen within 30 seconds of session time, the stars are taken as they
    // stand and the win still counts.
    while (Now() < until) {
        std::string panel;
        if (PanelShowing(&panel) && panel == "WinPanel") break;
        StepFrames(kPollFrames * 4);
    }
    result.stars = Game().starNum;
}

void Autoplayer::Finish(Wait how, AttemptResult& result) {
    switch (how) {
        case Wait::Won: FinishWin(result); return;
        case Wait::OutOfMoves:
            // The goals are read before the frames below run. If none is open the cause is
            // "moves", so that the loss still has one.
            result.causes = OpenGoals();
            if (result.causes.empty()) result.causes = {"moves"};
            StepFrames(120);  // let the out-of-moves banner run its course
            return;
        case Wait::SoftLock: result.causes = {"softlock_input"}; return;
        case Wait::StuckPanel: result.causes = {"stuck_panel"}; return;
        case Wait::Timeout: result.causes = {"timeout"}; return;
        // PlayEliminate handles Ready itself and does not pass it here.
        case Wait::Ready: return;
    }
}

AttemptResult Autoplayer::Play(int level, unsigned long long seed) {
    AttemptResult result;
    result.level = level;
    result.seed = seed;
    result.player = options_.player.Name();
    // State left from an earlier attempt is cleared, so one Autoplayer can play several in turn.
    ignored_ = 0;
    casual_.reset();
    if (options_.player.casual()) casual_.emplace(options_.player, seed);
    options_.connect.model = options_.player;
    options_.connect.seed = seed;
    auto wall = std::chrono::steady_clock::now();
    std::error_code ec;
    // Everything in dataDir_ is deleted, so that no earlier attempt's saved profile carries over.
    // With the error code a failure does not throw here, outside the try.
    std::filesystem::remove_all(dataDir_, ec);
    std::filesystem::create_directories(dataDir_, ec);
    try {
        // Has to come before the other commands, as the session used below is the one it starts.
        Command({{"cmd", "new"}, {"data_dir", dataDir_}, {"seed", seed}});
        // Nobody watches a simulated attempt, so frames are not drawn.
        driver_->session()->engine().System<eng::RenderSystem>().SetDevice(nullptr);
        // Sent directly and not through Command, because the answer's mode is needed.
        auto started = driver_->Handle({{"cmd", "play"}, {"level", level}});
        if (!started.value("ok", false)) throw std::runtime_error(started.value("error", std::string("play refused")));
        result.mode = started.value("mode", std::string("Eliminate"));
        result.levelDiff = LevelManager::Instance()->currentlevelData.levelDiff;
        result.moveBudget = LevelManager::Instance()->currentlevelData.moveNum;
        // Only the player's count grows; moveBudget keeps the level's own number. With a budget of
        // 20 and 10 extra moves, a win in 24 moves is won but not wonOnBudget.
        Game().player->currentMove += options_.extraMoves;
        result.extraMoves = options_.extraMoves;
        // The time limit runs from here, so starting the level does not use it up.
        startTime_ = Now();
        if (result.mode == "Connect")
            PlayConnect(result);
        else
            PlayEliminate(result);
    } catch (const std::exception& e) {
        // Replaces the causes, while fields already filled in, such as the moves made, stay.
        result.causes = {"error"};
        result.detail = e.what();
    }
    // There may be no session if the start failed. This is the session's whole clock, not the time
    // since startTime_.
    result.gameSeconds = driver_->session() ? Now() : 0;
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    return result;
}
