/*
 * Runs the home page: fills it from the player's profile, answers its buttons and switches between
 * the normal page and the furniture view. Show refreshes the page through Init, binds the buttons
 * and then shows the map. Play and decorate go through Pressed, which refuses them while
 * StaticDef::CAN_LOAD_BTN is off or another room is on view. isInDecorate remembers which view is
 * open; OpenFurnitureView and CloseFurnitureView don't touch it, so their callers must flip it
 * along with the call.
 */
#include "home/home_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/static_def.h"
#include "engine/core/debug.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "features/piggy/piggy_bank_panel.h"
#include "home/lack_lives_panel.h"
#include "home/main.h"
#include "home/main_ui.h"
#include "home/static_ui.h"
#include "level/level_launcher.h"
#include "level/level_manager.h"
#include "home/lack_brush_panel.h"
#include "home/level_scroll.h"
#include "profile/user_data.h"
#include "rooms/dining_room_panel.h"
#include "rooms/furniture_panel.h"
#include "rooms/room.h"
#include "rooms/reward_panel.h"
#include "rooms/room_catalog.h"
#include "rooms/room_item.h"
#include "rooms/room_panel.h"
#include "rooms/room_data_table.h"
#include "runtime/global.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"
#include "ui/ami.h"
#include "ui/button_feedback.h"

