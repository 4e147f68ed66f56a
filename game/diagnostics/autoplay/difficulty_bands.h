#pragma once
// What each difficulty label promises, as the casual player's win rate on the level's own budget,
// and the shape of the curve: spikes of hard levels with normal ones between, and a rest after
// each super-hard level. The balance report turns every breach into a finding.
#include <string>
#include <vector>

struct LevelFigures;

class DifficultyBands {
public:
    struct Band {
        double low = 0, high = 1;
        double aim = 0.5;  // where a retune puts the level, inside the band
    };
    static constexpr double kRestFloor = 0.9;         // an easy level after a super-hard one
    static constexpr double kSaveShare = 1.0 / 3;     // near misses the +3 moves should save (hard, super hard)
    static constexpr int kFirstHardBy = 10;
    static constexpr int kSlotCount = 150;

    // The band of a label; the level right after a super-hard one is a rest instead, and the one
    // after that may be a rest too.
    static Band For(int levelDiff, int previousDiff, int beforePreviousDiff);
    // The curve rules over a run of levels in order (level 1 follows level 150).
    static std::vector<std::string> CurveFindings(const std::vector<LevelFigures>& levels);
    static const char* LabelName(int levelDiff);
};
