#pragma once
// The room-list page (page 1 of the home strip).
#include "engine/core/component.h"
#include "engine/core/ref.h"

class RoomScroll;
class RoomItem;

class RoomPanel : public eng::Component {
public:
    int mainUIPanelIndex = 1;
    eng::Ref<RoomScroll> roomScroll;

    void Init() { mainUIPanelIndex = 1; }
    void Show();
    // The list's entry for room i, or null when no line shows it.
    RoomItem* SelectRoomItem(int i) const;
};
