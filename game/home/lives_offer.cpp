#include "home/lives_offer.h"

#include <string>

#include "ads/base_ads_manager.h"
#include "features/shop/shop.h"
#include "home/live_refresh.h"
#include "level_ui/lives.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "ui/ami.h"
#include "ui/panel.h"
#include "ui/button_feedback.h"

void LivesOffer::Prepare(const Buttons& b, eng::Text* priceText, int price) {
    for (eng::Button* button : {b.buy.get(), b.ads.get()})
        if (button) button->gameObject->SetActive(false);
    if (priceText) priceText->text = std::to_string(price);
}

void LivesOffer::Bind(Panel* panel, const Buttons& b, int price) {
    eng::Ref<Panel> self = panel;
    ButtonFeedback::Bind(b.close.get(), [self, button = b.close] {
        ButtonFeedback::Press(button.get());
        Close(self);
    });
    ButtonFeedback::Bind(b.buy.get(), [self, button = b.buy, price] {
        ButtonFeedback::Press(button.get());
        Buy(price);
        Close(self);
    });
    ButtonFeedback::Bind(b.ads.get(), [self, button = b.ads] {
        ButtonFeedback::Press(button.get());
        WatchAd();
        Close(self);
    });
}

void LivesOffer::PopIn(const Buttons& b) {
    Ami* ami = Global::Object::ami.get();
    for (eng::Button* button : {b.buy.get(), b.ads.get()}) {
        if (!button) continue;
        button->gameObject->SetActive(true);
        if (ami) ami->ButtonAmp(button);
    }
}

void LivesOffer::Buy(int price) {
    // Too few coins, or a full set, buys nothing; the panel closes all the same.
    if (Shop* shop = Global::Object::shop.get()) shop->PurchaseLiveByCoin(LIVES, price);
    LiveRefresh::RefreshCounters();
}

void LivesOffer::WatchAd() {
    // The reward is read from the registries when it comes, never from this panel.
    if (BaseAdsManager* ads = BaseAdsManager::INSTANCE.get())
        ads->ShowRewardAds(BaseAdsManager::RewardType::GetLive, [] { AdLife(); });
}

void LivesOffer::AdLife() {
    UserData* user = Global::Config::userdata.get();
    if (!user) return;
    Lives::Grant(*user, 1);  // a refill during the ad may already have filled the set
    user->WriteData();
    LiveRefresh::RefreshCounters();
}

void LivesOffer::Close(const eng::Ref<Panel>& panel) {
    if (Panel* p = panel.get()) p->Hide();
}
