#pragma once
// Every room the game ships, as one table per room: its pages of pieces with their names,
// categories, prices, pictures and places. The shipped room text and the room's scene template
// are both made from these tables, so they cannot drift apart.
#include <string>
#include <vector>

#include "profile/room_one.h"
#include "rooms/e_type.h"

struct RoomPieceDef {
    const char* key;   // picture key: the looks are "room{n}_{key}_{look}"
    const char* name;  // shown on the card
    E_Type type;
    int brushCount;
    float x, y;  // where the pictures' pivot sits, in reference pixels (1080x1920, y down)
    int order;   // paint order within the room
};

struct RoomDef {
    int id;
    const char* name;
    std::vector<std::vector<RoomPieceDef>> pages;
};

class RoomCatalog {
public:
    // The table of room id, or null for a room the game does not ship.
    static const RoomDef* Find(int id);
    static const std::vector<RoomDef>& All();
    // The shipped record the table describes: ids 0..n-1 in page order, nothing bought.
    static RoomOne Record(const RoomDef& def);
    static std::string ImagePath(int roomId, const RoomPieceDef& piece);
    static std::string ThumbPath(int roomId);
    // Where the shipped text and the scene template of room id live.
    static std::string TextPath(int id);
    static std::string TemplatePath(int id);
};
