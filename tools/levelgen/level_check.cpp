/*
 * Judges finished level data and gathers readable messages about whatever breaks the rules.
 * CheckData walks the slots on disk, parses each file and passes it to CheckLevel, and for a
 * connect slot also passes the board to CheckConnectBoard with its level beside it. CheckLevel
 * tests the fields both modes share, then branches by slot into the link or the connect rules. The
 * field readers report a bad value and hand back a fallback, so the later rules still run and one
 * pass can show several problems. List sizes and board shape are tested before anything is indexed
 * by them, so the order of the checks matters.
 */
#include "level_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "connect_board.h"
#include "level_table.h"
#include "link_layout.h"

namespace levelgen {
namespace {

using Json = nlohmann::ordered_json;

// The level record's fields in declaration order.
constexpr std::array<std::string_view, 29> kFields{"levelID",
                                                   "rowNum",
                                                   "columNum",
                                                   "moveNum",
                                                   "redBallCount",
                                                   "greenBallCount",
                                                   "blueBallCount",
                                                   "orangeBallCount",
                                                   "purpleBallCount",
                                                   "anyBallCount",
                                                   "pearlCount",
                                                   "waterCount",
                                                   "iceCount",
                                                   "isSpecialLevel",
                                                   "haspearl",
                                                   "hasWater",
                                                   "hasIce",
                                                   "brush",
                                                   "ballsList",
                                                   "iceList",
                                                   "waterList",
                                                   "levelDiff",
                                                   "redLine",
                                                   "greenLine",
                                                   "blueLine",
                                                   "orangeLine",
                                                   "purpleLine",
                                                   "pinkLine",
                                                   ""};

constexpr std::array<std::string_view, 6> kBallGoals{"redBallCount",    "greenBallCount",  "blueBallCount",
                                                     "orangeBallCount", "purpleBallCount", "anyBallCount"};
constexpr std::array<std::string_view, 6> kLines{"redLine",    "greenLine",  "blueLine",
                                                 "orangeLine", "purpleLine", "pinkLine"};
// Runs parallel to kLines: entry k is the ball kind counted by line key k, so "blueLine" goes with
// "Bule". Reordering one list means reordering the other, and the spelling has to match the "kind"
// strings in the board files.
constexpr std::array<std::string_view, 6> kLineKinds{"Red", "Green", "Bule", "Orange", "Purple", "Pink"};

constexpr int kMinRows = 4, kMaxRows = 9;
constexpr int kMinCols = 4, kMaxCols = 8;  // 8 columns at 0.8 apart still fit a phone once the camera widens
constexpr int kMaxMoves = 60;
constexpr int kMinConnectSlack = 2;  // a failed line costs a move too
constexpr double kBallGap = 0.8;     // room for a 0.2 wide line between two balls
// Taken off all four sides of the area, which leaves ball centres x from -2.25 to 2.25 and y from
// -0.97 to 3.5.
constexpr double kAreaMargin = 0.1;

// Collects messages for one level or board. Adding a problem doesn't stop the check; a caller that
// can't go on returns Take() itself.
class Report {
public:
    // Streams the parts one after another into a single message, so text and numbers can be mixed
    // without converting them first.
    template <typename... Parts>
    void Add(const Parts&... parts) {
        std::ostringstream text;
        (text << ... << parts);
        problems_.push_back(text.str());
    }
    // Moves the list out, so it is called once, as the last use of the report.
    std::vector<std::string> Take() { return std::move(problems_); }

private:
    std::vector<std::string> problems_;
};

// Position of a key in kFields, or -1 for a key that isn't there. CheckKeys compares these
// positions to judge the order.
int FieldIndex(std::string_view key) {
    for (std::size_t i = 0; i + 1 < kFields.size(); ++i)
        if (kFields[i] == key) return static_cast<int>(i);
    return -1;
}

// Relies on ordered_json keeping the keys as they stand in the file; a sorting JSON type would
// hide the real order. Absent keys only leave gaps in the positions and are reported by the field
// readers where they are required.
void CheckKeys(const Json& level, Report& report) {
    int last = -1;
    for (const auto& [key, value] : level.items()) {
        const int index = FieldIndex(key);
        if (index < 0) {
            report.Add("unknown key \"", key, "\"");
        } else {
            if (index < last) report.Add("key \"", key, "\" is out of declaration order");
            // Updated even after an out-of-order key, so one misplaced key doesn't drag the
            // following ones along. With moveNum (3), rowNum (1), columNum (2), only rowNum is
            // reported, because columNum is then compared with 1.
            last = index;
        }
    }
}

// Reads an integer field; reports a missing or non-integer one and gives `fallback`.
int Int(const Json& level, std::string_view key, Report& report, bool required, int fallback) {
    const auto it = level.find(key);
    if (it == level.end()) {
        if (required) report.Add("missing \"", key, "\"");
        return fallback;
    }
    // A number written as 4.0 parses as floating point and is turned down here as well.
    if (!it->is_number_integer()) {
        report.Add("\"", key, "\" is not a whole number");
        return fallback;
    }
    return it->get<int>();
}

// Flags have no optional form: a missing or mistyped one is reported and then treated as off. A
// list that belongs to it is then reported too, as given without its flag.
bool Bool(const Json& level, std::string_view key, Report& report) {
    const auto it = level.find(key);
    if (it == level.end()) {
        report.Add("missing \"", key, "\"");
        return false;
    }
    if (!it->is_boolean()) {
        report.Add("\"", key, "\" is not true or false");
        return false;
    }
    return it->get<bool>();
}

void CheckGoal(std::string_view key, int value, Report& report) {
    // 0 would show an already met goal, and anyBallCount 0 even turns into -1 on the first ball.
    if (value == 0 || value < -1) report.Add("\"", key, "\" is ", value, "; a goal is -1 or at least 1");
}

// Reads a per-cell list, row by row from cell 0. `used` is the flag that goes with the list: on,
// the list must be there; off, it should be absent. The result is empty if the list is missing or
// malformed, but a list of the wrong length is returned as it is, so callers must compare sizes
// before indexing.
std::vector<int> List(const Json& level, std::string_view key, std::size_t cells, bool used, Report& report) {
    const auto it = level.find(key);
    if (it == level.end()) {
        if (used) report.Add("missing \"", key, "\"");
        return {};
    }
    if (!used) report.Add("\"", key, "\" is given but its flag is off");
    std::vector<int> list;
    if (!it->is_array()) {
        report.Add("\"", key, "\" is not a list");
        return list;
    }
    for (const Json& v : *it) {
        if (!v.is_number_integer()) {
            report.Add("\"", key, "\" holds a value that is not a whole number");
            return {};
        }
        list.push_back(v.get<int>());
    }
    if (list.size() != cells)
        report.Add("\"", key, "\" has ", list.size(), " entries, the board has ", cells, " cells");
    return list;
}

// True if the cell carries ice or water, where -1 means none. Cells off the board and cells past
// the end of a short or empty list give false, so callers can probe neighbours without testing
// bounds. On 7 columns, cell (2, 3) is entry 2 * 7 + 3 = 17.
bool Marked(const std::vector<int>& list, int rows, int cols, Cell cell) {
    if (cell.row < 0 || cell.col < 0 || cell.row >= rows || cell.col >= cols) return false;
    const auto k = static_cast<std::size_t>(cell.row * cols + cell.col);
    return k < list.size() && list[k] != -1;
}

// A chain of three exists when some ball has two neighbours of its own colour.
bool OffersChain(const std::vector<int>& balls, int rows, int cols) {
    // The caller must pass rows * cols entries, since the cells are indexed without a size test.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int kind = balls[static_cast<std::size_t>(r * cols + c)];
            // Only fixed colours can form the chain; pearls, holes and random cells are passed
            // over as centres and never equal a colour as neighbours.
            if (kind < kBule || kind > kRed) continue;
            int same = 0;
            // All eight neighbours count, diagonals included. In a row of three reds the outer
            // balls see one match each, but the middle one sees two and settles the search.
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int rr = r + dr;
                    const int cc = c + dc;
                    if ((dr || dc) && rr >= 0 && cc >= 0 && rr < rows && cc < cols &&
                        balls[static_cast<std::size_t>(rr * cols + cc)] == kind)
                        ++same;
                }
            if (same >= 2) return true;
        }
    return false;
}

