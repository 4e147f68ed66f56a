#include "diagnostics/autoplay/balance_report.h"

#include <fmt/format.h>

namespace {

// Ease bands: normal levels should be won at least this often, and none always won lazily.
constexpr double kNormalFloor = 0.6;
constexpr double kEasyLeftShare = 0.5;
const char* kDiffNames[] = {"normal", "hard", "super-hard"};

const char* DiffName(int d) { return d >= 0 && d <= 2 ? kDiffNames[d] : "unknown"; }

}  // namespace

bool BalanceReport::IsFault(const std::string& cause) {
    return cause.rfind("softlock", 0) == 0 || cause == "error" || cause == "timeout" || cause == "move_ignored" ||
           cause == "stuck_panel" || cause == "no_allowed_chain" ||
           cause == "no_route";
}

namespace {

std::string TopCause(const LevelFigures& f) {
    std::string best;
    double rate = 0;
    for (const auto& [cause, r] : f.causeRates)
        if (r > rate) best = cause, rate = r;
    return best;
}

}  // namespace

void BalanceReport::Add(const AttemptResult& r) {
    byLevel_[r.level].push_back(r);
    ++attempts_;
    for (const auto& c : r.causes) {
        if (c.rfind("softlock", 0) == 0) ++softLocks_;
        if (c == "error" || c == "timeout") ++errors_;
    }
    gameSeconds_ += r.gameSeconds;
    wallSeconds_ += r.wallSeconds;
}

std::vector<LevelFigures> BalanceReport::Levels() const {
    std::vector<LevelFigures> out;
    for (const auto& [level, runs] : byLevel_) {
        LevelFigures f;
        f.level = level;
        f.levelDiff = runs.front().levelDiff;
        f.moveBudget = runs.front().moveBudget;
        f.mode = runs.front().mode;
        double left = 0, stars = 0, moves = 0;
        for (const auto& r : runs) {
            ++f.attempts;
            moves += r.moves;
            if (r.won) ++f.wins, left += r.movesLeft, stars += r.stars;
            for (const auto& c : r.causes) f.causeRates[c] += 1;
        }
        if (f.attempts > 0) {
            f.winRate = static_cast<double>(f.wins) / f.attempts;
            f.meanMoves = moves / f.attempts;
            for (auto& [c, n] : f.causeRates) n /= f.attempts;
        }
        if (f.wins > 0) f.meanMovesLeft = left / f.wins, f.meanStars = stars / f.wins;
        out.push_back(f);
    }
    return out;
}

std::vector<std::string> BalanceReport::Findings() const {
    std::vector<std::string> lines;
    std::vector<LevelFigures> levels = Levels();
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelFigures& f = levels[i];
        bool faulty = false;
        for (const auto& [cause, rate] : f.causeRates)
            if (IsFault(cause)) {
                faulty = true;
                lines.push_back(fmt::format("level {}: {} in {:.0f} % of attempts (a fault, not tuning)", f.level, cause,
                                            rate * 100));
            }
        // Figures of a level the autoplayer could not play properly say nothing about its tuning.
        if (faulty) continue;
        if (f.wins == 0) {
            lines.push_back(fmt::format("level {} ({}): never won; mostly short of \"{}\" - raise moveNum from {} or lower "
                                        "that goal",
                                        f.level, DiffName(f.levelDiff), TopCause(f), f.moveBudget));
        } else if (f.levelDiff == 0 && f.winRate < kNormalFloor) {
            lines.push_back(fmt::format("level {} (normal): won {:.0f} %, below 60 %; mostly short of \"{}\" - add moves "
                                        "to moveNum {} or lower that goal",
                                        f.level, f.winRate * 100, TopCause(f), f.moveBudget));
        }
        if (f.winRate == 1 && f.moveBudget > 0 && f.meanMovesLeft > kEasyLeftShare * f.moveBudget)
            lines.push_back(fmt::format("level {} ({}): always won with {:.1f} of {} moves left - cut moveNum or raise "
                                        "its goals",
                                        f.level, DiffName(f.levelDiff), f.meanMovesLeft, f.moveBudget));
        // Within a stretch, a harder level should not be won more often than the easier one before
        // it in the same mode: a connect board and a link board are not won the same way.
        if (f.levelDiff > 0)
            for (size_t j = i; j-- > 0;)
                if (levels[j].mode == f.mode && levels[j].levelDiff < f.levelDiff) {
                    if (f.winRate > levels[j].winRate + 0.05)
                        lines.push_back(fmt::format("level {} ({}): won {:.0f} %, more than level {} ({}) at {:.0f} % - "
                                                    "tighten it",
                                                    f.level, DiffName(f.levelDiff), f.winRate * 100, levels[j].level,
                                                    DiffName(levels[j].levelDiff), levels[j].winRate * 100));
                    break;
                }
    }
    return lines;
}

nlohmann::ordered_json BalanceReport::ToJson() const {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const auto& f : Levels()) {
        nlohmann::ordered_json causes = nlohmann::ordered_json::object();
        for (const auto& [c, r] : f.causeRates) causes[c] = r;
        levels.push_back({{"level", f.level},
                          {"levelDiff", f.levelDiff},
                          {"mode", f.mode},
                          {"moveNum", f.moveBudget},
                          {"attempts", f.attempts},
                          {"winRate", f.winRate},
                          {"meanMovesLeft", f.meanMovesLeft},
                          {"meanStars", f.meanStars},
                          {"meanMoves", f.meanMoves},
                          {"failureCauses", causes}});
    }
    return {{"attempts", attempts_},
            {"softLocks", softLocks_},
            {"errors", errors_},
            {"gameSeconds", gameSeconds_},
            {"wallSeconds", wallSeconds_},
            {"levels", levels},
            {"findings", Findings()}};
}