namespace {

UserData* Profile() { return Global::Config::userdata.get(); }
Main* Home() { return Global::Object::main.get(); }
RoomDataTable* Table() { return Global::Config::roomDataTable.get(); }

void SetShown(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Scale pulses between 1 and `to` every `period` seconds, for as long as the object lives.
void Pulse(eng::Transform* t, eng::Vector3 to, float period) {
    // Init and UpdateBrushNotice can run many times, so the old endless loop is stopped before a
    // new one starts. The scale is reset because a killed pulse stops halfway, and the new one
    // would swing from that odd size.
    eng::Tweens::Kill(t);
    t->SetLocalScale({1, 1, 1});
    eng::DOScale(t, to, period).SetLoops(-1, eng::LoopType::Yoyo);
}

}  // namespace

void HomePanel::Show() {
    Init();
    BindButtons();
    if (LevelScroll* map = levelScroll ? levelScroll->GetComponent<LevelScroll>() : nullptr) map->Show();
}

void HomePanel::Init() {
    mainUIPanelIndex = 2;
    const UserData* user = Profile();
    if (!user) return;
    if (curLevelTextl) curLevelTextl->text = "Level " + std::to_string(user->curLevel);
    // The record of curLevel, also on a cold start, when no level has been loaded this run.
    int diff = LevelManager::Instance()->GetNextLevelData().levelDiff;
    // Difficulty 0 is a plain level: label and icon are hidden, and only the frame is set.
    bool hard = diff > 0;
    if (LevelHardText) {
        LevelHardText->gameObject->SetActive(hard);
        LevelHardText->text = diff == 1 ? "Hard Level" : "Super Hard Level";
    }
    if (icon) {
        icon->gameObject->SetActive(hard);
        size_t which = diff == 1 ? 0 : 1;
        if (hard && which < iconSprite.size()) icon->sprite = iconSprite[which];
    }
    // Difficulty 2 picks the third frame. A value outside the list leaves the frame as it was.
    if (frame && diff >= 0 && static_cast<size_t>(diff) < frameSprite.size()) frame->sprite = frameSprite[diff];
    UpdateBrushNotice();
    bool piggy = user->curLevel >= PIGGY_LEVEL;
    if (piggyBtn) piggyBtn->gameObject->SetActive(piggy);
    if (piggy) {
        UpdatePiggyState();
        if (piggyImage) Pulse(piggyImage->transform(), {1, 0.9f, 1}, 0.6f);
    }
}

// Reaching the cap exactly already counts as full, and so does going over it. The count is still
// written when full, though its box is then hidden.
void HomePanel::UpdatePiggyState() {
    const UserData* user = Profile();
    if (!user) return;
    bool full = user->piggyCoin >= UserData::PIGGY_CAP;
    if (piggyText) piggyText->text = std::to_string(user->piggyCoin);
    SetShown(piggyContent1, !full);
    SetShown(piggyContent2, full);
    size_t look = full ? 1 : 0;
    if (piggyImage && look < piggySprites.size()) piggyImage->sprite = piggySprites[look];
}

// Lights the notice when at least one piece on the room's current page is unbought and within
// reach. With 3 brushes, an unbought piece costing 3 lights it, while a bought one costing 1 does
// not. A finished room, or a missing table, page or profile, turns it off.
void HomePanel::UpdateBrushNotice() {
    const RoomDataTable* table = Table();
    const UserData* user = Profile();
    const RoomPage* page = table ? table->roomOne.CurrentPage() : nullptr;
    bool affordable = false;
    if (page && user && !table->roomOne.IsFinished())
        for (size_t j = 0; j < page->roomGoodsList.size(); ++j)
            if (page->roomGoodsList[j].brushCount <= user->brush && !table->roomOne.HasBought(static_cast<int>(j)))
                affordable = true;
    SetShown(noticeObj, affordable);
    if (affordable && noticeObj) Pulse(noticeObj->transform(), {1.1f, 1.1f, 1}, 0.5f);
}

// The handlers keep a bare pointer to this panel, so they may run only while it lives.
void HomePanel::BindButtons() {
    ButtonFeedback::Bind(enterLevelBtn.get(), [this] { OnPlay(); });
    ButtonFeedback::Bind(diningBtn.get(), [this] { OnDecorate(); });
    ButtonFeedback::Bind(piggyBtn.get(), [this] { OnPiggy(); });
    ButtonFeedback::Bind(closeBtn.get(), [this] { OnClose(); });
    ButtonFeedback::Bind(backBtn.get(), [this] { OnBack(); });
}

// The tap feedback comes before the test, so a refused press is still felt; the button's own
// animation plays only for an accepted one.
bool HomePanel::Pressed(eng::Button* button) {
    ButtonFeedback::Tap();
    if (!StaticDef::CAN_LOAD_BTN || ViewingAnotherRoom()) return false;
    if (Ami* ami = Global::Object::ami.get(); ami && button) ami->ButtonClick(button);
    return true;
}

void HomePanel::OnPlay() {
    if (!Pressed(enterLevelBtn.get())) return;
    UserData* user = Profile();
    if (!user) return;
    // Without a life the level does not start; the lives panel opens in its place.
    if (user->live <= 0) {
        Main* main = Home();
        if (main && main->lackLivesPanel) main->lackLivesPanel->Show();
        return;
    }
    eng::Debug::Log("home: play level " + std::to_string(user->curLevel));
    LevelLauncher::StartLevel();
}

void HomePanel::OnDecorate() {
    if (!Pressed(diningBtn.get())) return;
    RoomDataTable* table = Table();
    Main* main = Home();
    if (!table || !main) return;
    // The order of these steps matters: first a bought piece still waiting for its place, then the
    // unfinished room, then its unopened treasure, and only then the next room. Handing over
    // earlier would move the table on while something of this room is still owed.
    if (PlaceUnplacedPiece()) return;
    if (!table->roomOne.IsFinished()) {
        if (main->diningRoomRanel) main->diningRoomRanel->Show();
        return;
    }
    if (!table->roomOne.IsGetBox && main->rewardPanel) {
        main->rewardPanel->Show();  // the treasure of the finished room is still owed
        return;
    }
    ButtonFeedback::Tap();
    HandOverRoom();
}

// While a room opened from the room list shows (or closes), the table is not the player's room:
// starting a level or decorating then would act on the wrong one.
bool HomePanel::ViewingAnotherRoom() {
    Main* main = Home();
    const RoomDataTable* table = Table();
    const UserData* user = Profile();
    if (main && main->mainUI && main->mainUI->IsDisableView) return true;
    // The table normally holds the player's own room. If it holds room 2 while curRoom is 3,
    // another room is on view.
    return table && user && table->curID() != user->curRoom;
}

// The profile has already moved on when this runs, so the level won is curLevel - 1: at curLevel
// 12 it is 11. Levels up to 7 never fly a crown. Keep these tests in step with
// LevelItem::ShowCrown, which returns without calling CrownShowDone when its own tests fail, and
// CrownShowDone is what turns CAN_LOAD_BTN back on.
bool HomePanel::CrownShowWanted() {
    const UserData* user = Profile();
    Main* main = Home();
    HomePanel* home = main ? main->homePanel.get() : nullptr;
    if (!user || !home || !home->levelScroll) return false;
    const int won = user->curLevel - 1;
    const size_t s = static_cast<size_t>(UserData::FlagIndex(won));
    const bool earned = won > 7 && s < user->hascrown.size() && user->hascrown[s] && s < user->isFirstEnterLevel.size() &&
                        user->isFirstEnterLevel[s];
    const LevelScroll* map = home->levelScroll->GetComponent<LevelScroll>();
    return earned && map && map->LineFor(won);
}

void HomePanel::CrownShowDone() {
    StaticDef::CAN_LOAD_BTN = true;
    const UserData* user = Profile();
    // An equality, not a minimum: the bank opens by itself at level 10 and no longer does so at
    // 11.
    if (user && user->curLevel == PIGGY_LEVEL) OpenBank();
}

void HomePanel::OpenBank() {
    if (Main* main = Home(); main && main->piggyBankPanel) main->piggyBankPanel->Show();
}

// A piece bought but never placed (the game was closed while its look was being chosen) is placed
// before anything else, so no purchase is ever left without its piece.
bool HomePanel::PlaceUnplacedPiece() {
    // Table and Main are used here without a null test; OnDecorate has checked both before
    // calling.
    RoomDataTable* table = Table();
    Main* main = Home();
    for (int k = 0; k < static_cast<int>(table->roomGoods.size()); ++k) {
        if (!table->roomOne.IsPieceBought(k) || table->roomGoods[static_cast<size_t>(k)]->isUnLock) continue;
        // With no panel to place the piece in, false lets OnDecorate go on with its other steps.
        if (!main->furniturePanel) return false;
        HideUseAmi();
        if (main->staticUI) main->staticUI->HideUseAmi();
        main->furniturePanel->Show(k, E_ShowType::Decorate);
        return true;
    }
    return false;
}

// The finished room closes; the next one opens, if the game has it.
void HomePanel::HandOverRoom() {
    RoomDataTable* table = Table();
    UserData* user = Profile();
    Main* main = Home();
    if (!table || !user || !main) return;
    // The finished state goes to the table and to the room list's entry, and is saved before the
    // table turns to the next room.
    table->roomOne.roomState = RoomOne::FINISHED;
    // A curRoom below 1 marks entry 1.
    SetEntryState(std::max(user->curRoom, 1), RoomOne::FINISHED);
    table->WriteData();
    const int next = user->curRoom + 1;
    // Both tests must hold: with curRoom 4 and maxRoom 5, room 5 opens only if the catalog has it.
    // Otherwise curRoom stays on the finished room.
    if (user->curRoom < user->maxRoom && RoomCatalog::Find(next)) {
        user->curRoom = next;
        // The table must follow curRoom at once, since ViewingAnotherRoom compares the two and
        // would refuse play and decorate if they differed.
        table->UpdateRoomOne(next);
        table->roomOne.roomState = RoomOne::IN_PROGRESS;
        user->WriteData();
        table->WriteData();
        SetEntryState(next, RoomOne::IN_PROGRESS);
        UpdateBrushNotice();
    }
    // Runs whether or not a next room was opened.
    if (main->mainUI) main->mainUI->LeftMove(mainUIPanelIndex);
}

// Does not go through Pressed, so the bank also opens while play and decorate are refused.
void HomePanel::OnPiggy() {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
    Main* main = Home();
    if (main && main->piggyBankPanel) main->piggyBankPanel->Show();
}

void HomePanel::SetEntryState(int room, int state) {
    Main* main = Home();
    RoomItem* entry = main && main->roomPanel ? main->roomPanel->SelectRoomItem(room) : nullptr;
    if (entry) entry->UpdateState(state);
}

// Allows 10 units either side of the resting place: a strip 8 units off counts as home, one 15 off
// does not. Without MainUI or its strip the answer is false, so taps on the room are ignored.
bool HomePanel::StripAtHome() const {
    Main* main = Home();
    const MainUI* ui = main ? main->mainUI.get() : nullptr;
    if (!ui || !ui->contant) return false;
    return std::fabs(ui->contant->anchoredPosition.x - ui->RestX(MainUI::HOME_PAGE)) <= 10;
}

void HomePanel::OnPointerClick(eng::PointerEventData& data) {
    if (data.dragging) return;  // the end of a swipe over the room, not a tap on it
    if (!StripAtHome()) return;  // still sliding: the tap was meant for the strip
    if (!Table()) return;  // no room whose pieces the view could show
    if (isInDecorate) CloseFurnitureView();
    else OpenFurnitureView();
    isInDecorate = !isInDecorate;
}

void HomePanel::OpenFurnitureView() {
    if (closeBtn) {
        eng::RectTransform* rt = closeBtn->gameObject->rectTransform();
        closeBtn->gameObject->SetActive(true);
        // Put back outside the page each time, so the button slides in again instead of starting
        // where the last slide ended.
        rt->anchoredPosition = {80, -60};
        eng::DOAnchorPos(rt, {-135, -60}, 0.5f);
    }
    if (Room* room = Table() ? Table()->room() : nullptr) room->ShowClickItems();
    HideUseAmi();
    Main* main = Home();
    if (main && main->staticUI) main->staticUI->HideUseAmi();
}

// Undoes OpenFurnitureView; the close button vanishes at once instead of sliding out.
void HomePanel::CloseFurnitureView() {
    AppearUseAmi();
    if (closeBtn) closeBtn->gameObject->SetActive(false);
    if (Room* room = Table() ? Table()->room() : nullptr) room->HideAllClickItems();
    Main* main = Home();
    if (main && main->staticUI) main->staticUI->AppearUseAmi();
}

void HomePanel::ShowCloseButton() {
    if (closeBtn) closeBtn->gameObject->SetActive(true);
}

void HomePanel::HideCloseButton() {
    if (closeBtn) closeBtn->gameObject->SetActive(false);
}

// The flag alone is not enough: HideCloseButton can hide the button while isInDecorate stays true,
// and the back key is then not taken here.
bool HomePanel::BackFromFurnitureView() {
    if (!isInDecorate || !closeBtn || !closeBtn->gameObject->activeSelf()) return false;
    OnClose();
    return true;
}

void HomePanel::SetBackgroundTaps(bool on) {
    if (auto* image = GetComponent<eng::Image>()) image->raycastTarget = on;
}

// Flips the flag instead of clearing it, so it relies on the furniture view being open.
void HomePanel::OnClose() {
    ButtonFeedback::Tap();
    CloseFurnitureView();
    isInDecorate = !isInDecorate;
}

void HomePanel::OnBack() {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
    // Taps on the room may have been switched off for the visit, and the home page needs them
    // again to open its furniture view.
    SetBackgroundTaps(true);
    Main* main = Home();
    if (main && main->mainUI) main->mainUI->BackRoom();
}

// The map and the piggy button vanish at once, while the lower block slides from 210 to -800 in
// HidemoveDua seconds. The slide under way is killed first, or a quick hide and show would leave
// two tweens pulling the block to different heights.
void HomePanel::HideUseAmi() {
    SetShown(levelScroll, false);
    if (piggyBtn) piggyBtn->gameObject->SetActive(false);
    if (downObj) {
        eng::Tweens::Kill(downObj.get());
        eng::DOAnchorPosY(downObj.get(), DOWN_HIDDEN_Y, HidemoveDua).SetEase(eng::Ease::OutBack);
    }
}

void HomePanel::AppearUseAmi() {
    gameObject->SetActive(true);
    const UserData* user = Profile();
    // The level is tested again rather than just showing the button, which must stay hidden below
    // level 10.
    if (piggyBtn && user) piggyBtn->gameObject->SetActive(user->curLevel >= PIGGY_LEVEL);
    SetShown(levelScroll, true);
    if (downObj) {
        eng::Tweens::Kill(downObj.get());
        eng::DOAnchorPosY(downObj.get(), DOWN_REST_Y, HidemoveDua).SetEase(eng::Ease::OutBack);
    }
}