// Checks that the cells of a slot's guided first move hold what that move needs: one shared
// colour, plus pearls, water or ice on particular slots. Slots for which TutorialCells gives no
// cells pass straight through.
void CheckTutorial(int slot, int rows, int cols, const std::vector<int>& balls, const std::vector<int>& ice,
                   const std::vector<int>& water, Report& report) {
    const std::vector<Cell> chosen = TutorialCells(slot);
    if (chosen.empty()) return;
    // Also protects the lookups below: without a ballsList, or with one of the wrong length, a
    // cell index could run past the end.
    if (balls.size() != static_cast<std::size_t>(rows * cols)) {
        report.Add("the guided first move needs a hand-made board");
        return;
    }
    // On slot 131 the first three cells are the colour chain and the cells after them must be
    // pearls. On the other guided slots the whole selection is one colour.
    const std::size_t chain = slot == 131 ? 3 : chosen.size();
    auto code = [&](Cell cell) {
        // A guided cell beyond the board gets a code no colour has, so it shows up in the messages
        // below instead of reading a wrong entry.
        if (cell.row >= rows || cell.col >= cols) return -100;
        return balls[static_cast<std::size_t>(cell.row * cols + cell.col)];
    };
    // The first cell sets the colour the rest of the chain is compared with, so the order
    // TutorialCells returns matters.
    const int colour = code(chosen.front());
    if (colour < kBule || colour > kRed)
        report.Add("guided move cell (", chosen.front().row, ", ", chosen.front().col,
                   ") has no fixed colour");
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const int want = i < chain ? colour : kPearl;
        if (code(chosen[i]) != want)
            report.Add("guided move cell (", chosen[i].row, ", ", chosen[i].col, ") holds ", code(chosen[i]),
                       ", expected ", want);
    }
    // One chain cell next to water, diagonally or straight, is enough. Marked copes with
    // neighbours that fall off the board.
    if (slot == 113) {
        bool borders = false;
        for (std::size_t i = 0; i < chain; ++i)
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    if ((dr || dc) && Marked(water, rows, cols, {chosen[i].row + dr, chosen[i].col + dc}))
                        borders = true;
        if (!borders) report.Add("the guided water move does not touch water");
    }
    // Ice is stricter than water: each guided cell has to carry it, and each one without it is
    // reported separately.
    if (slot == 144)
        for (const Cell& cell : chosen)
            if (!Marked(ice, rows, cols, cell))
                report.Add("guided ice move cell (", cell.row, ", ", cell.col, ") has no ice");
}

