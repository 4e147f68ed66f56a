#pragma once
// The level map on the home page: eleven recycled lines over a fifty-line container, the current
// level near the bottom, each line moved from one end to the other as the map scrolls past it.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/scroll_rect.h"
#include "home/recycled_lines.h"

class LevelItem;
class PageSwipe;

class LevelScroll : public eng::Component {
public:
    static constexpr int LINE_COUNT = 50;  // the container's height in lines

    RecycledLines lines;  // the template, the container, the queue and pool, lineHigh 400
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<PageSwipe> swipe;  // its horizontal gesture pauses the recycling
    float lineOffest = 313;
    int focusLevelId = 1;
    int highLevelId = 11;
    int lowLevelId = 1;
    int focusIndex = 1;

    void Update() override;
    void Show();
    void Init();
    void ScrollerValueChange(eng::Vector2 position);
    int GetShowIndex() const { return lines.GetShowIndex(); }
    // The line showing level, or null (recycled away, or the map not built).
    LevelItem* LineFor(int level) const;

private:
    eng::Vector2 contentStart_{};
    bool started_ = false;
};
