/*
 * Fills the room list with a few reused lines and keeps them in step with scrolling. Show calls
 * Init to empty and size the content, hooks up the scroll event and takes the first LINES lines
 * for rooms 1 to 6. From then on each scroll change goes to the recycler, which gets ShowLine to
 * fill a line and IdOf to read its room back.
 */
#include "rooms/room_scroll.h"

#include <vector>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "home/page_swipe.h"
#include "profile/user_data.h"
#include "rooms/room_item.h"
#include "runtime/global.h"

namespace {

RoomItem* Item(eng::GameObject* line) { return line ? line->GetComponent<RoomItem>() : nullptr; }

void ShowLine(eng::GameObject* line, int id) {
    if (RoomItem* item = Item(line)) item->Show(id);
}

// A line without an item reports 0, which is no room, since the list counts from 1.
int IdOf(eng::GameObject* line) {
    RoomItem* item = Item(line);
    return item ? item->id : 0;
}

}  // namespace

void RoomScroll::Init() {
    if (eng::RectTransform* content = lines.content.get()) {
        // The children are collected first, because destroying them while walking the content
        // would shift the indexes.
        std::vector<eng::GameObject*> old;
        for (int i = 0; i < content->childCount(); ++i) old.push_back(content->GetChild(i)->gameObject);
        for (eng::GameObject* go : old) eng::Engine::Get().DestroyImmediate(go);
    }
    lowLevelId = 1;
    focusLevelId = 1;
    highLevelId = LINES;
    lines.lineOffest = lineOffest;
    lines.lastPos = {0, lineOffest};
    const UserData* user = Global::Config::userdata.get();
    const int maxRoom = user ? user->maxRoom : UserData::ROOM_COUNT;
    if (eng::RectTransform* content = lines.content.get()) {
        // Taken only on the first call; later calls find the content where scrolling left it.
        if (!started_) contentStart_ = content->anchoredPosition;
        started_ = true;
        // With 10 rooms the height is 40 + 730 * 10 + 300 = 7640.
        content->sizeDelta = {content->sizeDelta.x, lineOffest + lines.lineHigh * static_cast<float>(maxRoom) + 300};
        // focusLevelId was just set to 1, so the shift is 0 and the list opens at its start
        // position.
        content->anchoredPosition = {contentStart_.x, contentStart_.y - lines.lineHigh * static_cast<float>(focusLevelId - 1)};
    }
    lines.preShowIndex = 1;
}

void RoomScroll::Show() {
    Init();
    if (scrollRect) {
        // Cleared first, or each further Show would add another handler for the same event.
        scrollRect->onValueChanged.RemoveAllListeners();
        scrollRect->onValueChanged.AddListener([this](eng::Vector2 p) { ScrollerValueChange(p); });
    }
    lines.reorderSiblings = false;
    lines.Reset();
    for (int n = 1; n <= LINES; ++n) {
        lines.Get();
        ShowLine(lines.Front(), n);
    }
}

void RoomScroll::ScrollerValueChange(eng::Vector2 /*position*/) {
    // While the finger swipes sideways between pages, the lines stay as they are.
    if (swipe && swipe->isHori == PageSwipe::Gesture::Horizontal) return;
    const int before = lines.preShowIndex;
    lines.Follow(ShowLine, IdOf);
    if (lines.preShowIndex < before) eng::Debug::Log("room list: scrolled down to " + std::to_string(lines.preShowIndex));
}

// A switched-off line does not count, even if it still carries the wanted id.
RoomItem* RoomScroll::Entry(int room) const {
    for (auto* n = lines.queue.first; n; n = n->Next) {
        RoomItem* item = Item(n->Value.get());
        if (item && item->id == room && item->gameObject->activeSelf()) return item;
    }
    return nullptr;
}
