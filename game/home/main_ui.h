#pragma once
// The strip of the five home pages (0 shop, 1 room list, 2 home, 3 leaderboard, 4 events). The
// strip hangs from the canvas's left edge, so page i is in view at anchored x = w − i·w.
#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"

class MainUI : public eng::Component {
public:
    static constexpr int PAGE_COUNT = 5;
    static constexpr int HOME_PAGE = 2;
    static constexpr int RANK_PAGE = 3;
    static constexpr int EVENTS_PAGE = 4;

    eng::Ref<eng::RectTransform> homePanel;  // the page objects it lays out
    eng::Ref<eng::RectTransform> roomPanel;
    eng::Ref<eng::RectTransform> rankPanel;
    eng::Ref<eng::RectTransform> contant;  // the strip holding the five pages
    eng::Ref<eng::RectTransform> canvas;   // its width is the page width
    int curIndex = HOME_PAGE;
    float moveDua = 0.3f;
    float panelWidth = 1080;
    bool IsDisableView = false;  // true while a room opened from the room list closes

    void Show();
    void Init();
    void Move(int index);
    void RightMove(int index);
    void LeftMove(int index);
    void BackMove(int index);
    void ShowRoom();
    void BackRoom();
    void EnterRankPanel();

    // The strip's anchored x at which page i is in view.
    float RestX(int index) const { return panelWidth - panelWidth * static_cast<float>(index); }

private:
    void SlideTo(int index);
};
