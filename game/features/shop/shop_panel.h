#pragma once
// The shop page (page 0 of the home strip): six offers in a list, the first the free daily pack
// with its half-hour countdown. When the pack's row goes, the block of the other offers moves up.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class ShopItem;

class ShopPanel : public eng::Component {
public:
    static constexpr int PAGE = 0;
    static constexpr float NORMAL_UP_Y = -30;  // the other offers' block once the pack is away
    static constexpr float HIDE_DUA = 0.5f;

    int mainUIPanelIndex = PAGE;
    std::vector<eng::Ref<ShopItem>> items;  // by offer; item 0 is the daily pack
    std::vector<std::string> iconList;      // the pack's icon: 2 while packs are left, 0 when none
    std::vector<std::string> btnImage;      // the pack's button: 1 while packs are left, 0 when none
    eng::Ref<eng::RectTransform> normalTrans;
    eng::Ref<eng::Text> txtTime;
    float normalRestY = 0;  // the block's anchored y under the pack's row, from the scene

    void Update() override;

    void Show();
    void Init();
    void EnterShop();
    void HideDailyItem();
    void HideDailyItemDelay();
    // The pack's row back in place, as a new day brings it.
    void ShowDailyItem();
    void UpdateTimeText(int time);
    // The pack's row is showing and not on its way out.
    bool DailyItemShown() const;

private:
    eng::RectTransform* DailyRow() const;
    bool wasOnPage_ = false;
    bool dailyHidden_ = false;  // set as the row starts to leave
    int shownTime_ = -1;        // the seconds txtTime shows
};