// Checks a link level from the outside in: board size and moves, then goals, then the flags with
// their lists, and at last whether the goals can be met by what is placed. The later steps compare
// against counts taken in the earlier ones.
void CheckLink(const Json& level, int slot, Report& report) {
    const int rows = Int(level, "rowNum", report, true, 0);
    const int cols = Int(level, "columNum", report, true, 0);
    const int moves = Int(level, "moveNum", report, true, 0);
    if (rows < kMinRows || rows > kMaxRows)
        report.Add("rowNum ", rows, " is outside ", kMinRows, "..", kMaxRows);
    if (cols < kMinCols || cols > kMaxCols)
        report.Add("columNum ", cols, " is outside ", kMinCols, "..", kMaxCols);
    if (moves < 1 || moves > kMaxMoves) report.Add("moveNum ", moves, " is outside 1..", kMaxMoves);
    // Clamped before multiplying, because a negative size would turn into a huge count as size_t,
    // and two negative sizes would pass for a real board.
    const auto cells = static_cast<std::size_t>(std::max(rows, 0) * std::max(cols, 0));

    // Counts the goals tied to one colour, for the move minimum further down. anyBallCount is kept
    // apart as it isn't bound to a colour.
    int colour_goals = 0;
    int any_goal = -1;
    for (std::string_view key : kBallGoals) {
        const int v = Int(level, key, report, true, -1);
        CheckGoal(key, v, report);
        if (key == "anyBallCount")
            any_goal = v;
        else if (v > 0)
            ++colour_goals;
    }
    const int pearl_goal = Int(level, "pearlCount", report, true, -1);
    const int water_goal = Int(level, "waterCount", report, true, -1);
    const int ice_goal = Int(level, "iceCount", report, true, -1);
    CheckGoal("pearlCount", pearl_goal, report);
    CheckGoal("waterCount", water_goal, report);
    CheckGoal("iceCount", ice_goal, report);
    // A missing goal was read as -1, so it counts as unset here and can't hide an empty goal list.
    if (colour_goals == 0 && any_goal < 1 && pearl_goal < 1 && water_goal < 1 && ice_goal < 1)
        report.Add("no goal: the level would be won before the first move");
    for (std::string_view key : kLines)
        if (level.contains(key) && Int(level, key, report, false, -1) != -1)
            report.Add("\"", key, "\" belongs to connect levels; a link level leaves it out or at -1");

    // haspearl has no list of its own: pearls are cells of ballsList, so the flag is compared with
    // the pearls found there. The other three flags each decide whether one list is expected.
    const bool special = Bool(level, "isSpecialLevel", report);
    const bool has_pearl = Bool(level, "haspearl", report);
    const bool has_water = Bool(level, "hasWater", report);
    const bool has_ice = Bool(level, "hasIce", report);
    const std::vector<int> balls = List(level, "ballsList", cells, special, report);
    const std::vector<int> ice = List(level, "iceList", cells, has_ice, report);
    const std::vector<int> water = List(level, "waterList", cells, has_water, report);

    // Without a ballsList this stays 0, so a set haspearl flag or a positive pearl goal is
    // reported on a board that isn't hand-made.
    int pearls = 0;
    for (std::size_t k = 0; k < balls.size(); ++k) {
        const int code = balls[k];
        if ((code < kRandom || code > kPearl) && code != kHole)
            report.Add("ballsList[", k, "] is ", code, "; cell codes are -1..5, or ", static_cast<int>(kHole),
                       " for no ball");
        if (code == kPearl) ++pearls;
    }
    const auto ice_cells =
        static_cast<int>(std::count_if(ice.begin(), ice.end(), [](int v) { return v != -1; }));
    const auto water_cells =
        static_cast<int>(std::count_if(water.begin(), water.end(), [](int v) { return v != -1; }));

    if (has_pearl != (pearls > 0))
        report.Add(has_pearl ? "haspearl is set but no cell holds a pearl"
                             : "pearls are placed but haspearl is off, so they are never collected");
    if (pearl_goal > pearls) report.Add("pearlCount ", pearl_goal, " exceeds the ", pearls, " pearls placed");
    // Multiplying keeps the quarter exact for sizes not divisible by four. On 63 cells, 15 pearls
    // give 60 and pass, while 16 give 64 and are reported.
    if (pearls * 4 > static_cast<int>(cells))
        report.Add(pearls, " pearls leave too few balls to link; keep them to a quarter of the board");
    if (has_ice && ice_cells == 0) report.Add("hasIce is set but iceList places no ice");
    if (ice_goal > ice_cells)
        report.Add("iceCount ", ice_goal, " exceeds the ", ice_cells, " ice cells placed");
    if (has_water && water_cells == 0)
        report.Add("hasWater is set but waterList places no water, so none can spread");
    if (water_goal > 0 && !has_water) report.Add("waterCount is set but the level has no water to spread");
    // Cells that start as water can't be won again. With 63 cells and 5 of them water, a goal of
    // 58 is the highest that passes.
    if (water_goal > static_cast<int>(cells) - water_cells)
        report.Add("waterCount ", water_goal, " exceeds the ", static_cast<int>(cells) - water_cells,
                   " cells that can still turn to water");
    // Either list may be empty or short, so only the cells both of them cover are compared.
    for (std::size_t k = 0; k < std::min(ice.size(), water.size()); ++k)
        if (ice[k] != -1 && water[k] != -1) report.Add("cell ", k, " starts with both ice and water");

    // Every move clears one colour (a closed square too), and a cell is hit at most once a move.
    if (moves < colour_goals)
        report.Add("moveNum ", moves, " is fewer than the ", colour_goals, " colour goals");
    // The minimum doesn't grow with the goal, since it follows from the hits on a single cell and
    // not from the number of cells.
    if (ice_goal > 0 && moves < 3) report.Add("ice takes three hits, moveNum ", moves, " is too small");

    // The board reshuffles only after a move, so a fully fixed board must offer a chain.
    if (balls.size() == cells &&
        std::none_of(balls.begin(), balls.end(), [](int v) { return v == kRandom || v == kHole; }) &&
        !OffersChain(balls, rows, cols))
        report.Add("the starting board offers no chain of three");

    CheckTutorial(slot, rows, cols, balls, ice, water, report);
}

