#pragma once
// One offer row of the shop page; `index` says which (Shop::DAILY_PACK ... Shop::CHANGE). A tap
// pays for the offer, or asks for its ad, and sends what was bought flying to the top bar.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class ShopPanel;

class ShopItem : public eng::Component {
public:
    int index = 0;
    eng::Ref<eng::Button> btnGet;
    eng::Ref<eng::Image> icon;                      // changed for the daily pack only
    eng::Ref<eng::Text> txtCanGetNum;               // the daily pack only: packs left
    std::vector<eng::Ref<eng::Transform>> fxTrans;  // where the reward flights start
    eng::Ref<ShopPanel> panel;

    void InitButton();
    void Init();

private:
    void OnGet();
    void BuyWithCoins();
    void WatchForPack();
    void WatchForCoins();
    eng::Vector3 FxFrom(size_t i) const;
    // What the page shows after the pack's ad paid: the flights, the row, the notice.
    static void PackPaid(const eng::Ref<ShopItem>& self);
    static void CoinsPaid(const eng::Ref<ShopItem>& self);
};
