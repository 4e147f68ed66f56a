// "hint": the autoplayer's next move on the running level, for scripts that play whole games
// through the driver. A link board gets the chooser's chain; a connect board the router's stroke
// for the first open pair, cut where it enters the partner (later points would draw nothing).
#include <optional>

#include "diagnostics/autoplay/board_snapshot.h"
#include "diagnostics/autoplay/connect_router.h"
#include "diagnostics/autoplay/connect_scene.h"
#include "diagnostics/autoplay/move_chooser.h"
#include "diagnostics/driver/board_locator.h"
#include "diagnostics/driver/driver.h"
#include "diagnostics/driver/driver_args.h"
#include "diagnostics/driver/driver_error.h"
#include "level/game_manager.h"
#include "level/player.h"
#include "profile/user_data.h"
#include "runtime/global.h"

using json = nlohmann::ordered_json;

namespace {

constexpr long long kMaxBerthSteps = 20;

int PlayingLevel() {
    return Global::Config::userdata ? Global::Config::userdata->curLevel : 1;
}

json LinkHint() {
    const GameManager* gm = GameManager::Instance();
    if (!gm || !gm->player) throw DriverError("no level is running");
    BoardSnapshot board = BoardSnapshot::Read(BoardLocator::Board(), *gm->player, PlayingLevel());
    std::optional<ChosenMove> move = MoveChooser::Choose(board);
    json cells = nullptr;
    if (move) {
        cells = json::array();
        for (auto [r, c] : move->cells) cells.push_back({r, c});
    }
    return {{"mode", "Eliminate"}, {"cells", cells}, {"square", move && move->square}};
}

json ConnectHint(long long berth) {
    std::optional<ConnectScene::Board> board = ConnectScene::Read();
    if (!board) throw DriverError("no connect board is running");
    ConnectRouter::Options options;
    // A plan that failed once would fail the same way; the caller widens it step by step.
    options.lineClearance += 0.03f * static_cast<float>(berth);
    std::optional<std::vector<ConnectRouter::Stroke>> strokes = ConnectRouter(options).Route(board->layout);
    json world = nullptr;
    if (strokes && !strokes->empty()) {
        const ConnectLayout::Ball& goal =
            board->layout.balls[static_cast<size_t>(board->layout.pairs.front().second)];
        world = json::array();
        for (eng::Vector2 p : strokes->front()) {
            world.push_back({p.x, p.y});
            if (eng::Vector2::Distance(p, goal.centre) <= goal.radius) break;
        }
    }
    return {{"mode", "Connect"}, {"world", world}};
}

}  // namespace

json Driver::Hint(const DriverArgs& args) {
    Session();
    long long berth = args.OptionalInt("berth", 0, kMaxBerthSteps).value_or(0);
    if (ConnectScene::Read()) return ConnectHint(berth);
    return LinkHint();
}
