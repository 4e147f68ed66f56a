#include <gtest/gtest.h>

#include "board/static_def.h"
#include "features/shop/shop.h"
#include "home/show_brush.h"
#include "home/show_prop.h"
#include "shop_fixture.h"

namespace {

using shoptest::HeldAds;
using shoptest::ShopFixture;

class ShowsTest : public ShopFixture {
protected:
    // The home as a won level's load leaves it: the flag set, then Main::Show as its callback.
    void ReturnFromWin(int curLevel, int lastbrush, int brush) {
        UserData user = Player(1000, curLevel);
        user.lastbrush = lastbrush;
        user.brush = brush;
        StaticDef::LOAD_FROM_GAME = true;
        eng::Prefs::SetInt("isFirstEnter", 1);
        ASSERT_TRUE(user.WriteData());
        OpenHome();
        main = Global::Object::main.get();
        Sounds();
        main->Show();
    }
};

// The brush show after a win: the counter waits on the brushes before it, the buttons stay locked
// until the brush lands, and the win that reaches level 10 opens the piggy bank once.
TEST_F(ShowsTest, TheBrushShowUnlocksTheButtonsAndOpensTheBankAtLevelTen) {
    for (int level : {9, 10}) {
        SCOPED_TRACE(level);
        ReturnFromWin(level, 5, 8);
        EXPECT_FALSE(StaticDef::CAN_LOAD_BTN);
        EXPECT_EQ(bars().brushCountText->text, "5");
        ASSERT_TRUE(bars().brush);
        EXPECT_TRUE(bars().brush->gameObject->activeSelf());
        host.StepSeconds(1.0);
        EXPECT_TRUE(Has(Sounds(), "CollectBrush"));
        EXPECT_FALSE(StaticDef::CAN_LOAD_BTN);
        EXPECT_EQ(bars().brushCountText->text, "5");
        host.StepSeconds(1.5);
        EXPECT_TRUE(Has(Sounds(), "CollectBrush2"));
        EXPECT_EQ(bars().brushCountText->text, "8");
        EXPECT_TRUE(StaticDef::CAN_LOAD_BTN);
        EXPECT_FALSE(bars().brush->gameObject->activeSelf());
        EXPECT_EQ(main->piggyBankPanel->isShown(), level == 10);
        StaticDef::LOAD_FROM_GAME = false;
    }
}

TEST_F(ShowsTest, BoughtBoostersFlyToTheBoosterPointAndGo) {
    Open(Player(300));
    Sounds();
    item(Shop::BOMB).btnGet->onClick.Invoke();
    item(Shop::ROCKET).btnGet->onClick.Invoke();
    host.StepFrames(2);  // the templates load on a later frame
    auto flights = [this] {
        int n = 0;
        for (int i = 0; i < bars().transform()->childCount(); ++i)
            n += bars().transform()->GetChild(i)->gameObject->GetComponent<ShowProp>() != nullptr;
        return n;
    };
    EXPECT_EQ(flights(), 2);
    host.StepSeconds(2.2);
    const auto played = Sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "CollectBrush2"), 2);
    host.StepFrames(2);
    EXPECT_EQ(flights(), 0);
}

}  // namespace
