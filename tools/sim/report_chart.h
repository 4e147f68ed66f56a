#pragma once
// The win-rate chart of a balance report, as PNG: per level the casual player's bar, coloured by
// levelDiff, in front of the strong player's pale one, with the level's band marked.
#include <string>
#include <vector>

struct LevelFigures;

class ReportChart {
public:
    // Returns an error message, empty on success.
    static std::string WritePng(const std::vector<LevelFigures>& levels, const std::string& file);
};
