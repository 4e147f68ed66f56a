/*
 * Estimates how many moves a link level takes by playing it many times with a greedy player. Each
 * trial builds a Board, which picks the best-scoring chain or closed square, clears it, lets balls
 * fall and refills, until the goals are met or the move limit is reached. Trials draw from one
 * random stream, so a seed fixes the whole result. The move counts are sorted at the end, and
 * WinRate and Percentile depend on that order.
 */
#include "link_sim.h"

#include <algorithm>
#include <array>

#include "link_layout.h"
#include "rng.h"

namespace levelgen {
namespace {

using Json = nlohmann::ordered_json;

// Has the same value as kRandom, but the constructor replaces random codes with real balls, so
// within kind_ it only marks a cell cleared during a move.
constexpr int kEmpty = -1;
constexpr int kSearchBudget = 30000;  // path steps looked at per move

// Goal slots by ball code: Bule, Green, Orange, Purple, Red.
constexpr std::array<const char*, 5> kColourGoal{"blueBallCount", "greenBallCount", "orangeBallCount",
                                                 "purpleBallCount", "redBallCount"};

// What is still to be collected. Counts go down to 0, and -1 means the goal was never set, so
// anything at or below 0 is met.
struct Goals {
    std::array<int, 5> colour{};
    int any = -1, pearl = -1, water = -1, ice = -1;

    bool Done() const {
        return std::all_of(colour.begin(), colour.end(), [](int v) { return v <= 0; }) && any <= 0 &&
               pearl <= 0 && water <= 0 && ice <= 0;
    }
};

class Board {
public:
    Board(const Json& level, int slot, Rng& rng) : rng_(rng), slot_(slot) {
        rows_ = level["rowNum"].get<int>();
        cols_ = level["columNum"].get<int>();
        const auto n = static_cast<std::size_t>(rows_ * cols_);
        kind_.assign(n, kEmpty);
        ice_.assign(n, 0);
        water_.assign(n, false);
        has_pearl_ = level["haspearl"].get<bool>();
        has_water_ = level["hasWater"].get<bool>();
        const bool special = level["isSpecialLevel"].get<bool>();
        for (std::size_t k = 0; k < n; ++k) {
            const int code = special ? level["ballsList"][k].get<int>() : kRandom;
            // Codes outside the ball range, such as kRandom and kHole, become a random colour, so
            // the board starts with no empty cell.
            kind_[k] = code >= kBule && code <= kPearl ? code : rng_.Below(5);
            // Ice takes three clears of its cell to break, one layer for each.
            if (level["hasIce"].get<bool>() && level["iceList"][k].get<int>() != -1) ice_[k] = 3;
            if (has_water_ && level["waterList"][k].get<int>() != -1) water_[k] = true;
        }
        for (std::size_t c = 0; c < kColourGoal.size(); ++c)
            goals_.colour[c] = level[kColourGoal[c]].get<int>();
        goals_.any = level["anyBallCount"].get<int>();
        goals_.pearl = level["pearlCount"].get<int>();
        goals_.water = level["waterCount"].get<int>();
        goals_.ice = level["iceCount"].get<int>();
    }

    bool Done() const { return goals_.Done(); }

    void PlayMove() {
        std::vector<int> best;
        // Scores are at least 3 for a valid chain, so -1 lets the first one found win.
        long best_score = -1;
        FindBestChain(best, best_score);
        bool square = false;
        // Gets the chain's score to beat, so best is replaced only by a square worth strictly
        // more, and the flag then tells Clear which water rule applies.
        if (slot_ >= 103) square = FindBestSquare(best, best_score);
        if (best.empty()) {  // cannot happen after a reshuffle; keeps the loop finite anyway
            Reshuffle();
            return;
        }
        Clear(best, square);
        // Must come before the chain test: Clear leaves empty cells, which HasChain would match
        // with each other like a colour.
        Settle();
        while (!Done() && !HasChain()) Reshuffle();
    }

private:
    std::size_t At(int r, int c) const { return static_cast<std::size_t>(r * cols_ + c); }
    bool Inside(int r, int c) const { return r >= 0 && c >= 0 && r < rows_ && c < cols_; }

