#include "profile/user_data.h"

#include <algorithm>

#include "engine/platform/file_util.h"
#include "profile/json_mgr.h"
#include "profile/rank_bands.h"

namespace {
constexpr const char* kFileName = "UserData";
}

UserData::UserData()
    : lastTime(eng::DateTime::Now()),
      TaskfreshlastTime(lastTime),
      shopRefreshTime(lastTime),
      isFirstEnterLevel(static_cast<size_t>(maxLevel), true),
      hascrown(static_cast<size_t>(maxLevel), false) {}

int UserData::FlagIndex(int level) {
    int slot = ((level % LEVEL_SLOTS) + LEVEL_SLOTS) % LEVEL_SLOTS;
    if (slot == 0) slot = LEVEL_SLOTS;
    return slot - 1;
}

std::string UserData::SavePath() { return JsonMgr::PrivatePath(kFileName); }

void UserData::InitData() {
    if (eng::FileUtil::Exists(SavePath())) return;
    JsonMgr::Instance().SaveData(UserData(), kFileName, JsonType::Mapper);
}

UserData UserData::LoadData() {
    InitData();
    return JsonMgr::Instance().LoadData<UserData>(kFileName, JsonType::Mapper);
}

bool UserData::WriteData() const { return JsonMgr::Instance().SaveData(*this, kFileName, JsonType::Mapper); }

void UserData::OnLoaded() {
    auto pad = [](std::vector<bool>& flags, bool value) {
        if (flags.size() < static_cast<size_t>(LEVEL_SLOTS)) flags.resize(LEVEL_SLOTS, value);
    };
    pad(isFirstEnterLevel, true);
    pad(hascrown, false);
    ClampRanges();
}

void UserData::ClampRanges() {
    curRoom = std::clamp(curRoom, 1, ROOM_COUNT);
    maxRoom = ROOM_COUNT;  // rooms shipped later open for players who already have a profile
    curLevel = std::max(curLevel, 1);
    live = std::clamp(live, 0, LIVE_MAX);
    piggyCoin = std::clamp(piggyCoin, 0, PIGGY_CAP);
    rank = std::clamp(rank, RankBands::BEST, RankBands::WORST);
    showRank = std::clamp(showRank, RankBands::BEST, RankBands::WORST);
    shopPropCanGetNum = std::max(shopPropCanGetNum, 0);
}
