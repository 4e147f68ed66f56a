#pragma once
// The room being decorated: its record, every piece in one flat list (entry k is the piece with
// id k, the same object as in the record) and the room's scene object. Held in
// Global::Config::roomDataTable; rebuilt at every home-scene start.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "profile/room_one.h"

class Room;

class RoomDataTable {
public:
    explicit RoomDataTable(int id);
    RoomDataTable(const RoomDataTable&) = delete;
    RoomDataTable& operator=(const RoomDataTable&) = delete;

    RoomOne roomOne;
    std::vector<RoomGoods*> roomGoods;
    eng::Ref<eng::GameObject> nowRoomObj;

    // The record of room id: the saved copy, put on the shipped structure, once there is one;
    // else the shipped text. Changes nothing.
    static RoomOne LoadRoomOne(int id);
    static std::string SaveName(int id);
    // Switches the table to another room, with a fresh scene object brought in line with it.
    void UpdateRoomOne(int curRoom);
    bool WriteData() const;

    int curID() const { return curID_; }
    // Piece k of the flat list, or null outside it.
    RoomGoods* Goods(int k) const;
    // The Room component of the scene object, or null.
    Room* room() const;
    // Replaces the scene object with a new clone of the room's template (the old one goes at once).
    void CloneRoomObject();

private:
    int curID_ = 0;

    void FillGoods();
    static RoomOne ShippedRecord(int id);
};