    // Looks at the eight neighbours but not at the cell itself. Cells queued to flood in the same
    // move count as water too.
    bool BordersWater(int r, int c, const std::vector<bool>& queued) const {
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if ((dr || dc) && Inside(r + dr, c + dc) &&
                    (water_[At(r + dr, c + dc)] || queued[At(r + dr, c + dc)]))
                    return true;
        return false;
    }

    // Row 0 is the bottom, so above means higher row numbers. Each of these pearls drops one row
    // when this cell is cleared.
    int PearlsAbove(int r, int c) const {
        int n = 0;
        for (int rr = r + 1; rr < rows_; ++rr) n += kind_[At(rr, c)] == kPearl ? 1 : 0;
        return n;
    }

    // Worth of clearing one cell towards the open goals. A red ball with one pearl above it, while
    // red and pearls are still wanted, gives 1 + 10 + 6 = 17. The kind indexes the colour goals,
    // so pearls and empty cells must not be passed in.
    long CellWeight(std::size_t k) const {
        const int kind = kind_[k];
        const int r = static_cast<int>(k) / cols_;
        const int c = static_cast<int>(k) % cols_;
        long w = 1;
        if (goals_.colour[static_cast<std::size_t>(kind)] > 0) w += 10;
        if (goals_.any > 0) w += 4;
        if (goals_.ice > 0 && ice_[k] > 0) w += 8;
        if (goals_.pearl > 0) w += 6L * PearlsAbove(r, c);
        return w;
    }

    long WaterBonus(const std::vector<int>& cells) const {
        if (goals_.water <= 0) return 0;
        std::vector<bool> queued(kind_.size(), false);
        bool touches = false;
        long fresh = 0;
        for (int k : cells) {
            touches = touches || BordersWater(k / cols_, k % cols_, queued);
            // One layer of ice still counts as fresh, because this very move would break it and
            // let the cell flood.
            fresh += !water_[static_cast<std::size_t>(k)] && ice_[static_cast<std::size_t>(k)] <= 1 ? 1 : 0;
        }
        // Without contact nothing floods, so the bonus is all or nothing: four fresh cells
        // touching water add 24. For a square this is an estimate, since Clear tests the extra
        // balls one by one.
        return touches ? 6 * fresh : 0;
    }

    // Depth-first walk over same-coloured neighbours that scores each path of three or more balls
    // along the way, not just the longest ones. Weight is the running sum for the path, so only
    // the water bonus is worked out anew. Ties keep the path found first.
    void Search(std::vector<int>& path, std::vector<bool>& used, long weight, int& budget,
                std::vector<int>& best, long& best_score) {
        if (--budget < 0) return;
        if (path.size() >= 3) {
            const long score = weight + WaterBonus(path);
            if (score > best_score) {
                best_score = score;
                best = path;
            }
        }
        const int at = path.back();
        const int kind = kind_[static_cast<std::size_t>(at)];
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int r = at / cols_ + dr;
                const int c = at % cols_ + dc;
                if ((!dr && !dc) || !Inside(r, c)) continue;
                const std::size_t k = At(r, c);
                if (used[k] || kind_[k] != kind) continue;
                // Marked for the time of this branch and released afterwards, so another path may
                // pass through the same ball.
                used[k] = true;
                path.push_back(static_cast<int>(k));
                Search(path, used, weight + CellWeight(k), budget, best, best_score);
                path.pop_back();
                used[k] = false;
            }
    }

