#pragma once
// The player's profile: one shared record (Global::Config::userdata) saved whole to
// "/UserData.json" in the private data folder after every change. Members are listed in Map in
// the file's key order.
#include <string>
#include <vector>

#include "engine/platform/date_time.h"

class UserData {
public:
    // Level files repeat every 150 levels; the per-level flags are kept per slot.
    static constexpr int LEVEL_SLOTS = 150;
    static constexpr int ROOM_COUNT = 4;  // rooms shipped
    static constexpr int LIVE_MAX = 5;
    static constexpr int PIGGY_CAP = 500;
    // The most coins, brushes or boosters of one kind a profile holds: far above anything earned,
    // far enough below the int limit that no sum of rewards overflows on the way.
    static constexpr int COUNT_MAX = 999999999;

    int coin = 1000;
    int live = 5;
    int brush = 0;
    int piggyCoin = 0;
    int starNum = 0;
    int curLevel = 1;
    int curRoom = 1;
    int propBomb = 0;
    int propRocket = 0;
    int propChange = 0;
    int maxLevel = LEVEL_SLOTS;
    int maxRoom = ROOM_COUNT;
    int rank = 100;
    int showRank = 100;
    std::string userName = "Player";
    bool isMusicOn = true;
    bool isSoundsOn = true;
    bool isHapticOn = true;
    bool isHintOn = true;
    eng::DateTime lastTime;
    eng::DateTime TaskfreshlastTime;  // when the task list was last refreshed
    eng::DateTime shopRefreshTime;
    int lastbrush = 0;
    int shopPropCanGetNum = 1;
    bool isGetTask1Reward = false;
    bool isGetTask2Reward = false;
    bool isGetTask3Reward = false;
    std::vector<bool> isFirstEnterLevel;  // per level slot: not given up yet, so a win still crowns
    std::vector<bool> hascrown;  // a crown per level slot: won without giving the level up first

    UserData();

    // Index into isFirstEnterLevel and hascrown for a level number: slot (level mod 150, 0 read as
    // 150) minus one. Every caller goes through here, so levels 1, 151, 301 share a flag.
    static int FlagIndex(int level);
    static std::string SavePath();

    // Writes a default profile when there is none yet.
    static void InitData();
    // Always through the file, so even a brand-new profile is what the text form gives back.
    static UserData LoadData();
    // False when the file could not be replaced (logged; the old file is kept).
    bool WriteData() const;

    void DownRankNum();
    void UpRankNum();
    void InitRankNum();

    // After a read: short flag arrays from an old or damaged file are padded with the defaults, and
    // numbers a damaged or edited file could hold are brought back into the ranges the game uses;
    // each such repair is added to `repairs`.
    void OnLoaded(std::vector<std::string>& repairs);

    template <class V>
    void Map(V& v) {
        v("coin", coin);
        v("live", live);
        v("brush", brush);
        v("piggyCoin", piggyCoin);
        v("starNum", starNum);
        v("curLevel", curLevel);
        v("curRoom", curRoom);
        v("propBomb", propBomb);
        v("propRocket", propRocket);
        v("propChange", propChange);
        v("maxLevel", maxLevel);
        v("maxRoom", maxRoom);
        v("rank", rank);
        v("showRank", showRank);
        v("userName", userName);
        v("isMusicOn", isMusicOn);
        v("isSoundsOn", isSoundsOn);
        v("isHapticOn", isHapticOn);
        v("isHintOn", isHintOn);
        v("lastTime", lastTime);
        v("TaskfreshlastTime", TaskfreshlastTime);
        v("shopRefreshTime", shopRefreshTime);
        v("lastbrush", lastbrush);
        v("shopPropCanGetNum", shopPropCanGetNum);
        v("isGetTask1Reward", isGetTask1Reward);
        v("isGetTask2Reward", isGetTask2Reward);
        v("isGetTask3Reward", isGetTask3Reward);
        v("isFirstEnterLevel", isFirstEnterLevel);
        v("hascrown", hascrown);
    }

private:
    void ClampRanges(std::vector<std::string>& repairs);
};
