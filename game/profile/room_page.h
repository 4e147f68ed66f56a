#pragma once
// One page of a room's pieces, bought together before the next page opens.
#include <vector>

#include "profile/room_goods.h"

class RoomPage {
public:
    std::vector<RoomGoods> roomGoodsList;

    template <class V>
    void Map(V& v) {
        v("roomGoodsList", roomGoodsList);
    }
};
