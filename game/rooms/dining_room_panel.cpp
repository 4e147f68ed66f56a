/*
 * Shows the room's current page as cards and records what is bought from it. Init takes a copy of
 * the page and CardRoutine later makes the cards from that copy, so a page that Purchase has just
 * moved on does not disturb the cards on screen. Purchase saves the result at once; BrushCountAmi
 * and StartScrollbar merely let the label and the bar catch up, and Recorded then hands over to
 * the furniture panel.
 */
#include "rooms/dining_room_panel.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "home/home_panel.h"
#include "home/lack_brush_panel.h"
#include "home/main.h"
#include "home/static_ui.h"
#include "profile/user_data.h"
#include "rooms/decoration_builder.h"
#include "rooms/furniture_panel.h"
#include "rooms/room_item.h"
#include "rooms/room_panel.h"
#include "rooms/room_data_table.h"
#include "rooms/window_item.h"
#include "runtime/global.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"
#include "ui/button_feedback.h"

namespace {

RoomDataTable* Table() { return Global::Config::roomDataTable.get(); }
UserData* Profile() { return Global::Config::userdata.get(); }
Main* Home() { return Global::Object::main.get(); }

void Sound(const char* name) {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot(name);
}

}  // namespace

void DiningRoomPanel::Show() {
    isAni = false;  // a flight cut short by a hide must not lock the panel for good
    Init();
    Panel::Show();
    StartCoroutine(CardRoutine());
    BindButtons();
}

void DiningRoomPanel::BindButtons() {
    ButtonFeedback::Bind(cloaseBtn.get(), [this] { OnClose(); });
    ButtonFeedback::Bind(boxBtn.get(), [this] {
        Haptics::LightTap();
        BoxBtnEvent();
    });
}

// Takes the page, the progress and the brush count afresh from the stored data. Without a current
// page the copy is an empty RoomPage, so goodsCount_ is 0 and no cards are made.
void DiningRoomPanel::Init() {
    const RoomDataTable* table = Table();
    if (!table) return;
    const RoomOne& room = table->roomOne;
    pageId_ = room.pageId;
    const RoomPage* page = room.CurrentPage();
    roomPage_ = page ? *page : RoomPage{};
    goodsCount_ = static_cast<int>(roomPage_.roomGoodsList.size());
    eng::Debug::Log("pageId=" + std::to_string(pageId_));
    UpdateScrollbar();
    if (const UserData* user = Profile()) shownBrush_ = user->brush;
    if (brushCount) brushCount->text = std::to_string(shownBrush_);
}

