/*
 * Opens the room-list page and finds its entries through the scroll; without one, nothing is shown
 * and lookups give null.
 */
#include "rooms/room_panel.h"

#include "rooms/room_item.h"
#include "rooms/room_scroll.h"

void RoomPanel::Show() {
    Init();
    if (roomScroll) roomScroll->Show();
}

RoomItem* RoomPanel::SelectRoomItem(int i) const { return roomScroll ? roomScroll->Entry(i) : nullptr; }