// Checks that there is at least one pair and that the moves cover all pairs with some to spare.
// The balls themselves are in the board file and are matched to these counts by CheckConnectBoard.
void CheckConnect(const Json& level, Report& report) {
    const int moves = Int(level, "moveNum", report, true, 0);
    int pairs = 0;
    for (std::string_view key : kLines) {
        const int v = Int(level, key, report, true, 0);  // a missing line key would count as met
        CheckGoal(key, v, report);
        // An unused line is -1 and must not lower the sum: redLine 2 and blueLine 1 with the other
        // four at -1 make 3 pairs, and need at least 5 moves.
        pairs += std::max(v, 0);
    }
    if (pairs == 0) report.Add("no pair to join");
    if (moves < pairs + kMinConnectSlack)
        report.Add("moveNum ", moves, " leaves less than ", kMinConnectSlack, " moves over the ", pairs,
                   " pairs");
    for (std::string_view key : kBallGoals)
        if (level.contains(key) && Int(level, key, report, false, -1) != -1)
            report.Add("\"", key, "\" belongs to link levels; a connect level leaves it out");
    for (std::string_view key : {"pearlCount", "waterCount", "iceCount"})
        if (level.contains(key) && Int(level, key, report, false, -1) != -1)
            report.Add("\"", key, "\" belongs to link levels; a connect level leaves it out");
}

