/*
 * Turns a level number into a Level record: the number is folded onto a slot, the slot names a
 * JSON resource, and ReadLevel parses it or falls back to the built-in level. The constructor and
 * LoadLevel set currentlevelData, while GetLevelInfo and GetNextLevelData leave it alone.
 */
#include "level/level_manager.h"

#include <fmt/format.h>

#include "engine/core/debug.h"
#include "engine/platform/json_mapper.h"
#include "engine/resources/resources.h"
#include "level/profile_level.h"

namespace {

// A short list would be read past its end; its missing cells read as -1 instead.
void CheckCellList(const std::string& path, const char* key, const std::vector<int>& list, long long cells) {
    // A board without cells needs no entries, and a list longer than the board is accepted
    // silently.
    if (cells <= 0 || static_cast<long long>(list.size()) >= cells) return;
    eng::Debug::LogError("level.cells", fmt::format("{}: {} has {} of {} entries; the missing cells read as -1",
                                                    path, key, list.size(), cells));
}

}  // namespace

LevelManager* LevelManager::Instance() {
    if (!instance) instance.reset(new LevelManager());
    return instance.get();
}

// Runs on the first Instance() call, so the starting record follows the profile as it stands at
// that moment.
LevelManager::LevelManager() : currentlevelData(ReadLevel(ProfileLevel())) {}

int LevelManager::GetLevelID(int levelID) {
    int slot = levelID % kSlotCount;
    // The remainder takes the sign of levelID in C++: -1 gives -1 and becomes 149. In the valid
    // range 151 gives 1, and 150 gives 0, which the return turns into 150.
    if (slot < 0) slot += kSlotCount;  // only levels from 1 are valid; keep a stray one in range
    return slot == 0 ? kSlotCount : slot;
}

std::string LevelManager::LevelPath(int levelID) { return fmt::format("Levels/level{}", GetLevelID(levelID)); }

Level LevelManager::ReadLevel(int levelID) {
    const int slot = GetLevelID(levelID);
    const std::string path = LevelPath(levelID);
    auto text = eng::Resources::LoadText(path);
    if (!text) {
        eng::Debug::LogError("level.missing", path + ": no level file; playing the built-in level instead");
        return Level::Fallback(slot);
    }
    Level level;
    std::string error;
    if (!eng::JsonMapper::FromJson(text->text, level, &error)) {
        eng::Debug::LogError("level.broken", path + ": " + error + "; playing the built-in level instead");
        return Level::Fallback(slot);
    }
    // Widened before multiplying, so absurd sizes in a file cannot overflow int.
    const long long cells = static_cast<long long>(level.rowNum) * level.columNum;
    // Each list is checked only when its flag is on. A short list is logged, yet the level is
    // still played as read.
    if (level.isSpecialLevel) CheckCellList(path, "ballsList", level.ballsList, cells);
    if (level.hasIce) CheckCellList(path, "iceList", level.iceList, cells);
    if (level.hasWater) CheckCellList(path, "waterList", level.waterList, cells);
    return level;
}

void LevelManager::LoadLevel(int levelID) { currentlevelData = ReadLevel(levelID); }

Level LevelManager::GetLevelInfo(int levelID) const { return ReadLevel(levelID); }

Level LevelManager::GetNextLevelData() const {
    const int level = ProfileLevel();
    eng::Debug::Log(std::to_string(GetLevelID(level)));
    return ReadLevel(level);
}
