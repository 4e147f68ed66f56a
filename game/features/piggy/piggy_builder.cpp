/*
 * Builds the bank panel and the reward panel on the given canvas and registers both in Main,
 * through which the bank panel later reaches the reward panel. The bank's full and not-full parts
 * are built on top of each other, and PiggyBankPanel::Init picks which to show. The reward side
 * gives its pictures and effects to PiggyShow, most of them hidden at first.
 */
#include "features/piggy/piggy_builder.h"

#include <string>

#include "features/piggy/piggy_bank_panel.h"
#include "features/piggy/piggy_reward_panel.h"
#include "features/piggy/piggy_show.h"
#include "home/main.h"
#include "ui/ui_kit.h"

using eng::Color;
using eng::RectTransform;
using eng::Transform;
using K = UiKit;

namespace {

const Color kGold = Color::Bytes(255, 210, 60);

eng::GameObject* Caption(Transform* frame, const char* name, const std::string& s) {
    // Both captions use this same box, so only one may be visible at a time.
    RectTransform* rt = K::Box(name, frame, {0.5f, 0.5f}, {0, -170}, {720, 150});
    K::Label(rt, s, 44, K::kInk, Color::clear());
    return rt->gameObject;
}

eng::GameObject* Pig(Transform* frame, const char* name, const char* sprite) {
    RectTransform* rt = K::Box(name, frame, {0.5f, 0.5f}, {0, 60}, {360, 320});
    K::Picture(rt, sprite);
    return rt->gameObject;
}

void CoinLabel(Transform* frame, PiggyBankPanel& bank) {
    // Built at the top of its float, the height Init returns it to before each new swing.
    RectTransform* pill = K::Box("NowCoin", frame, {0.5f, 0.5f}, {0, PiggyBankPanel::FLOAT_TOP}, {300, 90});
    K::Picture(pill, "counter_pill", true);
    K::Picture(K::Box("Coin", pill, {0, 0.5f}, {40, 0}, {84, 84}), "coin");
    // The two counts overlap; their texts stand only until Init writes the saved coins into one
    // and hides the other.
    bank.txtNowCoin1 = K::Label(K::Box("Full", pill, {0.5f, 0.5f}, {30, 0}, {200, 70}), "500", 50, kGold);
    bank.txtNowCoin2 = K::Label(K::Box("NotFull", pill, {0.5f, 0.5f}, {30, 0}, {200, 70}), "0", 50);
    bank.nowCoinPos = pill;
}

void BankPanel(Transform* canvas, Main& main) {
    RectTransform* rt = K::DimmedPanel("PiggyBankPanel", canvas, {860, 1040}, "Piggy Bank", 40);
    auto* bank = rt->gameObject->AddComponent<PiggyBankPanel>();
    RectTransform* frame = K::FrameOf(rt);
    bank->frame = frame;
    bank->pigFull = Pig(frame, "PigFull", "piggy_full");
    bank->pigNotFull = Pig(frame, "PigNotFull", "piggy");
    CoinLabel(frame, *bank);
    bank->txtFull = Caption(frame, "TxtFull", "The bank is full!\nBreak it to get 500 coins.");
    bank->txtNotFull =
        Caption(frame, "TxtNotFull", "Win levels to fill the bank.\nBreak it open at 500 coins.");
    bank->btnBreak = K::CaptionButton("BtnBreak", frame, {0, -370}, {420, 140}, "btn_green", "Break",
                                      {.icon = "icon_ad", .outline = Color::Bytes(30, 94, 12)});
    // Init picks from these by index: blue while the bank is filling, green once it is full. The
    // order must stay as it is.
    bank->spritesList = {"btn_blue", "btn_green"};
    bank->btnClose = K::CloseButton(frame);
    // The back button is the close button itself, the one Show binds to OnClose.
    bank->backButton = bank->btnClose;
    main.piggyBankPanel = bank;
}

eng::GameObject* Effect(Transform* parent, const char* name, const char* sprite, float size, Color tint) {
    RectTransform* rt = K::Box(name, parent, {0.5f, 0.5f}, {0, 0}, {size, size});
    K::Picture(rt, sprite)->color = tint;
    // Effects are handed over hidden; one that should be seen at once has to be switched on by the
    // caller.
    rt->gameObject->SetActive(false);
    return rt->gameObject;
}

void PiggyReward(Transform* canvas, Main& main) {
    RectTransform* rt = K::Stretch("PiggyRewardPanel", canvas);
    K::Shade(rt, Color(0, 0, 0, 0.75f));
    auto* reward = rt->gameObject->AddComponent<PiggyRewardPanel>();
    RectTransform* bank = K::Box("Bank", rt, {0.5f, 0.5f}, {0, 120}, {700, 700});
    auto* show = bank->gameObject->AddComponent<PiggyShow>();
    show->FX_Glow = Effect(bank, "FX_Glow", "glow_rays", 900, Color(1, 0.85f, 0.4f, 0.8f));
    show->FX_Line = Effect(bank, "FX_Line", "glow_rays", 560, Color(1, 1, 1, 0.55f));
    // Undoes the hiding in Effect, so these rays are already on when the panel opens.
    show->FX_Line->SetActive(true);
    RectTransform* pig = K::Box("Pig", bank, {0.5f, 0.5f}, {0, 0}, {420, 380});
    K::Picture(pig, "piggy_full");
    show->pig = pig;
    RectTransform* coins = K::Box("Coin", bank, {0.5f, 0.5f}, {0, -20}, {380, 300});
    K::Picture(coins, "coin_pile");
    coins->gameObject->SetActive(false);
    show->coin = coins;
    // Made after the pig and the coins so that the blast lies over both; the amount, made next,
    // lies over the blast.
    show->FX_Bomb = Effect(bank, "FX_Bomb", "blast", 640, Color::white());
    RectTransform* amount = K::Box("TxtCoin", bank, {0.5f, 0.5f}, {0, -230}, {500, 120});
    show->txtCoin = K::Label(amount, "+500", 96, kGold);
    amount->gameObject->SetActive(false);
    // The show and the reward panel each hold a reference to the other, so both must exist before
    // they are linked.
    show->panel = reward;
    reward->show = show;
    // The reward panel gets the coin pile's own rect as its coin position.
    reward->coinPos = coins;
    reward->btnCollect = K::CaptionButton("BtnCollect", rt, {0, -420}, {440, 150}, "btn_green", "Collect",
                                          {.icon = "coin", .outline = Color::Bytes(30, 94, 12)});
    // Hidden at the start, so coins cannot be collected before the button is switched on.
    reward->btnCollect->gameObject->SetActive(false);
    rt->gameObject->SetActive(false);  // no back button: only collecting closes it
    main.piggyRewardPanel = reward;
}

}  // namespace

void PiggyBuilder::Build(Transform* canvas, Main& main) {
    BankPanel(canvas, main);
    // Built second so that the reward panel lies over the bank panel, which is still up when
    // PiggyBankPanel::Broken shows the reward.
    PiggyReward(canvas, main);
}