// Absorbs the rounding of decimal coordinates. It is used on positions already divided by the
// spacing, so the tolerance is a thousandth of a cell.
bool Near(double a, double b) {
    return std::abs(a - b) < 1e-3;
}

}  // namespace

// Returns an empty list if nothing is wrong. The slot alone picks the rule set, whatever mode the
// fields of the level suggest.
std::vector<std::string> CheckLevel(const Json& level, int slot) {
    Report report;
    if (!level.is_object()) {
        report.Add("not a JSON object");
        return report.Take();
    }
    CheckKeys(level, report);
    // The fallback is the slot itself, so a missing levelID gives one message and not a second one
    // about a mismatch.
    if (Int(level, "levelID", report, true, slot) != slot)
        report.Add("levelID differs from the file's slot ", slot);
    const int diff = Int(level, "levelDiff", report, true, 0);
    if (diff < 0 || diff > 2) report.Add("levelDiff ", diff, " is not 0, 1 or 2");
    if (Int(level, "brush", report, true, 0) < 1) report.Add("brush must pay at least 1");
    if (IsConnectSlot(slot))
        CheckConnect(level, report);
    else
        CheckLink(level, slot, report);
    return report.Take();
}

// Checks a board against its level in stages: shape, lattice, balls, ball counts, then the stored
// solution. A stage that later ones build on returns at once when it fails; other problems pile
// up. The order of "balls" carries meaning, because neighbouring entries form a pair.
std::vector<std::string> CheckConnectBoard(const Json& board, const Json& level, int slot) {
    Report report;
    if (!board.is_object() || !board.contains("lattice") || !board.contains("balls") ||
        !board.contains("solution") || !board["lattice"].is_object() || !board["balls"].is_array() ||
        !board["solution"].is_array()) {
        report.Add("needs \"lattice\", \"balls\" and \"solution\"");
        return report.Take();
    }
    if (!board.contains("slot") || board["slot"] != slot)
        report.Add("\"slot\" differs from the file's slot ", slot);
    Lattice lattice;
    // at() throws on a missing key and get() on a wrong type; both exceptions share the base
    // caught here, so one message covers them.
    try {
        const Json& l = board["lattice"];
        lattice = {l.at("rows").get<int>(), l.at("cols").get<int>(), l.at("spacing").get<double>(),
                   l.at("x0").get<double>(), l.at("y0").get<double>()};
    } catch (const nlohmann::json::exception&) {
        report.Add("\"lattice\" needs rows, cols, spacing, x0 and y0");
        return report.Take();
    }
    // The spacing is a divisor below, so this also keeps zero and negative values out of the cell
    // calculation.
    if (lattice.rows < 2 || lattice.cols < 2 || lattice.spacing < kBallGap) {
        report.Add("lattice too small or too tight");
        return report.Take();
    }

    // `cell` is worked out from x and y, not read from the file, and is what the solution's end
    // points are compared with.
    struct Ball {
        std::string kind;
        double x;
        double y;
        Cell cell;
    };
    std::vector<Ball> balls;
    std::map<std::string, int> per_kind;
    const std::set<std::string> kinds{"Bule", "Green", "Orange", "Pink", "Purple", "Red"};
    for (const Json& b : board["balls"]) {
        if (!b.is_object() || !b.contains("kind") || !b.contains("x") || !b.contains("y") ||
            !b["kind"].is_string() || !b["x"].is_number() || !b["y"].is_number()) {
            report.Add("a ball needs \"kind\", \"x\" and \"y\"");
            // Leaving out a malformed ball would shift the numbering of those after it and break
            // up the pairs, so the check ends here. Balls with a wrong kind or position are kept.
            return report.Take();
        }
        Ball ball{b["kind"].get<std::string>(), b["x"].get<double>(), b["y"].get<double>(), {}};
        if (!kinds.contains(ball.kind)) report.Add("unknown ball kind \"", ball.kind, "\"");
        if (ball.x < kAreaXMin + kAreaMargin || ball.x > kAreaXMax - kAreaMargin ||
            ball.y < kAreaYMin + kAreaMargin || ball.y > kAreaYMax - kAreaMargin)
            report.Add("ball at (", ball.x, ", ", ball.y, ") lies outside the drawing area");
        // Turns the position into fractional lattice coordinates and rounds to the nearest cell.
        // With x0 = -2 and spacing 0.8, x = 0.4 gives column 3 exactly, whereas x = 0.5 gives
        // 3.125, which rounds to 3 but is too far from it and counts as off the lattice.
        const double fc = (ball.x - lattice.x0) / lattice.spacing;
        const double fr = (ball.y - lattice.y0) / lattice.spacing;
        ball.cell = {static_cast<int>(std::lround(fr)), static_cast<int>(std::lround(fc))};
        if (!Near(fc, ball.cell.col) || !Near(fr, ball.cell.row) || ball.cell.row < 0 || ball.cell.col < 0 ||
            ball.cell.row >= lattice.rows || ball.cell.col >= lattice.cols)
            report.Add("ball at (", ball.x, ", ", ball.y, ") is off the lattice");
        ++per_kind[ball.kind];
        balls.push_back(ball);
    }
    // Starting j after i compares each two balls once. Two balls placed on the same cell are
    // caught here, at distance 0.
    for (std::size_t i = 0; i < balls.size(); ++i)
        for (std::size_t j = i + 1; j < balls.size(); ++j)
            if (std::hypot(balls[i].x - balls[j].x, balls[i].y - balls[j].y) < kBallGap)
                report.Add("balls ", i, " and ", j, " are closer than ", kBallGap);
    if (balls.size() % 2 != 0) report.Add("odd number of balls");

    for (std::size_t k = 0; k < kLines.size(); ++k) {
        // Reads the count without assuming the level passed its own check; a missing or mistyped
        // line key counts as 0 lines.
        const int lines = level.contains(kLines[k]) && level[kLines[k]].is_number_integer()
                              ? level[kLines[k]].get<int>()
                              : 0;
        // Each line joins two balls, so redLine 2 needs 4 Red ones. A line at -1 needs none, and
        // stray balls of that kind are reported.
        const int want = 2 * std::max(lines, 0);
        const int have =
            per_kind.contains(std::string(kLineKinds[k])) ? per_kind[std::string(kLineKinds[k])] : 0;
        if (have != want)
            report.Add(have, " ", kLineKinds[k], " balls, but ", kLines[k], " ", lines, " needs ", want);
    }

    // The stored solution: pair i joins balls 2i and 2i + 1 along lattice cells.
    const Json& solution = board["solution"];
    // Guards the access to balls 2i and 2i + 1 below. An odd number of balls can't pass it either.
    if (solution.size() * 2 != balls.size()) {
        report.Add(solution.size(), " solution paths for ", balls.size() / 2, " pairs");
        return report.Take();
    }
    std::map<std::pair<int, int>, int> owner;  // cell -> path
    std::set<std::pair<int, int>> ball_cells;
    for (const Ball& b : balls) ball_cells.insert({b.cell.row, b.cell.col});
    std::vector<std::vector<Cell>> paths;
    for (std::size_t i = 0; i < solution.size(); ++i) {
        const Json& s = solution[i];
        std::vector<Cell> path;
        // Covers a missing "cells", a cell with fewer than two entries and values of the wrong
        // type.
        try {
            for (const Json& c : s.at("cells")) path.push_back({c.at(0).get<int>(), c.at(1).get<int>()});
        } catch (const nlohmann::json::exception&) {
            report.Add("solution ", i, " needs \"cells\" of [row, column] pairs");
            return report.Take();
        }
        const Ball& a = balls[2 * i];
        const Ball& b = balls[2 * i + 1];
        if (a.kind != b.kind)
            report.Add("balls ", 2 * i, " and ", 2 * i + 1, " of pair ", i, " differ in kind");
        if (!s.contains("kind") || s["kind"] != a.kind)
            report.Add("solution ", i, " is not of its balls' kind");
        // The size test comes first because front() and back() need a cell. The direction counts
        // too: a path stored from the second ball to the first is reported.
        if (path.size() < 2 || !(path.front() == a.cell) || !(path.back() == b.cell)) {
            report.Add("solution ", i, " does not run from ball ", 2 * i, " to ball ", 2 * i + 1);
            // An empty path holds the place, so the indexes in `paths` still match the solution
            // numbers used in the crossing messages.
            paths.push_back({});
            continue;
        }
        for (std::size_t k = 0; k < path.size(); ++k) {
            const Cell c = path[k];
            if (c.row < 0 || c.col < 0 || c.row >= lattice.rows || c.col >= lattice.cols) {
                report.Add("solution ", i, " leaves the lattice at (", c.row, ", ", c.col, ")");
                continue;
            }
            if (k > 0) {
                const int dr = std::abs(c.row - path[k - 1].row);
                const int dc = std::abs(c.col - path[k - 1].col);
                // A step goes to one of the eight neighbouring cells: (2, 3) to (3, 4) is fine,
                // while (2, 3) to (2, 5) or staying on (2, 3) is a jump.
                if (dr > 1 || dc > 1 || dr + dc == 0) report.Add("solution ", i, " jumps at step ", k);
            }
            // The first and last cells are left out because they hold the path's own balls. In
            // between, running over any ball counts, its own included.
            if (k > 0 && k + 1 < path.size() && ball_cells.contains({c.row, c.col}))
                report.Add("solution ", i, " runs over a ball at (", c.row, ", ", c.col, ")");
            // emplace keeps the first path that took the cell, so the message can name it. A path
            // that comes back to its own cell is caught as well, with the same number twice.
            const auto [it, fresh] = owner.emplace(std::pair{c.row, c.col}, static_cast<int>(i));
            if (!fresh)
                report.Add("solution ", i, " shares cell (", c.row, ", ", c.col, ") with solution ",
                           it->second);
        }
        paths.push_back(path);
    }
    // A diagonal step crosses the other diagonal of its square if some path takes that one.
    std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> steps;
    for (const auto& path : paths)
        for (std::size_t k = 1; k < path.size(); ++k) {
            const std::pair a{path[k - 1].row, path[k - 1].col};
            const std::pair b{path[k].row, path[k].col};
            // Ordering the two ends makes a step the same entry whichever way it was walked.
            steps.insert({std::min(a, b), std::max(a, b)});
        }
    // Needs all steps collected first, so that a crossing with a later path is found as well. Such
    // paths share no cell, which is why the owner test misses them.
    for (std::size_t i = 0; i < paths.size(); ++i)
        for (std::size_t k = 1; k < paths[i].size(); ++k) {
            const Cell p = paths[i][k - 1];
            const Cell q = paths[i][k];
            if (p.row == q.row || p.col == q.col) continue;
            // The two other corners of the square. For a step from (2, 3) to (3, 4) they are (2,
            // 4) and (3, 3), and a step between those crosses it.
            const std::pair a{p.row, q.col};
            const std::pair b{q.row, p.col};
            if (steps.contains({std::min(a, b), std::max(a, b)}))
                report.Add("solution ", i, " crosses another diagonally at step ", k);
        }
    return report.Take();
}

