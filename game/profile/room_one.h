#pragma once
// One room's record: what it is made of (pages of pieces, names, prices, pictures) and how far the
// player has come with it. Shipped as "Rooms/Json/Room{n}"; once changed it is saved whole to
// "/Room{n}.json". Members are listed in Map in the file's key order.
#include <string>
#include <vector>

#include "profile/room_page.h"

class RoomOne {
public:
    // roomState values: the room's entry in the room list.
    static constexpr int LOCKED = 0;
    static constexpr int IN_PROGRESS = 1;
    static constexpr int OPEN = 2;
    static constexpr int FINISHED = 3;

    int id = 0;
    std::string name;
    std::string roomimagepath;
    int GoodsCount = 0;
    int roomState = LOCKED;
    int pageId = 0;
    int roomProgress = 0;
    std::vector<int> goodsList;  // positions on the current page already bought
    bool IsGetBox = false;
    std::vector<RoomPage> roomPageslist;

    // The page being bought, or null when pageId is outside the pages.
    const RoomPage* CurrentPage() const;
    RoomPage* CurrentPage();
    bool IsFinished() const { return GoodsCount > 0 && roomProgress >= GoodsCount; }
    bool HasBought(int position) const;
    int PieceCount() const;
    // Pieces on the pages before `page` (all bought once the room is past them).
    int PiecesBefore(int page) const;
    // Piece `id` of the flat list is bought: on a page behind, or in goodsList on this one.
    bool IsPieceBought(int id) const;

    template <class V>
    void Map(V& v) {
        v("id", id);
        v("name", name);
        v("roomimagepath", roomimagepath);
        v("GoodsCount", GoodsCount);
        v("roomState", roomState);
        v("pageId", pageId);
        v("roomProgress", roomProgress);
        v("goodsList", goodsList);
        v("IsGetBox", IsGetBox);
        v("roomPageslist", roomPageslist);
    }
};
