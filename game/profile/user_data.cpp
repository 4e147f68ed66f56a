/*
 * Creates, loads, saves and repairs the player's profile through JsonMgr. LoadData first makes
 * sure a profile exists, then reads it; during that read JsonMgr calls OnLoaded, which pads the
 * flag arrays and clamps the numbers. What is added to repairs decides more than the log: a single
 * entry makes JsonMgr set the private file aside and write the repaired record in its place.
 */
#include "profile/user_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/platform/file_util.h"
#include "profile/json_mgr.h"
#include "profile/rank_bands.h"

namespace {
constexpr const char* kFileName = "UserData";
}

// Members are initialized in declaration order, so lastTime is ready for the two times copied from
// it, and maxLevel already has its default when it sizes the arrays.
UserData::UserData()
    : lastTime(eng::DateTime::Now()),
      TaskfreshlastTime(lastTime),
      shopRefreshTime(lastTime),
      isFirstEnterLevel(static_cast<size_t>(maxLevel), true),
      hascrown(static_cast<size_t>(maxLevel), false) {}

int UserData::FlagIndex(int level) {
    // The second modulo keeps negative levels in range: -1 becomes 149. Level 150 gives 0, is read
    // as 150 and ends at index 149; level 151 ends at index 0.
    int slot = ((level % LEVEL_SLOTS) + LEVEL_SLOTS) % LEVEL_SLOTS;
    if (slot == 0) slot = LEVEL_SLOTS;
    return slot - 1;
}

std::string UserData::SavePath() { return JsonMgr::PrivatePath(kFileName); }

void UserData::InitData() {
    // A profile that is only in its last good copy, or only in memory after a failed write, is
    // still the player's: a default file must not take its place.
    if (JsonMgr::HasSaved(kFileName)) return;
    JsonMgr::Instance().SaveData(UserData(), kFileName, JsonType::Mapper);
}

UserData UserData::LoadData() {
    InitData();
    return JsonMgr::Instance().LoadData<UserData>(kFileName, JsonType::Mapper);
}

bool UserData::WriteData() const { return JsonMgr::Instance().SaveData(*this, kFileName, JsonType::Mapper); }

void UserData::OnLoaded(std::vector<std::string>& repairs) {
    auto pad = [](std::vector<bool>& flags, bool value) {
        // Only missing slots are filled; flags already read keep their values, and longer arrays
        // stay as they are. Nothing is added to repairs here.
        if (flags.size() < static_cast<size_t>(LEVEL_SLOTS)) flags.resize(LEVEL_SLOTS, value);
    };
    pad(isFirstEnterLevel, true);
    pad(hascrown, false);
    ClampRanges(repairs);
}

namespace {
void Clamp(std::vector<std::string>& repairs, const char* name, int& field, int lo, int hi) {
    int fixed = std::clamp(field, lo, hi);
    // A value already in range must leave no entry, or every load would rewrite the file.
    if (fixed == field) return;
    repairs.push_back(fmt::format("{}: {} is outside {}..{}; clamped to {}", name, field, lo, hi, fixed));
    field = fixed;
}
}  // namespace

void UserData::ClampRanges(std::vector<std::string>& repairs) {
    constexpr int kNoLimit = std::numeric_limits<int>::max();
    // Set without an entry in repairs, so a changed room count alone does not count as damage.
    maxRoom = ROOM_COUNT;  // rooms shipped later open for players who already have a profile
    Clamp(repairs, "curRoom", curRoom, 1, ROOM_COUNT);
    Clamp(repairs, "curLevel", curLevel, 1, kNoLimit);
    Clamp(repairs, "live", live, 0, LIVE_MAX);
    Clamp(repairs, "piggyCoin", piggyCoin, 0, PIGGY_CAP);
    Clamp(repairs, "rank", rank, RankBands::BEST, RankBands::WORST);
    Clamp(repairs, "showRank", showRank, RankBands::BEST, RankBands::WORST);
    Clamp(repairs, "shopPropCanGetNum", shopPropCanGetNum, 0, kNoLimit);
    Clamp(repairs, "coin", coin, 0, COUNT_MAX);
    Clamp(repairs, "brush", brush, 0, COUNT_MAX);
    Clamp(repairs, "lastbrush", lastbrush, 0, COUNT_MAX);
    Clamp(repairs, "propBomb", propBomb, 0, COUNT_MAX);
    Clamp(repairs, "propRocket", propRocket, 0, COUNT_MAX);
    Clamp(repairs, "propChange", propChange, 0, COUNT_MAX);
}
