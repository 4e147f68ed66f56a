// The autoplayer at the continue offer: on a near miss it buys the three extra moves for coins,
// as a player with coins to spend would; otherwise it lets the attempt fail.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "diagnostics/autoplay/autoplayer.h"
#include "diagnostics/driver/board_locator.h"
#include "diagnostics/driver/driver.h"
#include "diagnostics/driver/object_finder.h"
#include "level/game_manager.h"
#include "level_ui/battle_main.h"
#include "level_ui/continue_panel.h"
#include "profile/user_data.h"
#include "runtime/global.h"

namespace {

constexpr int kPollFrames = 3;
constexpr int kIceHits = 3;  // an ice block breaks on its third hit

// The sum of the `need` smallest costs; goals the board cannot show count one each.
int Cheapest(std::vector<int> costs, int need) {
    std::sort(costs.begin(), costs.end());
    int sum = 0;
    for (size_t i = 0; i < costs.size() && static_cast<int>(i) < need; ++i) sum += costs[i];
    return sum + std::max(0, need - static_cast<int>(costs.size()));
}

// Rows the nearest pearls still have to fall, and hits the weakest ice still takes.
int PiecesLeft(const Player& p) {
    if (p.pearl <= 0 && p.ice <= 0) return 0;
    const BoardSnapshot board = BoardSnapshot::Read(BoardLocator::Board(), p, 0);
    std::vector<int> pearls, ice;
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c) {
            if (board.At(r, c) == BoardSnapshot::kPearl) pearls.push_back(r + 1);
            if (board.IceAt(r, c) >= 0) ice.push_back(kIceHits - board.IceAt(r, c));
        }
    return (p.pearl > 0 ? Cheapest(pearls, p.pearl) : 0) + (p.ice > 0 ? Cheapest(ice, p.ice) : 0);
}

Player& CurrentPlayer() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->player) throw std::runtime_error("no game flow running");
    return *gm->player;
}

}  // namespace

// How far the attempt is from its goals: a ball, line or water cell still needed counts one; a
// pearl counts the rows it still has to fall, an ice block the hits it still takes, so a pearl at
// the top or a whole ice block is no near miss.
int Autoplayer::GoalUnitsLeft(bool link) {
    const Player& p = CurrentPlayer();
    const int counters[] = {p.currentRedBall,   p.currentOrangeBall, p.currentGreenBall,  p.currentPurpleBall,
                            p.currentBlueBall,  p.currentAnyBall,    p.water,             p.currentRedLine,
                            p.currentOrangeLine, p.currentGreenLine, p.currentPurpleLine, p.currentBlueLine,
                            p.currentPinkLine};
    int left = 0;
    for (int c : counters) left += c > 0 ? c : 0;
    return link ? left + PiecesLeft(p) : left;
}

// A run with extra moves has no near misses to speak of: its budget is not the level's.
bool Autoplayer::TryContinue(AttemptResult& result) {
    if (result.continued || options_.extraMoves > 0) return false;
    const int within = result.mode == "Connect" ? options_.continueLines : options_.continueBalls;
    result.leftAtFail = GoalUnitsLeft(result.mode != "Connect");
    result.nearMiss = within > 0 && result.leftAtFail <= within;
    if (!result.nearMiss) return false;
    result.causes = OpenGoals();  // what the budget fell short of, even if the bought moves win
    result.continued = BuyMoves();
    // The last move's clearing may still finish the goals while the offer is on its way.
    GameManager* gm = GameManager::Instance();
    if (!result.continued && gm && gm->isGameOver && CurrentPlayer().isFinished()) {
        result.nearMiss = false;
        result.causes.clear();
        return true;
    }
    return result.continued;
}

// Waits out the out-of-moves banner, then presses the coin button once it is up; taps while
// the panel still drops in are swallowed, so it presses again until the moves arrive.
bool Autoplayer::BuyMoves() {
    BattleMain* bm = Global::Object::battleMain.get();
    ContinuePanel* panel = bm ? bm->continuePanel.get() : nullptr;
    UserData* user = Global::Config::userdata.get();
    if (!panel || !user) return false;
    if (user->coin < panel->costNum) user->coin = panel->costNum;
    const double until = Now() + options_.panelSeconds;
    while (Now() < until) {
        if (CurrentPlayer().currentMove > 0) return true;
        if (GameManager::Instance()->isGameOver) return false;
        eng::Button* buy = panel->buyBtn.get();
        if (buy && buy->gameObject->activeInHierarchy())
            driver_->Handle({{"cmd", "tap"}, {"object", ObjectFinder::PathOf(buy->gameObject)}});
        StepFrames(kPollFrames);
    }
    return false;
}
