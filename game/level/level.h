#pragma once
// One level file as a record. Keys are the field names; a missing key keeps the default below.
#include <vector>

struct Level {
    int levelID = 0;
    int rowNum = 0;
    int columNum = 0;  // column count
    int moveNum = 0;
    int redBallCount = -1;
    int greenBallCount = -1;
    int blueBallCount = -1;
    int orangeBallCount = -1;
    int purpleBallCount = -1;
    int anyBallCount = -1;
    int pearlCount = -1;
    int waterCount = -1;
    int iceCount = -1;
    bool isSpecialLevel = false;
    bool haspearl = false;
    bool hasWater = false;
    bool hasIce = false;
    int brush = 0;
    std::vector<int> ballsList;
    std::vector<int> iceList;
    std::vector<int> waterList;
    int levelDiff = 0;  // difficulty: 0 normal, 1 hard, 2 super hard
    int redLine = 0;
    int greenLine = 0;
    int blueLine = 0;
    int orangeLine = 0;
    int purpleLine = 0;
    int pinkLine = 0;

    // The entry of a cell list, or -1 (nothing special) past its end.
    static int CellCode(const std::vector<int>& list, int index);

    // Played when a level file is missing or broken: a random 6 by 6 board with an any-colour goal.
    static Level Fallback(int slot);

    bool operator==(const Level&) const = default;

    template <class V>
    void Map(V& v) {
        v("levelID", levelID);
        v("rowNum", rowNum);
        v("columNum", columNum);
        v("moveNum", moveNum);
        v("redBallCount", redBallCount);
        v("greenBallCount", greenBallCount);
        v("blueBallCount", blueBallCount);
        v("orangeBallCount", orangeBallCount);
        v("purpleBallCount", purpleBallCount);
        v("anyBallCount", anyBallCount);
        v("pearlCount", pearlCount);
        v("waterCount", waterCount);
        v("iceCount", iceCount);
        v("isSpecialLevel", isSpecialLevel);
        v("haspearl", haspearl);
        v("hasWater", hasWater);
        v("hasIce", hasIce);
        v("brush", brush);
        v("ballsList", ballsList);
        v("iceList", iceList);
        v("waterList", waterList);
        v("levelDiff", levelDiff);
        v("redLine", redLine);
        v("greenLine", greenLine);
        v("blueLine", blueLine);
        v("orangeLine", orangeLine);
        v("purpleLine", purpleLine);
        v("pinkLine", pinkLine);
    }
};
