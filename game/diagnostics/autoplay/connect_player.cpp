#include "diagnostics/autoplay/connect_player.h"

#include <algorithm>
#include <stdexcept>

#include "diagnostics/autoplay/casual_strokes.h"
#include "diagnostics/driver/driver.h"
#include "level/connect/ball_connect.h"
#include "level/game_manager.h"

namespace {

nlohmann::json World(eng::Vector2 p) {
    return nlohmann::json::array({p.x, p.y});
}

int MovesLeft() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->player) throw std::runtime_error("no game flow running");
    return gm->player->currentMove;
}

bool Open(const ConnectScene::Board& board, int ball) {
    return ball >= 0 && static_cast<size_t>(ball) < board.balls.size() &&
           !board.balls[static_cast<size_t>(ball)]->connectline;
}

}  // namespace

ConnectPlayer::ConnectPlayer(Driver& driver) : ConnectPlayer(driver, Options{}) {}

ConnectPlayer::ConnectPlayer(Driver& driver, Options options)
    : driver_(driver), options_(options), rng_(options.seed ^ 0x6C696E6573ULL) {}

void ConnectPlayer::Command(const nlohmann::json& command) {
    auto answer = driver_.Handle(command);
    if (!answer.value("ok", false)) throw std::runtime_error(answer.value("error", std::string("refused")));
}

ConnectScene::Board ConnectPlayer::ReadBoard() {
    auto board = ConnectScene::Read();
    if (!board) throw std::runtime_error("no connect board running");
    return std::move(*board);
}

// The rest of the plan holds while the board has exactly the pairs it was made for left open.
bool ConnectPlayer::PlanFits(const ConnectScene::Board& board) const {
    if (plan_.size() != board.layout.pairs.size()) return false;
    return std::all_of(plan_.begin(), plan_.end(), [&](const Planned& p) {
        return Open(board, p.pair.first) && Open(board, p.pair.second);
    });
}

bool ConnectPlayer::Plan(const ConnectScene::Board& board) {
    ConnectRouter::Options options;
    // The same plan would fail the same way; each failed line buys the next plan a wider berth.
    options.lineClearance += options_.widerBerth * static_cast<float>(failures_);
    auto strokes = ConnectRouter(options).Route(board.layout);
    plan_.clear();
    if (!strokes || strokes->empty()) {
        problem_ = strokes ? "no open pair left" : "no set of separate lines found";
        return false;
    }
    for (size_t i = 0; i < strokes->size(); ++i)
        plan_.push_back({board.layout.pairs[i], std::move((*strokes)[i])});
    // The planned lines keep clear of each other, so any order of drawing them works.
    if (options_.model.casual())
        for (size_t i = plan_.size(); i > 1; --i)
            std::swap(plan_[i - 1], plan_[static_cast<size_t>(rng_.Below(static_cast<int>(i)))]);
    return true;
}

std::optional<ConnectRouter::Stroke> ConnectPlayer::Misstep(const ConnectScene::Board& board,
                                                            std::pair<int, int> pair) {
    if (!options_.model.casual() || careful_) return std::nullopt;
    // Hurried after a failure, the player is likelier to slip again on the same pair.
    const double slip = justFailed_.count(pair) ? options_.model.retrySlip : options_.model.slipChance;
    if (rng_.Chance(slip)) return CasualStrokes::Slip(board.layout, pair.first);
    // A pair is tried straight at most once: after that the player has seen the way round.
    if (!CasualStrokes::Blocked(board.layout, pair) || !triedStraight_.insert(pair).second) return std::nullopt;
    if (!rng_.Chance(options_.model.straightTry)) return std::nullopt;
    return CasualStrokes::Straight(board.layout, pair);
}

// Press on the first ball, a move per point, release once inside the partner (the board has
// joined them by then; later moves would draw nothing).
void ConnectPlayer::Draw(const ConnectRouter::Stroke& stroke, const ConnectLayout::Ball& goal) {
    Command({{"cmd", "press"}, {"world", World(stroke.front())}, {"frames", options_.pointFrames}});
    for (size_t i = 1; i < stroke.size(); ++i) {
        Command({{"cmd", "move"}, {"world", World(stroke[i])}, {"frames", options_.pointFrames}});
        if (eng::Vector2::Distance(stroke[i], goal.centre) <= goal.radius) break;
    }
    Command({{"cmd", "release"}, {"frames", options_.settleFrames}});
}

ConnectPlayer::Outcome ConnectPlayer::PlayLine() {
    ConnectScene::Board before = ReadBoard();
    if (!PlanFits(before) && !Plan(before)) return Outcome::NoRoute;
    const Planned next = plan_.front();
    const int moves = MovesLeft();
    const std::optional<ConnectRouter::Stroke> misstep = Misstep(before, next.pair);
    Draw(misstep ? *misstep : next.stroke, before.layout.balls[static_cast<size_t>(next.pair.second)]);
    ConnectScene::Board after = ReadBoard();
    justFailed_.erase(next.pair);
    if (after.joined > before.joined) {
        plan_.erase(plan_.begin());
        if (misstep) plan_.clear();  // the line went its own way; the rest is planned round it
        return Outcome::Joined;
    }
    plan_.clear();
    if (MovesLeft() < moves) {
        justFailed_.insert(next.pair);
        ++(misstep ? missteps_ : failures_);
        return Outcome::Failed;
    }
    return Outcome::Ignored;
}

void ConnectPlayer::PressOpenBall() {
    ConnectScene::Board board = ReadBoard();
    for (size_t i = 0; i < board.balls.size(); ++i) {
        if (!Open(board, static_cast<int>(i))) continue;
        Command({{"cmd", "press"}, {"world", World(board.layout.balls[i].centre)}});
        Command({{"cmd", "release"}});
        return;
    }
}
