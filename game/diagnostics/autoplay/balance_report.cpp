/*
 * Groups attempt results by level and player model, then turns them into win rates, tuning
 * findings and one JSON object. Add stores each result and updates the run totals; the other
 * figures are worked out from the stored results when asked for. Levels reduces each group through
 * Figures and attaches a difficulty band, and its output feeds both LevelFindings and Summary. The
 * model names "casual" and "strong" are fixed keys here: a run under other names still gets
 * figures, but no tuning lines from LevelFindings.
 */
#include "diagnostics/autoplay/balance_report.h"

#include <fmt/format.h>

#include <algorithm>

#include "diagnostics/autoplay/budget_advisor.h"

namespace {

// The strict comparison keeps the alphabetically first cause on a tie, as the map is ordered by
// name; without causes the result is an empty string.
std::string TopCause(const ModelFigures& f) {
    std::string best;
    double rate = 0;
    for (const auto& [cause, r] : f.causeRates)
        if (r > rate) best = cause, rate = r;
    return best;
}

// Takes a share from 0 to 1 and rounds to whole percents, so 0.256 prints as "26 %".
std::string Percent(double share) { return fmt::format("{:.0f} %", share * 100); }

}  // namespace

// Null when that model did not play the level. The pointer leads into this object's own map, so it
// must not outlive the LevelFigures.
const ModelFigures* LevelFigures::Of(const std::string& player) const {
    auto it = models.find(player);
    return it == models.end() ? nullptr : &it->second;
}

// Searching backwards from position 0 is a prefix test, so "softlock_input" matches too. A cause
// not listed here counts as an ordinary loss and leaves the level open to tuning advice.
bool BalanceReport::IsFault(const std::string& cause) {
    return cause.rfind("softlock", 0) == 0 || cause == "error" || cause == "timeout" || cause == "move_ignored" ||
           cause == "stuck_panel" || cause == "no_allowed_chain" || cause == "no_route";
}

// The totals count causes, not attempts: a result with two softlock causes adds two to softLocks_.
// Pushing straight after the lookup means no stored group is empty, which Levels relies on when it
// calls front().
void BalanceReport::Add(const AttemptResult& r) {
    byLevel_[r.level][r.player].push_back(r);
    ++attempts_;
    for (const auto& c : r.causes) {
        if (c.rfind("softlock", 0) == 0) ++softLocks_;
        if (c == "error" || c == "timeout") ++errors_;
    }
    gameSeconds_ += r.gameSeconds;
    wallSeconds_ += r.wallSeconds;
}

// Win rates count the level's own budget only; what the bought moves did is counted apart.
ModelFigures BalanceReport::Figures(const std::vector<AttemptResult>& runs) {
    ModelFigures f;
    double left = 0, stars = 0, moves = 0;
    int continued = 0;
    for (const auto& r : runs) {
        ++f.attempts;
        moves += r.moves;
        // The commas keep all three sums under the condition, so moves left and stars cover the
        // same attempts as the wins they are divided by below.
        if (r.wonOnBudget()) ++f.wins, left += r.movesLeft, stars += r.stars;
        f.nearMisses += r.nearMiss ? 1 : 0;
        continued += r.continued ? 1 : 0;
        f.saves += r.continued && r.won ? 1 : 0;
        // These are plain counts until the division by attempts below: a cause seen in 3 of 20
        // attempts ends at 0.15. An attempt with two causes adds to both, so the rates can sum to
        // more than 1.
        if (!r.wonOnBudget())
            for (const auto& c : r.causes) f.causeRates[c] += 1;
    }
    if (f.attempts > 0) {
        f.winRate = static_cast<double>(f.wins) / f.attempts;
        f.meanMoves = moves / f.attempts;
        f.continueRate = static_cast<double>(continued) / f.attempts;
        for (auto& [c, n] : f.causeRates) n /= f.attempts;
    }
    // Without wins or near misses the means and the save rate keep their default of 0, which
    // avoids a division by zero.
    if (f.wins > 0) f.meanMovesLeft = left / f.wins, f.meanStars = stars / f.wins;
    if (f.nearMisses > 0) f.saveRate = static_cast<double>(f.saves) / f.nearMisses;
    return f;
}

