#pragma once
// The win-rate chart of a balance report: one bar per level, coloured by levelDiff, as PNG.
#include <string>
#include <vector>

struct LevelFigures;

class ReportChart {
public:
    // Returns an error message, empty on success.
    static std::string WritePng(const std::vector<LevelFigures>& levels, const std::string& file);
};
