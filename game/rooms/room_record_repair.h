#pragma once
// Puts a saved room back on the shipped room's structure. Names, prices, pictures and pages always
// come from the shipped record, so an update that changes a room cannot leave a save pointing at
// pieces that are gone; the player's progress comes from the save wherever it still fits.
#include <string>
#include <vector>

#include "profile/room_one.h"

class RoomRecordRepair {
public:
    // The shipped record carrying the saved state: per piece (matched by id) its look and placed
    // flag, and the room's state, page, bought list and box flag, each brought into range.
    // What had to change is appended to notes.
    static RoomOne Merge(const RoomOne& shipped, const RoomOne& saved, std::vector<std::string>* notes);
    // Brings the state of a record into range in place: page inside the pages, bought positions on
    // the page (once each), looks 0..3, state 0..3, progress what the pages and the list say.
    static void Clamp(RoomOne& room, std::vector<std::string>* notes);

private:
    static void CopyPieces(RoomOne& out, const RoomOne& saved, std::vector<std::string>* notes);
};
