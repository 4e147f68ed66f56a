#pragma once
// The room's scene object: one look switcher and one tap target per piece, in the order of the
// room table's flat list, and the celebration shown when the finished room is replayed.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

class RoomOption;
class FurnitrueClickItem;

class Room : public eng::Component {
public:
    std::vector<eng::Ref<RoomOption>> roomList;
    std::vector<eng::Ref<FurnitrueClickItem>> clickItems;
    eng::Ref<eng::GameObject> fx;

    // Brings every piece's look in line with the room table, at once.
    void InitRoom();
    // Tap targets over the placed pieces only.
    void ShowClickItems();
    void HideAllClickItems();
    // The finished room shown again piece by piece, then the celebration.
    void ShowRoomCompelte();

    RoomOption* Option(int k) const;

private:
    eng::Routine RoomCompleteRoutine();
};
