// The link-mode board's grids, rows from the bottom up.
#include "board/ball_manager.h"
#include "diagnostics/driver/state_sections.h"
#include "level/game_manager.h"

using json = nlohmann::ordered_json;

namespace {

// A board that is missing, hidden or still without rows counts as not running, and the grid
// readers then answer null instead of an empty list.
const BallManager* RunningBoard() {
    const BallManager* board = BallManager::Instance();
    if (!board || !board->gameObject->activeInHierarchy() || board->rowCount() == 0) return nullptr;
    return board;
}

// One value per cell; a grid the level does not use (no ice, no water) reads `absent` everywhere.
template <class T, class F>
json Grid(const BallManager& board, const BoardGrid<T>& grid, json absent, F&& value) {
    // The board's size sets the shape of the answer, not the grid's. On a board of 8 rows, an
    // empty ice grid still gives 8 full rows of `absent`, so the same row and column address the
    // same cell in every grid.
    json rows = json::array();
    for (int r = 0; r < board.rowCount(); ++r) {
        json row = json::array();
        for (int c = 0; c < board.columnCount(); ++c) {
            // The row is checked before its length is read, as grid[r] is not valid beyond the
            // grid's end.
            bool inGrid = r < static_cast<int>(grid.size()) && c < static_cast<int>(grid[r].size());
            T* item = inGrid ? grid[r][c].get() : nullptr;
            row.push_back(item ? value(*item) : absent);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

namespace driver_state {

// Null means there is no game manager; every type other than Connect reads "Eliminate".
json Mode() {
    const GameManager* game = GameManager::Instance();
    if (!game) return nullptr;
    return game->type == Game_Type::Connect ? "Connect" : "Eliminate";
}

json Board() {
    const BallManager* board = RunningBoard();
    if (!board) return nullptr;
    return Grid(*board, board->balls, nullptr, [](const Ball& b) { return json(std::string(ToString(b.type))); });
}

json Ice() {
    const BallManager* board = RunningBoard();
    if (!board) return nullptr;
    // The leading colons are needed: inside this namespace the plain name means the function Ice,
    // not the class. The same goes for Water below.
    return Grid(*board, board->ices, nullptr, [](const ::Ice& ice) { return json(ice.nowState); });
}

json Water() {
    const BallManager* board = RunningBoard();
    if (!board) return nullptr;
    // Water has no value to report, so a cell reads true or false rather than null.
    return Grid(*board, board->waters, false, [](const ::Water&) { return json(true); });
}

}  // namespace driver_state
