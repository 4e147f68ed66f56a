/*
 * Carries a tap on an offer row through to its payment and its show. OnGet sorts by index: the
 * daily pack and the coins go through Watch and are paid in its callback, the rest are paid at
 * once by Shop. Payment comes first, then the home counters, then the flights. The ad callbacks
 * hold a Ref to the row and fetch the profile afresh, so a reward is still paid when the row has
 * gone in the meantime.
 */
#include "features/shop/shop_item.h"

#include <string>

#include "ads/base_ads_manager.h"
#include "engine/core/game_object.h"
#include "features/shop/shop.h"
#include "features/shop/shop_panel.h"
#include "home/home_panel.h"
#include "home/main.h"
#include "home/show_brush.h"
#include "home/show_prop.h"
#include "home/static_ui.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "runtime/music_mgr.h"
#include "ui/button_feedback.h"

namespace {

UserData* Profile() {
    return Global::Config::userdata.get();
}
Main* Home() {
    return Global::Object::main.get();
}

const char* PropTemplate(int index) {
    switch (index) {
        case Shop::BOMB:
            return ShowProp::BOMB;
        case Shop::ROCKET:
            return ShowProp::ROCKET;
        case Shop::CHANGE:
            return ShowProp::CHANGE;
        default:
            return nullptr;
    }
}

void RefreshHome() {
    Main* main = Home();
    if (!main) return;
    if (main->staticUI) main->staticUI->UpdateCoin();
    if (main->homePanel) main->homePanel->UpdateBrushNotice();
}

// Without an ads manager the callback is dropped uncalled, so nothing is paid.
void Watch(BaseAdsManager::RewardType kind, std::function<void()> paid) {
    if (BaseAdsManager* ads = BaseAdsManager::INSTANCE.get()) ads->ShowRewardAds(kind, std::move(paid));
}

}  // namespace

void ShopItem::InitButton() {
    ButtonFeedback::Bind(btnGet.get(), [this] { OnGet(); });
    Init();
}

// Redraws the daily row from the profile; other rows return at once. With one pack left it shows
// "1", iconList[2] and btnImage[1]; with none the badge is switched off and both lists are read at
// 0.
void ShopItem::Init() {
    if (index != Shop::DAILY_PACK) return;
    const UserData* user = Profile();
    const int left = user ? user->shopPropCanGetNum : 0;
    if (txtCanGetNum) {
        txtCanGetNum->text = std::to_string(left);
        if (eng::Transform* badge = txtCanGetNum->transform()->parent())
            badge->gameObject->SetActive(left != 0);
    }
    ShopPanel* page = panel.get();
    if (!page) return;
    const size_t look = left > 0 ? 2 : 0;
    if (icon && look < page->iconList.size()) icon->sprite = page->iconList[look];
    const size_t face = left > 0 ? 1 : 0;
    if (btnGet && face < page->btnImage.size())
        if (auto* image = btnGet->gameObject->GetComponent<eng::Image>())
            image->sprite = page->btnImage[face];
}

void ShopItem::OnGet() {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
    switch (index) {
        case Shop::DAILY_PACK:
            WatchForPack();
            break;
        case Shop::COINS:
            WatchForCoins();
            break;
        default:
            BuyWithCoins();
            break;
    }
}

// Falls back to the row's own position when the start point is missing, so a flight can still
// begin.
eng::Vector3 ShopItem::FxFrom(size_t i) const {
    if (i < fxTrans.size() && fxTrans[i]) return fxTrans[i]->position();
    return transform()->position();
}

void ShopItem::BuyWithCoins() {
    UserData* user = Profile();
    if (!user || !Shop::PurchaseByCoin(*user, index)) return;  // too few coins: nothing, not a word
    RefreshHome();
    if (index == Shop::BRUSH)
        ShowBrush::FlyCopy(FxFrom(0));
    else if (const char* prop = PropTemplate(index))
        ShowProp::Fly(prop, FxFrom(0));
}

void ShopItem::WatchForPack() {
    const UserData* user = Profile();
    // Asking before the ad spares the player an ad that would pay nothing; ClaimDailyPack checks
    // again when it ends.
    if (!user || user->shopPropCanGetNum <= 0) return;
    eng::Ref<ShopItem> self = this;
    Watch(BaseAdsManager::RewardType::GetProp, [self] {
        UserData* paid = Profile();
        if (paid && Shop::ClaimDailyPack(*paid)) PackPaid(self);
    });
}

void ShopItem::PackPaid(const eng::Ref<ShopItem>& self) {
    RefreshHome();
    ShopItem* item = self.get();
    if (!item) return;  // the home is gone: the pack is paid, there is nothing to show it on
    // Start points 0 to 3 follow the order in which the page builder added the gift slots: bomb,
    // rocket, change, brush.
    ShowProp::Fly(ShowProp::BOMB, item->FxFrom(0));
    ShowProp::Fly(ShowProp::ROCKET, item->FxFrom(1));
    ShowProp::Fly(ShowProp::CHANGE, item->FxFrom(2));
    ShowBrush::FlyCopy(item->FxFrom(3));
    item->Init();
    // The delay leaves the row in place while the flights set out from it.
    if (ShopPanel* page = item->panel.get()) page->HideDailyItemDelay();
}

void ShopItem::WatchForCoins() {
    eng::Ref<ShopItem> self = this;
    Watch(BaseAdsManager::RewardType::GetCoin, [self] {
        UserData* paid = Profile();
        if (!paid) return;
        Shop::AddAdCoins(*paid);
        CoinsPaid(self);
    });
}

void ShopItem::CoinsPaid(const eng::Ref<ShopItem>& self) {
    Main* main = Home();
    StaticUI* bars = main ? main->staticUI.get() : nullptr;
    if (!bars) return;
    // A row that is gone gives no start point for the flight, so the coin counter is brought up to
    // date directly.
    if (ShopItem* item = self.get())
        bars->CoinFly(item->FxFrom(0), nullptr);
    else
        bars->UpdateCoin();
}
