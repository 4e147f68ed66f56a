/*
 * Rebuilds a room record from the shipped structure and the saved progress. Merge copies the
 * shipped room, lays the saved room-level state over it, lets CopyPieces carry over the state of
 * each piece by id, and ends with Clamp. Clamp runs last because the saved page and positions may
 * not fit the shipped pages.
 */
#include "rooms/room_record_repair.h"

#include <algorithm>
#include <unordered_map>

namespace {

void Note(std::vector<std::string>* notes, std::string s) {
    if (notes) notes->push_back(std::move(s));
}

// Adds a note only when the value had to move, so a record already in range leaves no trace here.
int ClampTo(int v, int lo, int hi, const char* what, std::vector<std::string>* notes) {
    int c = std::clamp(v, lo, hi);
    if (c != v) Note(notes, std::string(what) + " " + std::to_string(v) + " brought to " + std::to_string(c));
    return c;
}

}  // namespace

RoomOne RoomRecordRepair::Merge(const RoomOne& shipped, const RoomOne& saved, std::vector<std::string>* notes) {
    RoomOne out = shipped;
    // A different set of pieces is only noted, not refused; matching by id sorts it out below.
    if (saved.PieceCount() != shipped.PieceCount() || saved.GoodsCount != shipped.GoodsCount)
        Note(notes, "the saved room has another set of pieces; its progress is kept where the ids match");
    out.roomState = saved.roomState;
    out.pageId = saved.pageId;
    out.roomProgress = saved.roomProgress;
    out.goodsList = saved.goodsList;
    out.IsGetBox = saved.IsGetBox;
    CopyPieces(out, saved, notes);
    Clamp(out, notes);
    return out;
}

// Saved pieces whose id the shipped room lacks are left out without a note.
void RoomRecordRepair::CopyPieces(RoomOne& out, const RoomOne& saved, std::vector<std::string>* notes) {
    std::unordered_map<int, const RoomGoods*> byId;
    // The map points into saved, which outlives it; emplace keeps the first piece if an id occurs
    // twice.
    for (const RoomPage& page : saved.roomPageslist)
        for (const RoomGoods& goods : page.roomGoodsList) byId.emplace(goods.id, &goods);
    for (RoomPage& page : out.roomPageslist)
        for (RoomGoods& goods : page.roomGoodsList) {
            auto it = byId.find(goods.id);
            if (it == byId.end()) {
                Note(notes, "piece " + std::to_string(goods.id) + " is new: it starts unbought");
                continue;
            }
            goods.nowOption = it->second->nowOption;
            goods.isUnLock = it->second->isUnLock;
        }
}

// The order matters: the page is settled first, the bought positions are checked against that
// page, and progress is worked out from both.
void RoomRecordRepair::Clamp(RoomOne& room, std::vector<std::string>* notes) {
    room.roomState = ClampTo(room.roomState, RoomOne::LOCKED, RoomOne::FINISHED, "roomState", notes);
    const int pages = static_cast<int>(room.roomPageslist.size());
    // With no pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; max keeps it at 0.
    room.pageId = ClampTo(room.pageId, 0, std::max(pages - 1, 0), "pageId", notes);
    const RoomPage* page = room.CurrentPage();
    const int onPage = page ? static_cast<int>(page->roomGoodsList.size()) : 0;
    std::vector<int> bought;
    for (int position : room.goodsList) {
        // On a page of 5 pieces the list 0, 2, 2, 7 becomes 0, 2: the first occurrence stays and
        // the order is kept. With no current page every entry is dropped.
        if (position < 0 || position >= onPage || std::find(bought.begin(), bought.end(), position) != bought.end()) {
            Note(notes, "goodsList entry " + std::to_string(position) + " dropped");
            continue;
        }
        bought.push_back(position);
    }
    room.goodsList = std::move(bought);
    for (RoomPage& p : room.roomPageslist)
        for (RoomGoods& goods : p.roomGoodsList)
            goods.nowOption = ClampTo(goods.nowOption, 0, RoomGoods::LOOK_COUNT - 1, "nowOption", notes);
    // Progress is what the pages behind and the list say; a record where they disagree would
    // either never finish or finish with pieces unbought.
    const int progress = room.PiecesBefore(room.pageId) + static_cast<int>(room.goodsList.size());
    // If the pages behind hold 4 pieces and the list has 2 entries, a saved progress of 7 becomes
    // 6.
    if (progress != room.roomProgress)
        Note(notes, "roomProgress " + std::to_string(room.roomProgress) + " set to " + std::to_string(progress));
    room.roomProgress = progress;
}
