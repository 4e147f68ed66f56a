/*
 * Answers how far a room's purchases have come, from pageId and goodsList. goodsList knows only
 * positions on the current page, so a flat piece id is first shifted by the pieces of the pages
 * before it.
 */
#include "profile/room_one.h"

#include <algorithm>

const RoomPage* RoomOne::CurrentPage() const {
    if (pageId < 0 || static_cast<size_t>(pageId) >= roomPageslist.size()) return nullptr;
    return &roomPageslist[static_cast<size_t>(pageId)];
}

RoomPage* RoomOne::CurrentPage() {
    return const_cast<RoomPage*>(static_cast<const RoomOne*>(this)->CurrentPage());
}

bool RoomOne::HasBought(int position) const {
    return std::find(goodsList.begin(), goodsList.end(), position) != goodsList.end();
}

int RoomOne::PieceCount() const {
    size_t n = 0;
    for (const RoomPage& page : roomPageslist) n += page.roomGoodsList.size();
    return static_cast<int>(n);
}

int RoomOne::PiecesBefore(int page) const {
    size_t n = 0;
    for (size_t i = 0; i < roomPageslist.size() && static_cast<int>(i) < page; ++i) n += roomPageslist[i].roomGoodsList.size();
    return static_cast<int>(n);
}

bool RoomOne::IsPieceBought(int id) const {
    const int before = PiecesBefore(pageId);
    // With pages of 3 and 4 pieces and pageId 1, id 2 counts as bought and id 5 looks up position
    // 2.
    return id < before || HasBought(id - before);
}
