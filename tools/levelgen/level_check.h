#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace levelgen {

struct Problem {
    std::string file;  // relative to the data folder, e.g. "Levels/level7.json"
    std::string what;
};

// Every problem of one parsed level file of the given slot. `board` is the parsed connect
// template of that slot, or null when there is none.
std::vector<std::string> CheckLevel(const nlohmann::ordered_json& level, int slot);
std::vector<std::string> CheckConnectBoard(const nlohmann::ordered_json& board,
                                           const nlohmann::ordered_json& level, int slot);

// Reads Levels/ and draw/ under data_dir and checks all 150 slots and both folders.
std::vector<Problem> CheckData(const std::filesystem::path& data_dir);

}  // namespace levelgen