// Levels come out in ascending order, as byLevel_ is sorted. Bands need a second pass because the
// look-back wraps round: level 1 looks at the last slots, which the first pass reaches at its end.
std::vector<LevelFigures> BalanceReport::Levels() const {
    std::vector<LevelFigures> out;
    for (const auto& [level, players] : byLevel_) {
        LevelFigures f;
        // Label, budget and mode come from one attempt and stand for the whole level, so attempts
        // added for a level must agree on them.
        const AttemptResult& any = players.begin()->second.front();
        f.level = level;
        f.levelDiff = any.levelDiff;
        f.moveBudget = any.moveBudget;
        f.mode = any.mode;
        for (const auto& [player, runs] : players) f.models[player] = Figures(runs);
        out.push_back(std::move(f));
    }
    // A band depends on the labels before the level (a rest follows a super-hard level).
    for (size_t i = 0; i < out.size(); ++i) {
        // Level 0 wraps to kSlotCount and level -1 to kSlotCount - 1, while 1 to kSlotCount stay
        // as they are. A level that was not played gives -1 as its label.
        auto diffAt = [&](int level) {
            level = (level + DifficultyBands::kSlotCount - 1) % DifficultyBands::kSlotCount + 1;
            auto it = std::find_if(out.begin(), out.end(), [&](const LevelFigures& f) { return f.level == level; });
            return it == out.end() ? -1 : it->levelDiff;
        };
        out[i].band = DifficultyBands::For(out[i].levelDiff, diffAt(out[i].level - 1), diffAt(out[i].level - 2));
        const auto& players = byLevel_.at(out[i].level);
        auto casual = players.find("casual"), strong = players.find("strong");
        // Only a run with moves to spare shows what a larger budget would do.
        if (casual != players.end() && casual->second.front().extraMoves > 0)
            out[i].suggestedMoveNum =
                BudgetAdvisor::Suggest(casual->second, strong == players.end() ? std::vector<AttemptResult>{}
                                                                                 : strong->second,
                                       out[i].band)
                    .value_or(0);
    }
    return out;
}

// Every fault of every model is listed before the early return, and a fault in one model holds
// back the tuning lines for all of them.
void BalanceReport::LevelFindings(const LevelFigures& f, std::vector<std::string>& lines) {
    bool faulty = false;
    for (const auto& [player, m] : f.models)
        for (const auto& [cause, rate] : m.causeRates)
            if (IsFault(cause)) {
                faulty = true;
                lines.push_back(fmt::format("level {} ({}): {} in {} of attempts (a fault, not tuning)", f.level, player,
                                            cause, Percent(rate)));
            }
    // Figures of a level the autoplayer could not play properly say nothing about its tuning.
    if (faulty) return;
    const char* label = DifficultyBands::LabelName(f.levelDiff);
    // This does not end the function, so the same level can also get a line about the casual
    // player.
    if (const ModelFigures* strong = f.Of("strong"); strong && strong->wins == 0)
        lines.push_back(fmt::format("level {} ({}): the strong player never won; mostly short of \"{}\" - raise "
                                    "moveNum from {}",
                                    f.level, label, TopCause(*strong), f.moveBudget));
    const ModelFigures* casual = f.Of("casual");
    if (!casual) return;
    // Both edges of the band are allowed. With a band of 0.4 to 0.6, a rate of 0.4 gives no line,
    // 0.35 says raise and 0.7 says cut.
    if (casual->winRate < f.band.low || casual->winRate > f.band.high)
        lines.push_back(fmt::format("level {} ({}): the casual player wins {}, outside {}-{}; {} moveNum {}",
                                    f.level, label, Percent(casual->winRate), Percent(f.band.low),
                                    Percent(f.band.high), casual->winRate < f.band.low ? "raise" : "cut",
                                    f.moveBudget));
}

