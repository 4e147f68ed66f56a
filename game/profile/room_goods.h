#pragma once
// One piece of furniture of a room: its card name, its place in the room's flat list, its price
// and the look the player chose for it. Members are listed in Map in the file's key order.
#include <string>

class RoomGoods {
public:
    static constexpr int LOOK_COUNT = 4;  // look 0 is the room's worn start, 1..3 the choices

    std::string name;
    int id = 0;
    std::string imagepath;  // sprite prefix: the looks are the prefix followed by 0..3
    int brushCount = 0;
    int nowOption = 0;
    bool isUnLock = false;  // placed: bought and given a look

    template <class V>
    void Map(V& v) {
        v("name", name);
        v("id", id);
        v("imagepath", imagepath);
        v("brushCount", brushCount);
        v("nowOption", nowOption);
        v("isUnLock", isUnLock);
    }
};
