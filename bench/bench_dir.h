#pragma once
// A fresh, empty data folder for one benchmark, under the system's temporary folder.
#include <filesystem>
#include <string>

inline std::string BenchDir(const std::string& name) {
    std::string dir = (std::filesystem::temp_directory_path() / ("linkhome-bench-" + name)).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