std::vector<std::string> BalanceReport::Findings() const {
    std::vector<std::string> lines;
    std::vector<LevelFigures> levels = Levels();
    for (const auto& f : levels) LevelFindings(f, lines);
    // Summary reads casual figures only, so without them there would be no label to judge.
    if (std::none_of(levels.begin(), levels.end(), [](const LevelFigures& f) { return f.Of("casual"); }))
        return lines;
    for (auto& line : DifficultyBands::CurveFindings(levels)) lines.push_back(std::move(line));
    // The continue offer is judged per label: a single level has too few near misses to say much.
    const nlohmann::ordered_json labels = Summary(levels);
    for (const auto& [name, label] : labels.items()) {
        const int near = label["nearMisses"], saves = label["saves"];
        // Labels with levelDiff 0 are not judged. A share exactly at kSaveShare gives no line, and
        // the words "under a third" are fixed text that does not follow that constant.
        if (label["levelDiff"].get<int>() > 0 && near > 0 && saves < DifficultyBands::kSaveShare * near)
            lines.push_back(fmt::format("{} levels: the +3 moves save {} of {} near misses, under a third", name, saves,
                                        near));
    }
    return lines;
}

nlohmann::ordered_json BalanceReport::Summary(const std::vector<LevelFigures>& levels) const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const char* mode : {"Eliminate", "Connect"})
        for (int d = 0; d <= 2; ++d) {
            // Starting from the opposite ends lets the first rate set both values: rates 0.4 and
            // 0.7 end as low 0.4 and high 0.7.
            double low = 1, high = 0;
            int count = 0, near = 0, saves = 0;
            for (const auto& f : levels) {
                const ModelFigures* m = f.Of("casual");
                if (!m || f.mode != mode || f.levelDiff != d) continue;
                ++count;
                low = std::min(low, m->winRate), high = std::max(high, m->winRate);
                near += m->nearMisses, saves += m->saves;
            }
            // A label without casual figures is left out, so readers cannot count on every key
            // being there.
            if (!count) continue;
            out[fmt::format("{} {}", mode, DifficultyBands::LabelName(d))] = {
                {"levelDiff", d}, {"levels", count}, {"casualWinLow", low}, {"casualWinHigh", high}, {"nearMisses", near},
                {"saves", saves}};
        }
    return out;
}

// Findings calls Levels again, so the figures are computed twice, but from the same stored
// attempts.
nlohmann::ordered_json BalanceReport::ToJson() const {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    std::vector<LevelFigures> figures = Levels();
    for (const auto& f : figures) {
        nlohmann::ordered_json models = nlohmann::ordered_json::object();
        for (const auto& [player, m] : f.models) {
            // Starting from an object makes a model without causes write {} rather than null.
            nlohmann::ordered_json causes = nlohmann::ordered_json::object();
            for (const auto& [c, r] : m.causeRates) causes[c] = r;
            models[player] = {{"attempts", m.attempts},       {"winRate", m.winRate},
                              {"meanMovesLeft", m.meanMovesLeft}, {"meanStars", m.meanStars},
                              {"meanMoves", m.meanMoves},     {"nearMisses", m.nearMisses},
                              {"saves", m.saves},             {"continueRate", m.continueRate},
                              {"saveRate", m.saveRate},       {"failureCauses", causes}};
        }
        levels.push_back({{"level", f.level},
                          {"levelDiff", f.levelDiff},
                          {"mode", f.mode},
                          {"moveNum", f.moveBudget},
                          {"band", {f.band.low, f.band.high}},
                          {"suggestedMoveNum", f.suggestedMoveNum},
                          {"models", models}});
    }
    return {{"attempts", attempts_},
            {"softLocks", softLocks_},
            {"errors", errors_},
            {"gameSeconds", gameSeconds_},
            {"wallSeconds", wallSeconds_},
            {"bands", Summary(figures)},
            {"levels", levels},
            {"findings", Findings()}};
}
