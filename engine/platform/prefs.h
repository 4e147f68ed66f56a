#pragma once
// The key-value preference store: typed keys (int, float, string), case-sensitive, kept in
// "prefs.json" in the private data folder. The file is read on first use; a file that does not
// parse is moved aside ("prefs.corrupt") and the store starts empty.
// Writes (always atomic): a change is written at the end of the frame it was made in, but at most
// once a second of real time, so a key set every frame costs one write a second; what changes
// within that second is written at the first frame end after it. Save writes at once (for callers
// that need the value on disk now: pause, quit, consent), and whatever is still unwritten when the
// engine goes is written then. Without a running engine only Save writes.
// Setters run on the main thread, as all game logic; getters may run on any thread.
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
    // False (and logged) when the file could not be written; memory keeps the values and the
    // change stays pending.
    static bool Save();
    // Drops the in-memory store without saving, so the next use reads the file again.
    static void Reset();
    static constexpr const char* kFileName = "prefs.json";
    // Real seconds between two writes made on the store's own account.
    static constexpr double kMinSecondsBetweenWrites = 1;
};

}  // namespace eng
