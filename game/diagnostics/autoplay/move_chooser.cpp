#include "diagnostics/autoplay/move_chooser.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Cells = std::vector<std::array<int, 2>>;

constexpr double kGoalBall = 10;     // a ball a goal still needs
constexpr double kIceHit = 6;        // a hit on ice while the ice goal is open
constexpr double kIceBreak = 14;     // the third hit, which counts
constexpr double kWaterCell = 9;     // a new water cell while the water goal is open
constexpr double kPearlStep = 5;     // a pearl one row nearer the bottom
constexpr double kPearlHome = 25;    // a pearl that reaches the bottom row
constexpr double kPerBall = 1;       // any ball: longer chains churn the board and earn stars
constexpr double kLowRow = 0.05;     // clearing low shakes up more of the board

bool Open(int need) { return need > 0; }

}  // namespace

double MoveChooser::GoalScore(const BoardSnapshot& b, const Cells& cells) {
    std::array<int, 6> perColour{};
    int ice = 0, iceBreaks = 0;
    for (auto [r, c] : cells) {
        int k = b.At(r, c);
        if (k >= 0 && k < 6) ++perColour[static_cast<size_t>(k)];
        int state = b.IceAt(r, c);
        if (state >= 0) (state >= 2 ? iceBreaks : ice) += 1;
    }
    double s = 0;
    int anyCount = 0;
    for (size_t k = 0; k < 6; ++k) {
        if (static_cast<int>(k) != BoardSnapshot::kPink) anyCount += perColour[k];
        if (Open(b.colourNeed[k])) s += kGoalBall * std::min(perColour[k], b.colourNeed[k]);
    }
    if (Open(b.anyNeed)) s += kGoalBall * std::min(anyCount, b.anyNeed);
    if (Open(b.iceNeed)) s += kIceHit * ice + kIceBreak * std::min(iceBreaks, b.iceNeed);
    return s;
}

double MoveChooser::PearlScore(const BoardSnapshot& b, const Cells& cells) {
    if (!Open(b.pearlNeed)) return 0;
    double s = 0;
    for (int r = 0; r < b.rows; ++r) {
        for (int c = 0; c < b.cols; ++c) {
            if (b.At(r, c) != BoardSnapshot::kPearl) continue;
            int drop = 0;
            for (auto [cr, cc] : cells) drop += cc == c && cr < r ? 1 : 0;
            s += kPearlStep * drop + (drop >= r && drop > 0 ? kPearlHome : 0);
        }
    }
    return s;
}

double MoveChooser::WaterScore(const BoardSnapshot& b, const Cells& cells) {
    if (!Open(b.waterNeed)) return 0;
    bool touches = false;
    for (auto [r, c] : cells) {
        for (int dr = -1; dr <= 1 && !touches; ++dr)
            for (int dc = -1; dc <= 1 && !touches; ++dc)
                touches = (dr || dc) && b.In(r + dr, c + dc) && b.WaterAt(r + dr, c + dc);
    }
    if (!touches) return 0;
    int fresh = 0;
    for (auto [r, c] : cells) fresh += !b.WaterAt(r, c) && b.IceAt(r, c) < 0 ? 1 : 0;
    return kWaterCell * std::min(fresh, b.waterNeed);
}

double MoveChooser::Score(const BoardSnapshot& b, const Cells& cells) {
    double low = 0;
    for (auto [r, c] : cells) low += b.rows - r;
    return GoalScore(b, cells) + PearlScore(b, cells) + WaterScore(b, cells) + kPerBall * static_cast<double>(cells.size()) +
           kLowRow * low;
}

void MoveChooser::Offer(const BoardSnapshot& b, Cells cells, bool square, std::optional<ChosenMove>& best) {
    double s = Score(b, cells);
    if (best && s <= best->score) return;
    best = ChosenMove{std::move(cells), square, s};
}

void MoveChooser::Search(const BoardSnapshot& b, Cells& path, std::vector<char>& used, int maxChain, int& budget,
                         std::optional<ChosenMove>& best) {
    if (--budget < 0) return;
    if (path.size() >= 3) Offer(b, path, false, best);
    if (static_cast<int>(path.size()) >= maxChain) return;
    auto [r, c] = path.back();
    int k = b.At(r, c);
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            int nr = r + dr, nc = c + dc;
            if ((!dr && !dc) || !b.In(nr, nc) || b.At(nr, nc) != k) continue;
            size_t i = static_cast<size_t>(nr * b.cols + nc);
            if (used[i]) continue;
            used[i] = 1;
            path.push_back({nr, nc});
            Search(b, path, used, maxChain, budget, best);
            path.pop_back();
            used[i] = 0;
        }
    }
}

// A 2 by 2 block walked round and back to its first ball closes a square: every ball of the
// colour goes, which is scored on the whole colour but drawn as the five-cell loop.
void MoveChooser::OfferSquares(const BoardSnapshot& b, std::optional<ChosenMove>& best) {
    for (int r = 0; r + 1 < b.rows; ++r) {
        for (int c = 0; c + 1 < b.cols; ++c) {
            int k = b.At(r, c);
            if (!BoardSnapshot::Linkable(k) || b.At(r, c + 1) != k || b.At(r + 1, c + 1) != k || b.At(r + 1, c) != k)
                continue;
            Cells all;
            for (int rr = 0; rr < b.rows; ++rr)
                for (int cc = 0; cc < b.cols; ++cc)
                    if (b.At(rr, cc) == k) all.push_back({rr, cc});
            double s = Score(b, all);
            if (best && s <= best->score) continue;
            best = ChosenMove{{{r, c}, {r, c + 1}, {r + 1, c + 1}, {r + 1, c}, {r, c}}, true, s};
        }
    }
}

std::optional<ChosenMove> MoveChooser::BestFrom(const BoardSnapshot& b, int r, int c, int maxChain, int budget) {
    std::optional<ChosenMove> best;
    if (!b.In(r, c) || !BoardSnapshot::Linkable(b.At(r, c))) return best;
    std::vector<char> used(static_cast<size_t>(b.rows * b.cols), 0);
    used[static_cast<size_t>(r * b.cols + c)] = 1;
    Cells path(1, {r, c});
    Search(b, path, used, maxChain, budget, best);
    return best;
}

std::optional<ChosenMove> MoveChooser::BestSquare(const BoardSnapshot& b) {
    std::optional<ChosenMove> best;
    if (b.squares) OfferSquares(b, best);
    return best;
}

std::optional<ChosenMove> MoveChooser::Choose(const BoardSnapshot& b) {
    std::optional<ChosenMove> best;
    // Split the budget over the starting cells so one big field cannot starve the rest.
    int budget = kSearchBudget / std::max(1, b.rows * b.cols) + 1;
    for (int r = 0; r < b.rows; ++r) {
        for (int c = 0; c < b.cols; ++c) {
            auto from = BestFrom(b, r, c, kMaxChain, budget);
            if (from && (!best || from->score > best->score)) best = std::move(from);
        }
    }
    if (b.squares) OfferSquares(b, best);
    return best;
}

bool MoveChooser::HasChain(const BoardSnapshot& b) {
    for (int r = 0; r < b.rows; ++r) {
        for (int c = 0; c < b.cols; ++c) {
            int k = b.At(r, c);
            if (!BoardSnapshot::Linkable(k)) continue;
            int same = 0;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    same += (dr || dc) && b.In(r + dr, c + dc) && b.At(r + dr, c + dc) == k ? 1 : 0;
            // A ball with two like neighbours is the middle of a chain of three.
            if (same >= 2) return true;
        }
    }
    return false;
}
