/*
 * Runs one booster button. Init decides from the profile whether the button is locked, shows a
 * count or offers a purchase, and a tap then goes through Use, which either arms the booster in
 * GameManager or buys one with coins. The count lives in the profile and the texts are refreshed
 * from it.
 */
#include "level_ui/prop_item.h"

#include <string>

#include "profile/user_data.h"
#include "level/game_manager.h"
#include "level/tutorial_manager.h"
#include "level_ui/battle_main.h"
#include "runtime/global.h"
#include "runtime/haptics.h"

void PropItem::Awake() { btnUse = GetComponent<eng::Button>(); }

// Returns a pointer into the profile, so a write through it changes the player's real count.
int* PropItem::OwnedCount(UserData& user, int index) {
    switch (index) {
        case 0: return &user.propBomb;
        case 1: return &user.propRocket;
        case 2: return &user.propChange;
        default: return nullptr;
    }
}

bool PropItem::isUnLock(int index) {
    int level = Global::Config::userdata ? Global::Config::userdata->curLevel : 1;
    // Index 0 opens at level 10, 1 at level 20 and 2 at level 30.
    bool unlocked = level >= 10 * index + 10;
    eng::GameObject* look = unlocked ? UnLock.get() : Lock.get();
    if (look) look->SetActive(true);
    return unlocked;
}

void PropItem::Init(int index) {
    UserData* user = Global::Config::userdata.get();
    // This range check is what allows OwnedCount to be dereferenced unchecked here and in Use.
    if (index < 0 || index > 2 || !user) return;
    // Cleared before the lock test, so a repeated Init leaves one listener, or none while locked.
    if (btnUse) btnUse->onClick.RemoveAllListeners();
    if (!isUnLock(index)) return;  // a locked booster takes no taps
    int owned = *OwnedCount(*user, index);
    if (owned <= 0) {
        if (buyBtn) buyBtn->SetActive(true);
        if (textImage) textImage->SetActive(false);
    } else {
        if (buyBtn) buyBtn->SetActive(false);
        if (textImage) textImage->SetActive(true);
        if (txtNum) txtNum->text = std::to_string(owned);
    }
    if (btnUse) btnUse->onClick.AddListener([this, index] { Use(index); });
}

void PropItem::Use(int index) {
    if (TutorialManager::IsOn()) return;  // the guided move comes first
    Haptics::LightTap();
    UserData* user = Global::Config::userdata.get();
    GameManager* gm = GameManager::Instance();
    if (!user || !gm) return;
    int& owned = *OwnedCount(*user, index);
    // Arming doesn't lower the count; it only sets the flag and the kind.
    if (owned > 0 && !gm->isUseItem && !gm->isGameOver) {
        gm->isUseItem = true;
        gm->propType = static_cast<Prop_Type>(index);
        BattleMain* bm = Global::Object::battleMain.get();
        if (bm && bm->propDescriptionPanel) {
            bm->propDescriptionPanel->Show();
            bm->propDescriptionPanel->InitData(propData);
        }
    } else if (owned == 0 && user->coin >= PRICE) {
        Buy(*user, owned, index);
    }
}

// `owned` refers into `user`, so the paid coins and the new booster are both in place when
// WriteData saves them.
void PropItem::Buy(UserData& user, int& owned, int index) {
    StaticUI_Inside* hud = StaticUI_Inside::Current();
    user.coin -= PRICE;
    if (hud) hud->UpdateCoinText();
    owned += 1;
    user.WriteData();
    if (hud) hud->UpdateCoinText();
    UpdateProps(index);
}

void PropItem::UpdateProps(int index) {
    // Assumes there is something to count; UpdateText turns the view back to the buy button if the
    // count is 0.
    if (buyBtn) buyBtn->SetActive(false);
    if (textImage) textImage->SetActive(true);
    UserData* user = Global::Config::userdata.get();
    if (int* owned = user ? OwnedCount(*user, index) : nullptr) UpdateText(*owned);
}

void PropItem::UpdateText(int num) {
    if (txtNum) txtNum->text = std::to_string(num);
    if (num == 0) {
        if (buyBtn) buyBtn->SetActive(true);
        if (textImage) textImage->SetActive(false);
    }
}
