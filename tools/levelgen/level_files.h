#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace levelgen {

// Every file the table produces, by path relative to the data folder, as its final text.
std::map<std::string, std::string> BuildAllFiles();

// Writes BuildAllFiles() under data_dir, creating Levels/ and draw/ as needed.
void WriteAllFiles(const std::filesystem::path& data_dir);

}  // namespace levelgen
