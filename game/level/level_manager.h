#pragma once
// The level catalogue: maps a level number onto one of the 150 level files, which repeat for
// ever, and keeps the record of the level being played. Every request parses its file anew and
// hands out a record of its own.
#include <memory>
#include <string>

#include "level/level.h"

class LevelManager {
public:
    static constexpr int kSlotCount = 150;

    // Created on first use, then kept for the whole run.
    static LevelManager* Instance();
    // Forgets the catalogue, so the next Instance() starts from the profile again.
    static void Reset() { instance.reset(); }

    Level currentlevelData;

    // levelID mod 150, with 0 read as 150.
    static int GetLevelID(int levelID);
    // "Levels/level{slot}".
    static std::string LevelPath(int levelID);
    // The record of a level's file; a missing or broken file is logged and gives Level::Fallback.
    static Level ReadLevel(int levelID);

    void LoadLevel(int levelID);
    Level GetLevelInfo(int levelID) const;
    // The record of the profile's current level, the one the player plays next.
    Level GetNextLevelData() const;

private:
    LevelManager();
    static inline std::unique_ptr<LevelManager> instance;
};