    void FindBestChain(std::vector<int>& best, long& best_score) {
        // One allowance for the whole board, not for each starting cell. Starts are tried from the
        // bottom row up, and once it is spent the remaining ones return at once with the best
        // chain so far kept.
        int budget = kSearchBudget;
        std::vector<bool> used(kind_.size(), false);
        for (std::size_t k = 0; k < kind_.size(); ++k) {
            if (kind_[k] == kPearl || kind_[k] == kEmpty) continue;
            std::vector<int> path{static_cast<int>(k)};
            used[k] = true;
            Search(path, used, CellWeight(k), budget, best, best_score);
            used[k] = false;
        }
    }

    // A 2 x 2 block of one colour can be traced as a closed square, which takes every ball of
    // that colour on the board.
    bool FindBestSquare(std::vector<int>& best, long& best_score) {
        bool found = false;
        // One block per colour is enough, since any of them collects the same balls and would give
        // the same score.
        std::array<bool, 5> seen{};
        for (int r = 0; r + 1 < rows_; ++r)
            for (int c = 0; c + 1 < cols_; ++c) {
                const int kind = kind_[At(r, c)];
                if (kind < kBule || kind > kRed || seen[static_cast<std::size_t>(kind)]) continue;
                if (kind_[At(r + 1, c)] != kind || kind_[At(r, c + 1)] != kind ||
                    kind_[At(r + 1, c + 1)] != kind)
                    continue;
                seen[static_cast<std::size_t>(kind)] = true;
                std::vector<int> all;
                long score = 0;
                for (std::size_t k = 0; k < kind_.size(); ++k)
                    if (kind_[k] == kind) {
                        all.push_back(static_cast<int>(k));
                        score += CellWeight(k);
                    }
                score += WaterBonus(all);
                if (score > best_score) {
                    best_score = score;
                    best = std::move(all);
                    found = true;
                }
            }
        return found;
    }

    // Books the cleared balls against the goals, then spreads water, and empties the cells last.
    // The ice loop has to run before the water part, which floods only cells with no ice left.
    void Clear(const std::vector<int>& cells, bool square) {
        std::vector<bool> queued(kind_.size(), false);
        for (int k : cells) {
            const auto i = static_cast<std::size_t>(k);
            const int kind = kind_[i];
            if (goals_.colour[static_cast<std::size_t>(kind)] > 0)
                --goals_.colour[static_cast<std::size_t>(kind)];
            if (goals_.any > 0) --goals_.any;
            // Only the clear that breaks the last layer counts towards the ice goal.
            if (ice_[i] > 0 && --ice_[i] == 0 && goals_.ice > 0) --goals_.ice;
        }
        if (has_water_) {
            // A chain turns to water as a whole once one ball touches it; a square's extra
            // balls join one by one, each needing water (or a queued cell) next to it.
            const std::size_t chain = square ? std::min<std::size_t>(4, cells.size()) : cells.size();
            bool touches = false;
            // Nothing is queued yet, so the chain has to touch water that was there before the
            // move.
            for (std::size_t n = 0; n < chain; ++n)
                touches = touches || BordersWater(cells[n] / cols_, cells[n] % cols_, queued);
            if (touches)
                for (std::size_t n = 0; n < chain; ++n) queued[static_cast<std::size_t>(cells[n])] = true;
            // Results feed forward: a ball queued here can let a later one in the list join, so
            // the order of the cells matters.
            for (std::size_t n = chain; n < cells.size(); ++n)
                if (BordersWater(cells[n] / cols_, cells[n] % cols_, queued))
                    queued[static_cast<std::size_t>(cells[n])] = true;
            for (std::size_t k = 0; k < queued.size(); ++k)
                if (queued[k] && ice_[k] == 0 && !water_[k]) {
                    // Cells still under ice stay dry even when queued, and cells already flooded
                    // are not counted again.
                    water_[k] = true;
                    if (goals_.water > 0) --goals_.water;
                }
        }
        for (int k : cells) kind_[static_cast<std::size_t>(k)] = kEmpty;
    }

