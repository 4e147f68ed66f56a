/*
 * Lays out and slides the strip of home pages, and runs what goes with a page change. Move records
 * the index, starts the slide and fills the leaderboard, while RightMove and LeftMove only ask
 * StaticUI to toggle the neighbour's tab. ShowRoom and BackRoom borrow the home page to display a
 * finished room and then give it back, with the bars hidden in between.
 */
#include "home/main_ui.h"

#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "features/rank/rank_panel.h"
#include "features/rank/rank_pop_up.h"
#include "home/home_panel.h"
#include "home/main.h"
#include "home/static_ui.h"
#include "profile/user_data.h"
#include "rooms/room_data_table.h"
#include "runtime/global.h"

namespace {

HomePanel* Home() {
    Main* main = Global::Object::main.get();
    return main ? main->homePanel.get() : nullptr;
}

StaticUI* Bars() {
    Main* main = Global::Object::main.get();
    return main ? main->staticUI.get() : nullptr;
}

void PlaceAt(eng::RectTransform* page, float x) {
    if (page) page->anchoredPosition = {x, page->anchoredPosition.y};
}

}  // namespace

void MainUI::Show() { Init(); }

void MainUI::Init() {
    float w = canvas ? canvas->rect().width : 0;
    // A missing canvas or a width of 0 falls back to 1080, or the pages would all land on the same
    // x.
    panelWidth = w > 0 ? w : 1080;
    // Page i sits at i·w − w/2 from the strip's centre, which is in view at anchored x w − i·w.
    PlaceAt(roomPanel.get(), panelWidth / 2);
    // At width 1080 the room list lies at 540, home at 1620 and the leaderboard at 2700; the strip
    // rests at 1080 - 2 * 1080 = -1080 to show home.
    PlaceAt(homePanel.get(), panelWidth / 2 + panelWidth);
    PlaceAt(rankPanel.get(), panelWidth / 2 + 2 * panelWidth);
    curIndex = HOME_PAGE;
    if (contant) contant->anchoredPosition = {RestX(HOME_PAGE), contant->anchoredPosition.y};
}

void MainUI::Move(int index) {
    if (index < 0 || index >= PAGE_COUNT) return;
    curIndex = index;
    SlideTo(index);
    if (index == RANK_PAGE) EnterRankPanel();
    // The shop's and the events page's entry actions join here with their pages.
}

void MainUI::SlideTo(int index) {
    eng::RectTransform* strip = contant.get();
    if (!strip) return;
    // A slide still running would pull the strip towards its old page.
    eng::Tweens::Kill(strip);
    eng::DOAnchorPosX(strip, RestX(index), moveDua);
}

void MainUI::RightMove(int index) {
    int target = index + 1;
    if (target >= PAGE_COUNT) return;
    if (StaticUI* bars = Bars()) bars->ToggleOnClick(target);
}

void MainUI::LeftMove(int index) {
    int target = index - 1;
    if (target < 0) return;
    if (StaticUI* bars = Bars()) bars->ToggleOnClick(target);
}

// Ends a swipe that stayed within the snap distance: the strip returns and curIndex is left as it
// was.
void MainUI::BackMove(int index) {
    if (index >= 0 && index < PAGE_COUNT) SlideTo(index);
}

// A finished room opened from the room list: the home page without its map and buttons, and a
// back button.
void MainUI::ShowRoom() {
    // One right of the room list, page 1, is the home page.
    RightMove(1);
    HomePanel* home = Home();
    if (home) {
        home->SetBackgroundTaps(false);
        if (home->levelScroll) home->levelScroll->SetActive(false);
        if (home->piggyBtn) home->piggyBtn->gameObject->SetActive(false);
        eng::Ref<HomePanel> page = home;
        eng::RectTransform* down = home->downObj.get();
        if (down) {
            eng::Tweens::Kill(down);
            // The slide starts after 0.2 seconds and takes moveDua, so at 0.3 the back button
            // appears after half a second. SetTarget ties the sequence to down, which lets a later
            // Kill find it.
            eng::Tweens::Sequence()
                .Insert(0.2f, eng::DOAnchorPosY(down, HomePanel::DOWN_HIDDEN_Y, moveDua))
                .AppendCallback([page] {
                    if (page && page->backBtn) page->backBtn->gameObject->SetActive(true);
                })
                .SetTarget(down);
        }
    }
    if (StaticUI* bars = Bars()) bars->HideUseAmi();
}

void MainUI::BackRoom() {
    if (StaticUI* bars = Bars()) bars->AppearUseAmi();
    // One left of the home page is the room list.
    LeftMove(2);
    HomePanel* home = Home();
    if (home && home->backBtn) home->backBtn->gameObject->SetActive(false);
    IsDisableView = true;
    eng::Ref<MainUI> self = this;
    eng::Ref<HomePanel> page = home;
    // Holds references that are checked when it runs, since the scene may be gone by the end of
    // the slide.
    auto done = [self, page] {
        if (self) self->IsDisableView = false;
        if (page) page->AppearUseAmi();
        RoomDataTable* table = Global::Config::roomDataTable.get();
        const UserData* user = Global::Config::userdata.get();
        if (table && user) table->UpdateRoomOne(user->curRoom);
    };
    eng::RectTransform* down = home ? home->downObj.get() : nullptr;
    // With nothing to slide, the closing steps run at once; otherwise IsDisableView would stay
    // true.
    if (!down) return done();
    // Also drops a ShowRoom sequence still under way, whose callback would switch the back button
    // on again.
    eng::Tweens::Kill(down);
    eng::Tweens::Sequence()
        .Insert(0.2f, eng::DOAnchorPosY(down, HomePanel::DOWN_REST_Y, moveDua))
        .AppendCallback(done)
        .SetTarget(down);
}

void MainUI::EnterRankPanel() {
    Main* main = Global::Object::main.get();
    UserData* user = Global::Config::userdata.get();
    if (!main || !main->rankPanel || !user) return;
    // Comes before the list is used, so that its rows exist when Show runs.
    main->rankPanel->EnsureRows();
    RankPopUp* list = main->rankPanel->rankPopUp.get();
    if (!list) return;
    // The list gets the old rank and the new one before rank catches up. Swapped, both values
    // would be equal and the change would be lost; once saved, the next visit starts from the rank
    // shown here.
    list->Show(user->rank, user->showRank);
    user->rank = user->showRank;
    user->WriteData();
}
