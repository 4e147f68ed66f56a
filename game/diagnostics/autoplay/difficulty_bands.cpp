/*
 * Turns difficulty labels into bands for the casual win rate, and checks a run of levels against
 * the curve rules. Findings come back as lines of text, so an empty list means that none of the
 * rules found a breach.
 */
#include "diagnostics/autoplay/difficulty_bands.h"

#include <fmt/format.h>

#include <map>

#include "diagnostics/autoplay/balance_report.h"

const char* DifficultyBands::LabelName(int d) {
    static const char* const kNames[] = {"normal", "hard", "super-hard"};
    return d >= 0 && d <= 2 ? kNames[d] : "unknown";
}

// The rest cases come before the switch, which looks at the level's own label alone. With a 2 just
// before, a 0 level gets a floor of 0.9; with a 2 two levels back the floor stays 0.7, but the
// ceiling opens to 1.
DifficultyBands::Band DifficultyBands::For(int levelDiff, int previousDiff, int beforePreviousDiff) {
    if (levelDiff == 0 && previousDiff == 2) return {kRestFloor, 1, 0.96};
    if (levelDiff == 0 && beforePreviousDiff == 2) return {0.7, 1, 0.88};
    switch (levelDiff) {
        case 0: return {0.7, 0.95, 0.85};
        case 1: return {0.35, 0.6, 0.48};
        default: return {0.15, 0.35, 0.25};
    }
}

std::vector<std::string> DifficultyBands::CurveFindings(const std::vector<LevelFigures>& levels) {
    std::vector<std::string> lines;
    std::map<int, const LevelFigures*> bySlot;
    // Orders the levels by number; a repeated level keeps its last entry.
    for (const auto& f : levels) bySlot[f.level] = &f;
    // Wraps at the end: 149 gives 150, and 150 gives 1.
    auto next = [](int level) { return level % kSlotCount + 1; };
    for (const auto& [level, f] : bySlot) {
        auto after = bySlot.find(next(level));
        if (after == bySlot.end()) continue;
        if (f->levelDiff > 0 && after->second->levelDiff > 0)
            lines.push_back(fmt::format("curve: levels {} and {} are both hard or harder, with no normal level between",
                                        level, after->first));
        if (f->levelDiff == 2) {
            // Without casual figures the rest cannot be judged, so it is passed over.
            const ModelFigures* rest = after->second->Of("casual");
            if (rest && rest->winRate < kRestFloor)
                lines.push_back(fmt::format("curve: level {} after super-hard level {} is no rest: casual wins {:.0f} %, "
                                            "not {:.0f} %",
                                            after->first, level, rest->winRate * 100, kRestFloor * 100));
        }
    }
    // Judged only when the run has level 1 and reaches level 10, so a partial run raises no
    // finding here.
    if (bySlot.count(1) && bySlot.rbegin()->first >= kFirstHardBy) {
        bool hard = false;
        for (int l = 1; l <= kFirstHardBy; ++l)
            if (auto it = bySlot.find(l); it != bySlot.end() && it->second->levelDiff > 0) hard = true;
        if (!hard) lines.push_back(fmt::format("curve: no hard level by level {}", kFirstHardBy));
    }
    return lines;
}