    void FallAndRefill() {
        for (int c = 0; c < cols_; ++c) {
            // Next row to fill, counted from the bottom. It never passes r, so no unread ball is
            // overwritten: a column of 2, empty, 3, empty becomes 2, 3 and two new balls.
            int w = 0;
            for (int r = 0; r < rows_; ++r)
                if (kind_[At(r, c)] != kEmpty) kind_[At(w++, c)] = kind_[At(r, c)];
            for (; w < rows_; ++w) kind_[At(w, c)] = rng_.Below(5);
        }
    }

    // Collects the pearls that reached the bottom row and lets the columns fall once more. A pearl
    // that arrives there in that second fall waits for the next move.
    void Settle() {
        FallAndRefill();
        if (!has_pearl_) return;
        bool collected = false;
        for (int c = 0; c < cols_; ++c)
            if (kind_[At(0, c)] == kPearl) {
                kind_[At(0, c)] = kEmpty;
                if (goals_.pearl > 0) --goals_.pearl;
                collected = true;
            }
        if (collected) FallAndRefill();
    }

    // The board's own test, quirks included: marks are never cleared between branches.
    bool HasChain() {
        std::vector<bool> check(kind_.size(), false);
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < cols_; ++c)
                if (!check[At(r, c)] && Dfs(r, c, kind_[At(r, c)], 0, check)) return true;
        return false;
    }

    bool Dfs(int i, int j, int kind, int depth, std::vector<bool>& check) {
        if (!Inside(i, j) || kind_[At(i, j)] != kind || check[At(i, j)]) return false;
        check[At(i, j)] = true;
        // Depth starts at 0, so 2 means a third matching ball has been reached.
        if (depth == 2) return true;
        // Since marks stay set after a failed branch, the order of directions can decide whether a
        // chain is found, and with it when the board is reshuffled.
        static constexpr std::array<std::array<int, 2>, 8> kOrder{
            {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
        for (const auto& d : kOrder)
            if (Dfs(i + d[0], j + d[1], kind, depth + 1, check)) return true;
        return false;
    }

    // Redraws the coloured balls only; pearls keep their cells, and ice, water and goals are
    // untouched.
    void Reshuffle() {
        for (int& kind : kind_)
            if (kind != kPearl) kind = rng_.Below(5);
    }

    // Shared with the caller and with later trials, so it must outlive the board.
    Rng& rng_;
    int slot_;
    int rows_ = 0, cols_ = 0;
    bool has_pearl_ = false, has_water_ = false;
    std::vector<int> kind_;
    std::vector<int> ice_;
    std::vector<bool> water_;
    Goals goals_;
};

}  // namespace

double SimResult::WinRate(int move_budget) const {
    if (moves.empty()) return 0;
    // Counts the trials that needed at most the given moves, which works only on sorted data: with
    // 3, 5, 5, 9 and a budget of 5 it finds 3, a rate of 0.75.
    const auto won = std::upper_bound(moves.begin(), moves.end(), move_budget) - moves.begin();
    return static_cast<double>(won) / static_cast<double>(moves.size());
}

int SimResult::Percentile(double p) const {
    if (moves.empty()) return 0;
    // Rounds to the nearest rank: for five trials and p = 0.5, 0.5 * 4 + 0.5 = 2.5 is cut to index
    // 2, the middle one.
    const auto k = static_cast<std::size_t>(p * static_cast<double>(moves.size() - 1) + 0.5);
    return moves[std::min(k, moves.size() - 1)];
}

SimResult SimulateLevel(const Json& level, int slot, int trials, std::uint64_t seed) {
    SimResult result;
    Rng rng(seed);
    for (int t = 0; t < trials; ++t) {
        Board board(level, slot, rng);
        int used = 0;
        // A trial that never meets its goals stops at kGaveUp and is recorded with that count, so
        // it sorts to the slow end.
        while (!board.Done() && used < SimResult::kGaveUp) {
            board.PlayMove();
            ++used;
        }
        result.moves.push_back(used);
    }
    std::sort(result.moves.begin(), result.moves.end());
    return result;
}

}  // namespace levelgen
