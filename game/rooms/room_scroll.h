#pragma once
// The room list: one recycled line per room, room 1 at the bottom; entries above the last room
// the game has hide themselves.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/scroll_rect.h"
#include "home/recycled_lines.h"

class PageSwipe;
class RoomItem;

class RoomScroll : public eng::Component {
public:
    static constexpr int LINES = 6;

    RecycledLines lines;  // lineHigh 730
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<PageSwipe> swipe;
    float lineOffest = 40;
    int focusLevelId = 1;
    int highLevelId = LINES;
    int lowLevelId = 1;

    RoomScroll() { lines.lineHigh = 730; }
    void Show();
    void Init();
    void ScrollerValueChange(eng::Vector2 position);
    int GetShowIndex() const { return lines.GetShowIndex(); }
    RoomItem* Entry(int room) const;

private:
    eng::Vector2 contentStart_{};
    bool started_ = false;
};
