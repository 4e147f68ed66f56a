/*
 * Keeps a window of eleven level lines around the player's current level and recycles them as the
 * map scrolls. Show runs Init to choose the window and place the container, then rebuilds the
 * queue with one line per level. Scroll changes go to RecycledLines::Follow, which gets the two
 * helpers that fill a line and read its level.
 */
#include "home/level_scroll.h"

#include <algorithm>

#include "board/static_def.h"
#include "home/level_item.h"
#include "home/page_swipe.h"
#include "profile/user_data.h"
#include "runtime/global.h"

namespace {

LevelItem* Item(eng::GameObject* line) { return line ? line->GetComponent<LevelItem>() : nullptr; }

void ShowLine(eng::GameObject* line, int id) {
    if (LevelItem* item = Item(line)) item->Show(id);
}

int IdOf(eng::GameObject* line) {
    LevelItem* item = Item(line);
    return item ? item->id : 0;
}

}  // namespace

// The map holds still while the after-win shows run, so the line the crown flies to stays.
void LevelScroll::Update() {
    if (scrollRect) scrollRect->vertical = StaticDef::CAN_LOAD_BTN;
}

void LevelScroll::Init() {
    const UserData* user = Global::Config::userdata.get();
    const int c = user ? std::max(user->curLevel, 1) : 1;
    focusLevelId = c;
    if (c > 4) {
        lowLevelId = c - 4;
        highLevelId = c + 6;
        focusIndex = 5;
    } else {
        lowLevelId = 1;
        highLevelId = 11;
        focusIndex = c;
    }
    lines.lineOffest = lineOffest;
    lines.lastPos = {0, lineOffest};
    if (eng::RectTransform* content = lines.content.get()) {
        // Saved once only: a later Init measuring from the already lowered container would push it
        // further down each time.
        if (!started_) contentStart_ = content->anchoredPosition;
        started_ = true;
        content->sizeDelta = {content->sizeDelta.x, lines.lineHigh * LINE_COUNT + lineOffest};
        // Index 5 lowers the container by three line heights, index 1 or 2 not at all.
        const float lower = std::max(static_cast<float>(focusIndex - 2) * lines.lineHigh, 0.0f);
        content->anchoredPosition = {contentStart_.x, contentStart_.y - lower};
    }
    lines.preShowIndex = focusIndex;
}

void LevelScroll::Show() {
    Init();
    if (scrollRect) {
        // Show may run again, and a second listener would recycle twice per scroll change.
        scrollRect->onValueChanged.RemoveAllListeners();
        scrollRect->onValueChanged.AddListener([this](eng::Vector2 p) { ScrollerValueChange(p); });
    }
    lines.Reset();
    for (int n = lowLevelId; n <= highLevelId; ++n) {
        lines.Get();
        ShowLine(lines.Front(), n);
    }
}

void LevelScroll::ScrollerValueChange(eng::Vector2 /*position*/) {
    if (swipe && swipe->isHori == PageSwipe::Gesture::Horizontal) return;
    lines.Follow(ShowLine, IdOf);
}

LevelItem* LevelScroll::LineFor(int level) const {
    for (auto* n = lines.queue.first; n; n = n->Next) {
        LevelItem* item = Item(n->Value.get());
        // An inactive line can still carry a matching id, so only an active one counts.
        if (item && item->id == level && item->gameObject->activeInHierarchy()) return item;
    }
    return nullptr;
}
