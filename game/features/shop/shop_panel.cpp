/*
 * Shows or hides the daily pack and its countdown, following the state ShopRefresh keeps. Show
 * runs Init and then binds the rows' buttons; Update notices the moment the strip arrives at this
 * page and starts the half hour. Hiding is animated and can be delayed, while showing is
 * immediate, so both first cancel what the other may have left pending.
 */
#include "features/shop/shop_panel.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "features/shop/shop_item.h"
#include "features/shop/shop_refresh.h"
#include "home/main.h"
#include "home/main_ui.h"
#include "profile/user_data.h"
#include "runtime/global.h"

namespace {

constexpr const char* kHideLater = "HideDailyItem";

}  // namespace

void ShopPanel::Update() {
    // Entering the page starts the pack's half hour; the strip tells no one, so the page looks.
    const Main* main = Global::Object::main.get();
    const MainUI* strip = main ? main->mainUI.get() : nullptr;
    const bool onPage = strip && strip->curIndex == mainUIPanelIndex;
    if (onPage && !wasOnPage_) EnterShop();
    wasOnPage_ = onPage;
}

void ShopPanel::Show() {
    Init();
    for (const eng::Ref<ShopItem>& item : items)
        if (item) item->InitButton();
}

void ShopPanel::Init() {
    mainUIPanelIndex = PAGE;
    // When a day has passed, this call refreshes and shows the page from within, so Init runs a
    // second time inside itself. The nested check finds a period that has just begun, and the
    // nesting ends there.
    const bool open = ShopRefresh::CheckShopUpdate();
    const UserData* user = Global::Config::userdata.get();
    if (!open || !user || user->shopPropCanGetNum == 0)
        HideDailyItem();
    else
        ShowDailyItem();
    // Until the first visit the clock rests at 30:00.
    if (ShopRefresh::canShopFrensh == 0) UpdateTimeText(static_cast<int>(ShopRefresh::DAILY_WINDOW));
}

void ShopPanel::EnterShop() {
    if (ShopRefresh::canShopFrensh != 0) return;
    ShopRefresh::StartWindow();
    UpdateTimeText(static_cast<int>(ShopRefresh::DAILY_WINDOW));
}

eng::RectTransform* ShopPanel::DailyRow() const {
    const ShopItem* item = items.empty() ? nullptr : items.front().get();
    return item ? item->gameObject->rectTransform() : nullptr;
}

bool ShopPanel::DailyItemShown() const {
    const eng::RectTransform* row = DailyRow();
    return row && row->gameObject->activeSelf() && !dailyHidden_;
}

void ShopPanel::HideDailyItem() {
    CancelInvoke(kHideLater);
    // Set before the animation, because the row stays active for its half second. DailyItemShown
    // then reports false, and ShopRefresh::Tick does not start the hiding again on the next frame.
    dailyHidden_ = true;
    if (eng::RectTransform* row = DailyRow(); row && row->gameObject->activeSelf()) {
        eng::Tweens::Kill(row);
        eng::GameObject* go = row->gameObject;
        eng::DOScale(row, 0.f, HIDE_DUA).OnComplete([go] { go->SetActive(false); });
    }
    if (normalTrans) {
        eng::Tweens::Kill(normalTrans.get());
        eng::DOAnchorPosY(normalTrans.get(), NORMAL_UP_Y, HIDE_DUA);
    }
}

void ShopPanel::HideDailyItemDelay() {
    // A second call starts the wait over instead of queueing another hide.
    CancelInvoke(kHideLater);
    Invoke(kHideLater, 2.f, [this] { HideDailyItem(); });
}

void ShopPanel::ShowDailyItem() {
    CancelInvoke(kHideLater);
    dailyHidden_ = false;
    if (eng::RectTransform* row = DailyRow()) {
        // A hide still under way would shrink the row and switch it off again.
        eng::Tweens::Kill(row);
        row->gameObject->SetActive(true);
        row->SetLocalScale({1, 1, 1});
    }
    if (normalTrans) {
        eng::Tweens::Kill(normalTrans.get());
        normalTrans->anchoredPosition = {normalTrans->anchoredPosition.x, normalRestY};
    }
}

void ShopPanel::UpdateTimeText(int time) {
    if (time < 0) time = 0;
    // The starting value of -1 matches no clamped time, so the first call gets through even for 0.
    // 1799 seconds reads "29:59".
    if (time == shownTime_ || !txtTime) return;  // called every frame; the text changes once a second
    shownTime_ = time;
    txtTime->text = fmt::format("{:02}:{:02}", time / 60, time % 60);
}