// Runs the checks on the whole data folder. Each problem carries the path relative to data_dir; an
// empty result means nothing was reported.
std::vector<Problem> CheckData(const std::filesystem::path& data_dir) {
    std::vector<Problem> problems;
    // Reports a missing or unparsable file itself and returns false, so callers only have to skip
    // what depends on it.
    auto read = [&](const std::string& rel, Json& out) {
        std::ifstream in(data_dir / rel);
        if (!in) {
            problems.push_back({rel, "missing"});
            return false;
        }
        try {
            out = Json::parse(in);
        } catch (const nlohmann::json::parse_error& e) {
            problems.push_back({rel, std::string("does not parse: ") + e.what()});
            return false;
        }
        return true;
    };
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const std::string level_file = "Levels/level" + std::to_string(slot) + ".json";
        const std::string board_file = "draw/Level" + std::to_string(slot) + ".json";
        Json level;
        // The board check needs the level's line counts, so an unreadable level skips its board
        // too.
        if (!read(level_file, level)) continue;
        for (std::string& what : CheckLevel(level, slot)) problems.push_back({level_file, std::move(what)});
        if (IsConnectSlot(slot)) {
            Json board;
            if (read(board_file, board))
                for (std::string& what : CheckConnectBoard(board, level, slot))
                    problems.push_back({board_file, std::move(what)});
        } else if (std::filesystem::exists(data_dir / board_file)) {
            problems.push_back({board_file, "slot " + std::to_string(slot) +
                                                " is played in link mode; the board is never used"});
        }
    }
    // Stray files are usually a renamed slot.
    for (const auto& [folder, prefix] : {std::pair{"Levels", "level"}, std::pair{"draw", "Level"}}) {
        // directory_iterator throws on a missing folder. Files that should have been in it were
        // already reported slot by slot.
        if (!std::filesystem::is_directory(data_dir / folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(data_dir / folder)) {
            const std::string name = entry.path().filename().string();
            bool known = false;
            // The name must match exactly, case and digits included: "level07.json" is not slot 7.
            // A board of a link slot counts as known here, as the loop above has already reported
            // it.
            for (int slot = 1; slot <= kSlotCount && !known; ++slot)
                known = name == prefix + std::to_string(slot) + ".json";
            if (!known) problems.push_back({std::string(folder) + "/" + name, "not a level slot file"});
        }
    }
    return problems;
}

}  // namespace levelgen
