#pragma once
// The key-value preference store: typed keys (int, float, string), case-sensitive. Setters change
// memory; Save writes "prefs.json" in the private data folder atomically. The file is read on first
// use; a file that does not parse is moved aside ("prefs.corrupt") and the store starts empty.
#include <string>

namespace eng {

class Prefs {
public:
    // A missing key, or one stored with another type, gives the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // False (and logged) when the file could not be written; memory keeps the values.
    static bool Save();
    // Drops the in-memory store without saving, so the next use reads the file again.
    static void Reset();
    static constexpr const char* kFileName = "prefs.json";
};

}  // namespace eng
