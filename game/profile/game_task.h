#pragma once
// One task of the week's list and the list as "/Task.json" keeps it: a JSON array of these
// records, addressed by position (the after-win update knows each index's meaning). Members are
// listed in Map in the file's key order.
#include <string>
#include <vector>

class GameTask {
public:
    int id = 0;  // from the template; nothing reads it
    std::string eventName;
    int needNum = 1;
    int nowNum = 0;
    bool isComplete = false;
    bool isFirstEnter = true;  // its completion mark has not been shown to the player yet

    template <class V>
    void Map(V& v) {
        v("id", id);
        v("eventName", eventName);
        v("needNum", needNum);
        v("nowNum", nowNum);
        v("isComplete", isComplete);
        v("isFirstEnter", isFirstEnter);
    }
};

using GameTaskList = std::vector<GameTask>;
