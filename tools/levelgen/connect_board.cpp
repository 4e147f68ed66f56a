/*
 * Builds connect boards, in which pairs of same-coloured balls on a lattice are joined by paths
 * that share no cell, and turns boards and level rows into JSON. GenerateConnectBoard either lays
 * straight parallel lines or lets Walk carve random paths pair by pair into a shared grid, then
 * scores each complete layout and keeps the best. Because every pair is placed as a finished path,
 * a board carries its own solution. All randomness comes from the caller's Rng, so changing the
 * number or order of draws changes the boards a seed yields.
 */
#include "connect_board.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace levelgen {
namespace {

using Json = nlohmann::ordered_json;

// The search has no early exit, so every board that is not made of straight lines costs this many
// attempts.
constexpr int kLayoutAttempts = 6000;
// Tries per pair; once they are used up the whole attempt is dropped, including pairs already
// placed.
constexpr int kWalkAttempts = 15;
constexpr int kKeepHeading = 35;  // percent of walk steps that go straight on
// A random index picks among the open steps in this order, so reordering the entries changes the
// boards made from a given seed.
constexpr std::array<Cell, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

double Round3(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

struct Point {
    double x;
    double y;
};

Point Centre(const Lattice& lattice, Cell cell) {
    return {lattice.X(cell.col), lattice.Y(cell.row)};
}

// The sign tells on which side of the line from o through a the point b lies; zero means that the
// three are in line.
double Cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Each segment must have its ends strictly on opposite sides of the other. Segments that merely
// touch or lie in one line give a zero and do not count, which is why BlockedStraightJoins also
// measures distances.
bool SegmentsCross(Point a, Point b, Point c, Point d) {
    const double d1 = Cross(c, d, a);
    const double d2 = Cross(c, d, b);
    const double d3 = Cross(a, b, c);
    const double d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

double DistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // t is the position of the nearest point along the segment, 0 at a and 1 at b. A segment of
    // zero length gets 0, which avoids a division by zero and yields the distance to a.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// A random self-avoiding walk over free cells that keeps going straight now and then,
// so paths bend without knotting into blobs. `grid` holds the pair owning each cell or -1.
// Runs thousands of times per board, so it allocates only the path it returns.
std::vector<Cell> Walk(const std::vector<int>& grid, const Lattice& lattice, int length, int straight,
                       Rng& rng) {
    const int cols = lattice.cols;
    const auto index = [cols](Cell cell) { return static_cast<std::size_t>(cell.row * cols + cell.col); };
    int free_count = 0;
    for (int v : grid) free_count += v < 0 ? 1 : 0;
    if (free_count == 0) return {};
    // Chooses among free cells only. The loop below passes over owned cells without using up pick,
    // as the || stops early for them. With owners {-1, 0, -1, -1} and pick 2 it passes cells 0, 1
    // and 2 and stops at 3.
    int pick = rng.Below(free_count);
    std::size_t start = 0;
    while (grid[start] >= 0 || pick-- > 0) ++start;

    std::vector<Cell> path;
    path.reserve(static_cast<std::size_t>(length));
    path.push_back({static_cast<int>(start) / cols, static_cast<int>(start) % cols});
    std::vector<bool> in_path(grid.size(), false);
    in_path[start] = true;
    // The bounds come first because index() would turn a column of -1 into a cell of the row
    // above.
    auto open = [&](Cell cell) {
        return cell.row >= 0 && cell.col >= 0 && cell.row < lattice.rows && cell.col < cols &&
               grid[index(cell)] < 0 && !in_path[index(cell)];
    };
    // Equal to none of the steps, so the first move has no direction to keep.
    Cell heading{0, 0};
    while (static_cast<int>(path.size()) < length) {
        const Cell at = path.back();
        std::array<Cell, 4> options{};
        int count = 0;
        bool can_keep_heading = false;
        for (Cell step : kSteps) {
            const Cell next{at.row + step.row, at.col + step.col};
            if (!open(next)) continue;
            // A cell touching an older cell of the same walk would let the solution
            // shortcut itself; keep walks one cell thick.
            bool touches_self = false;
            for (Cell side : kSteps) {
                const Cell n{next.row + side.row, next.col + side.col};
                // The cell being left is always next to the new one and must be excepted, or no
                // step would ever qualify.
                if (!(n == at) && n.row >= 0 && n.col >= 0 && n.row < lattice.rows && n.col < cols &&
                    in_path[index(n)])
                    touches_self = true;
            }
            if (touches_self) continue;
            options[static_cast<std::size_t>(count++)] = step;
            can_keep_heading = can_keep_heading || step == heading;
        }
        // In a dead end the path comes back shorter than asked; the caller compares it with
        // min_path.
        if (count == 0) break;
        Cell step = options[static_cast<std::size_t>(rng.Below(count))];
        // The random pick may already be the heading. With three options including it, the walk
        // goes straight in about 35 + 65/3, or 57, percent of cases.
        if (can_keep_heading && rng.Chance(straight)) step = heading;
        heading = step;
        path.push_back({at.row + step.row, at.col + step.col});
        in_path[index(path.back())] = true;
    }
    return path;
}

// Two balls of one colour from different pairs side by side would invite joining the
// wrong two; count such neighbours so the layout search can avoid them.
int NeighbouringTwins(const ConnectBoard& board) {
    int twins = 0;
    for (std::size_t i = 0; i < board.pairs.size(); ++i)
        for (std::size_t j = i + 1; j < board.pairs.size(); ++j) {
            if (board.pairs[i].kind != board.pairs[j].kind) continue;
            // Only path ends carry balls, so only they are compared. Diagonal neighbours count
            // too, and two pairs can add up to four.
            for (const Cell& a : {board.pairs[i].path.front(), board.pairs[i].path.back()})
                for (const Cell& b : {board.pairs[j].path.front(), board.pairs[j].path.back()})
                    twins += std::abs(a.row - b.row) <= 1 && std::abs(a.col - b.col) <= 1 ? 1 : 0;
        }
    return twins;
}

}  // namespace

// Layout scoring and the JSON output both take positions from here, so they work with the same
// rounded numbers.
double Lattice::X(int col) const {
    return Round3(x0 + spacing * col);
}
double Lattice::Y(int row) const {
    return Round3(y0 + spacing * row);
}

Lattice MakeLattice(int rows, int cols) {
    Lattice lattice;
    lattice.rows = rows;
    lattice.cols = cols;
    // 1.1 apart on small lattices; a 6 x 6 lattice needs 0.88 to keep a tenth of a unit
    // inside the drawing area.
    lattice.spacing = std::max(rows, cols) <= 5 ? 1.1 : 0.88;
    // Centres the lattice on x = 0: four columns 1.1 apart start at -1.65 and end at 1.65. Rows
    // are centred on the middle of the drawing area instead.
    lattice.x0 = Round3(-(cols - 1) * lattice.spacing / 2);
    lattice.y0 = Round3((kAreaYMin + kAreaYMax) / 2 - (rows - 1) * lattice.spacing / 2);
    return lattice;
}

std::string KindName(char letter) {
    switch (letter) {
        case 'B':
            return "Bule";
        case 'G':
            return "Green";
        case 'O':
            return "Orange";
        case 'K':
            return "Pink";
        case 'P':
            return "Purple";
        case 'R':
            return "Red";
        default:
            throw std::invalid_argument(std::string("unknown pair letter '") + letter + "'");
    }
}

// Counts the pairs whose direct line between the two balls is obstructed by another pair, whatever
// the solution paths do. Two lines that cross each other obstruct both pairs and so count as 2. A
// foreign ball closer than 0.45 of the spacing also blocks, which is 0.495 at a spacing of 1.1.
int BlockedStraightJoins(const ConnectBoard& board) {
    const Lattice& lattice = board.lattice;
    int blocked = 0;
    for (std::size_t i = 0; i < board.pairs.size(); ++i) {
        const Point a = Centre(lattice, board.pairs[i].path.front());
        const Point b = Centre(lattice, board.pairs[i].path.back());
        bool hit = false;
        for (std::size_t j = 0; j < board.pairs.size() && !hit; ++j) {
            if (j == i) continue;
            const Point c = Centre(lattice, board.pairs[j].path.front());
            const Point d = Centre(lattice, board.pairs[j].path.back());
            hit = SegmentsCross(a, b, c, d) || DistanceToSegment(c, a, b) < 0.45 * lattice.spacing ||
                  DistanceToSegment(d, a, b) < 0.45 * lattice.spacing;
        }
        blocked += hit ? 1 : 0;
    }
    return blocked;
}

ConnectBoard GenerateConnectBoard(const ConnectRow& row, Rng& rng) {
    const Lattice lattice = MakeLattice(row.lattice_rows, row.lattice_cols);
    const std::string letters = row.pairs;
    const int cells = lattice.rows * lattice.cols;
    const int pairs = static_cast<int>(letters.size());
    // Twice the average share of cells: 25 cells and 4 pairs give 50 / 4 = 12. The lower bound
    // keeps the length range valid on crowded lattices, and max(pairs, 1) avoids dividing by zero
    // when there are no letters.
    const int longest = std::max(row.min_path + 1, 2 * cells / std::max(pairs, 1));

    // The first boards teach the gesture: every pair one straight line across the lattice,
    // the lines side by side in the middle, rows on slot 1 and columns on slot 5.
    if (row.crossings == 0 && pairs <= std::min(lattice.rows, lattice.cols)) {
        ConnectBoard board{lattice, {}};
        // Integer division groups slots by five, so 1 to 4 run across and 5 to 9 run down.
        const bool across = (row.slot / 5) % 2 == 0;
        const int span = across ? lattice.cols : lattice.rows;
        // Three lines on five rows start at row 1 and leave one free row on either side; an odd
        // remainder puts the spare row last.
        const int first = ((across ? lattice.rows : lattice.cols) - pairs) / 2;
        for (int p = 0; p < pairs; ++p) {
            std::vector<Cell> path;
            for (int k = 0; k < span; ++k) path.push_back(across ? Cell{first + p, k} : Cell{k, first + p});
            board.pairs.push_back({KindName(letters[static_cast<std::size_t>(p)]), std::move(path)});
        }
        return board;
    }
    ConnectBoard best;
    long best_score = -1000000;
    for (int attempt = 0; attempt < kLayoutAttempts; ++attempt) {
        std::vector<int> grid(static_cast<std::size_t>(cells), -1);
        ConnectBoard board{lattice, {}};
        bool ok = true;
        for (int p = 0; p < pairs && ok; ++p) {
            ok = false;
            for (int t = 0; t < kWalkAttempts && !ok; ++t) {
                std::vector<Cell> path =
                    Walk(grid, lattice, rng.Between(row.min_path, longest), kKeepHeading, rng);
                // Rejected before any cell is marked, so a walk that is too short leaves nothing
                // to undo in the grid.
                if (static_cast<int>(path.size()) < row.min_path) continue;
                for (const Cell& cell : path)
                    grid[static_cast<std::size_t>(cell.row * lattice.cols + cell.col)] = p;
                board.pairs.push_back({KindName(letters[static_cast<std::size_t>(p)]), std::move(path)});
                ok = true;
            }
        }
        if (!ok) continue;
        long used = 0;
        for (const ConnectPair& pair : board.pairs) used += static_cast<long>(pair.path.size());
        const long fill = row.crossings == 0 ? -used : used;  // compact boards for easy slots
        // Fill mostly breaks ties: wanting 3 blocked pairs and getting 2, with one twin and 20
        // cells used, scores -100 - 150 + 20 = -230, whereas an exact match without twins scores
        // 20.
        const long score = -100L * std::abs(BlockedStraightJoins(board) - row.crossings) -
                           150L * NeighbouringTwins(board) + fill;
        // The strict comparison keeps the earliest of equally good layouts.
        if (score > best_score) {
            best_score = score;
            best = std::move(board);
        }
    }
    if (best.pairs.empty())
        throw std::runtime_error("slot " + std::to_string(row.slot) + ": no layout fits its pairs");
    return best;
}

// Balls are written as x and y positions, two per pair in path order, while the solution lists
// [row, col] cells from the first ball to the second.
nlohmann::ordered_json BoardJson(const ConnectBoard& board, int slot) {
    const Lattice& lattice = board.lattice;
    Json out;
    out["slot"] = slot;
    out["lattice"] = Json{{"rows", lattice.rows},
                          {"cols", lattice.cols},
                          {"spacing", lattice.spacing},
                          {"x0", lattice.x0},
                          {"y0", lattice.y0}};
    Json balls = Json::array();
    Json solution = Json::array();
    for (const ConnectPair& pair : board.pairs) {
        for (const Cell& end : {pair.path.front(), pair.path.back()})
            balls.push_back(Json{{"kind", pair.kind}, {"x", lattice.X(end.col)}, {"y", lattice.Y(end.row)}});
        Json cells = Json::array();
        for (const Cell& cell : pair.path) cells.push_back(Json::array({cell.row, cell.col}));
        solution.push_back(Json{{"kind", pair.kind}, {"cells", cells}});
    }
    out["balls"] = balls;
    out["solution"] = solution;
    return out;
}

nlohmann::ordered_json BuildConnectLevel(const ConnectRow& row) {
    const std::string letters = row.pairs;
    // A colour the level does not use is written as -1, not 0: pairs "RRB" gives redLine 2,
    // blueLine 1 and -1 for the rest. The counts come from the same letters that the generator
    // turns into pairs, so the goals match the board.
    auto lines = [&](char letter) {
        const auto n = std::count(letters.begin(), letters.end(), letter);
        return n == 0 ? -1 : static_cast<int>(n);
    };
    Json level;
    level["levelID"] = row.slot;
    level["moveNum"] = row.moves;
    level["brush"] = BrushReward(row.slot, row.diff);
    level["levelDiff"] = row.diff;
    level["redLine"] = lines('R');
    level["greenLine"] = lines('G');
    level["blueLine"] = lines('B');
    level["orangeLine"] = lines('O');
    level["purpleLine"] = lines('P');
    level["pinkLine"] = lines('K');
    return level;
}

}  // namespace levelgen