// Moves the bar from where it stands to the bought share of the whole room: 3 of 12 pieces gives
// 0.25, and a room without pieces gives 0. The label jumps to the new numbers at once. The move
// takes countDua_ seconds, which keeps the last value given to BrushCountAmi or StartScrollbar.
void DiningRoomPanel::UpdateScrollbar() {
    const RoomDataTable* table = Table();
    if (!table) return;
    const RoomOne& room = table->roomOne;
    float to = room.GoodsCount > 0 ? static_cast<float>(room.roomProgress) / static_cast<float>(room.GoodsCount) : 0;
    if (scrollbar) {
        eng::Image* bar = scrollbar.get();
        eng::Tweens::Kill(bar);
        eng::Tweens::To([bar] { return bar->fillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, to, countDua_)
            .SetTarget(bar);
    }
    if (progress) progress->text = fmt::format("{0}/{1}", room.roomProgress, room.GoodsCount);
}

// Counts the label from shownBrush_ to the profile's brushes, which are read once, here. It
// therefore has to follow Purchase: with 5 shown and 3 spent it runs from 5 to 2, but called
// earlier it would stay at 5.
void DiningRoomPanel::BrushCountAmi(float time) {
    countDua_ = time;
    const UserData* user = Profile();
    if (!user || !brushCount) return;
    eng::Text* label = brushCount.get();
    eng::Tweens::Kill(label);
    eng::Tweens::To([this] { return shownBrush_; },
                    [this, label](int v) {
                        shownBrush_ = v;
                        label->text = std::to_string(v);
                    },
                    user->brush, time)
        .SetTarget(label);
    Main* main = Home();
    if (main && main->staticUI) main->staticUI->UpdateBrushUseAni(time);
}

bool DiningRoomPanel::Purchase(int position, int price) {
    RoomDataTable* table = Table();
    UserData* user = Profile();
    if (!table || !user || user->brush < price || table->roomOne.HasBought(position)) return false;
    RoomOne& room = table->roomOne;
    room.goodsList.push_back(position);
    room.roomProgress += 1;
    const RoomPage* page = room.CurrentPage();
    // goodsList covers the current page, while roomProgress counts over the whole room. On a page
    // of 4 with 3 bought, the fourth purchase makes the list full, so the page number goes up and
    // the list is emptied for the next page. The room's last purchase brings roomProgress to
    // GoodsCount, and then page and list stay as they are.
    const bool pageDone = page && room.goodsList.size() >= page->roomGoodsList.size();
    if (pageDone && room.roomProgress < room.GoodsCount) {
        room.pageId += 1;
        room.goodsList.clear();
    }
    // The room first: a purchase on file with the brushes not yet taken is the player's gain,
    // never the other way round.
    table->WriteData();
    user->brush -= price;
    user->WriteData();
    return true;
}

void DiningRoomPanel::StartScrollbar(float time) {
    countDua_ = time;
    UpdateScrollbar();
}

void DiningRoomPanel::CheckCompletedGoodsCount() {
    Main* main = Home();
    const UserData* user = Profile();
    RoomItem* entry = main && main->roomPanel && user ? main->roomPanel->SelectRoomItem(user->curRoom) : nullptr;
    if (entry) entry->ScrollbarShow();
    UpdateScrollbar();
    const RoomDataTable* table = Table();
    if (table && table->roomOne.IsFinished()) gameObject->SetActive(false);
    // Only now does the copy move to the page Purchase may have turned to, ready for the next
    // opening.
    Init();
}

void DiningRoomPanel::Recorded(int pieceId) {
    CheckCompletedGoodsCount();
    Main* main = Home();
    if (main && main->furniturePanel) main->furniturePanel->Show(pieceId, E_ShowType::Decorate);
    if (main && main->homePanel) main->homePanel->HideUseAmi();
    if (main && main->staticUI) main->staticUI->HideUseAmi();
    Hide();
    isAni = false;
}

void DiningRoomPanel::ShowLackOfBrushes() {
    Hide();
    Main* main = Home();
    if (main && main->lackBrushPanel) main->lackBrushPanel->Show();
}

eng::Routine DiningRoomPanel::CardRoutine() {
    co_await eng::WaitForSeconds(dua);
    if (windowShow && windowShow->childCount() > 0) {
        ClearCards(true);
        // The 0.2 seconds beyond the shrinking time let the old cards be destroyed before new ones
        // take their places.
        co_await eng::WaitForSeconds(windowAmpDua + 0.2f);
    }
    const eng::Prefab* prefab = eng::PrefabRegistry::Find(windowItemPrefabs);
    if (!prefab || !windowShow) co_return;
    for (int j = 0; j < goodsCount_; ++j) {
        eng::GameObject* card = eng::Instantiate(prefab, windowShow.get());
        card->name = "Card" + std::to_string(j);  // one name per card, for the tools that tap them
        eng::Transform* t = card->transform();
        if (eng::RectTransform* rt = card->rectTransform()) rt->anchoredPosition = DecorationBuilder::CardPosition(j, goodsCount_);
        t->SetLocalScale({0, 0, 0});
        eng::DOScale(t, 1.0f, windowAmpDua).SetEase(eng::Ease::OutBack);
        if (auto* item = card->GetComponent<WindowItem>())
            item->Show(j, roomPage_.roomGoodsList[static_cast<size_t>(j)], brushImageStartPos.get(), this);
    }
}

void DiningRoomPanel::ClearCards(bool animated) {
    if (!windowShow) return;
    // The children are gathered first because destroying one at once shortens the list being
    // walked: by index, removing child 0 would make the loop skip the card that moves into its
    // place.
    std::vector<eng::Transform*> cards;
    for (int i = 0; i < windowShow->childCount(); ++i) cards.push_back(windowShow->GetChild(i));
    for (eng::Transform* t : cards) {
        if (!animated) {
            eng::Engine::Get().DestroyImmediate(t->gameObject);
            continue;
        }
        eng::GameObject* go = t->gameObject;
        eng::DOScaleY(t, 0, windowAmpDua).SetEase(eng::Ease::InBack).OnComplete([go] { eng::Destroy(go); });
    }
}

void DiningRoomPanel::Hide() {
    // Stopped before the cards are cleared, or a CardRoutine still waiting could fill the hidden
    // panel again.
    StopAllCoroutines();
    ClearCards(false);
    Panel::Hide();
}

void DiningRoomPanel::OnClose() {
    if (isAni) return;
    ButtonFeedback::Press(cloaseBtn.get());
    Hide();
}

void DiningRoomPanel::BoxBtnEvent() {
    RoomDataTable* table = Table();
    if (!table) return;
    RoomOne& room = table->roomOne;
    // The chest opens once, and not before the whole room is bought. The tap is still felt on a
    // chest that is not ready, since the button's handler gives it before calling this.
    if (room.roomProgress < room.GoodsCount || room.IsGetBox) return;
    Sound("Click");
    Sound("baoxiang");
    room.IsGetBox = true;
    table->WriteData();  // written at once: a flag left for a later write is lost with a kill
}
