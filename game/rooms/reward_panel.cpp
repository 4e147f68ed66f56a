/*
 * Runs the chest sequence as a chain of callbacks gated by two tap flags. The end of the jump sets
 * IsCanOpen, a tap then runs OpenTreasure, half a second later DelayCoin raises the coin, and the
 * end of that rise sets IsCanClick so that the next tap runs DelayCollect. Each of these taps
 * clears its flag first, so a step is not started twice. DelayCollect stores the payment and hides
 * the panel, and DelayShow replays the finished room after the coins have flown.
 */
#include "rooms/reward_panel.h"

#include <algorithm>
#include <climits>

#include "engine/core/engine.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "home/home_panel.h"
#include "home/main.h"
#include "home/show_prop.h"
#include "home/static_ui.h"
#include "profile/user_data.h"
#include "rooms/room.h"
#include "rooms/room_data_table.h"
#include "runtime/global.h"
#include "runtime/music_mgr.h"
#include "ui/mask.h"

namespace {

Main* Home() { return Global::Object::main.get(); }

}  // namespace

void RewardPanel::Show() {
    IsCanClick = false;
    IsCanOpen = false;
    Panel::Show();
    if (treasure) treasure->gameObject->SetActive(true);
    Init();
    if (!treasure || !opentreasure) return;
    eng::RectTransform* t = treasure.get();
    // Stops a jump still running from an earlier Show, which SetTarget below ties to t, before the
    // position is reset under it.
    eng::Tweens::Kill(t);
    // Read on the first showing only: afterwards the chest lies where its last jump landed, and
    // reading it again would lose the starting point.
    if (!homeKnown_) treasureHome_ = t->anchoredPosition;
    homeKnown_ = true;
    t->anchoredPosition = treasureHome_;
    eng::Vector3 to = opentreasure->position();
    // At a world scale of 0.01 unit is 1, so the bounces rise 0.8 and then 0.3 above the landing
    // point; at 0.02 both double.
    const float unit = t->lossyScale().y * 100;  // a design unit on this canvas
    eng::Tweens::Sequence()
        .Append(eng::DOJump(t, to, 4 * unit, 1, 1.0f))
        .Append(eng::DOMoveY(t, to.y + 0.8f * unit, 0.2f))
        .Append(eng::DOMoveY(t, to.y, 0.2f))
        .Append(eng::DOMoveY(t, to.y + 0.3f * unit, 0.1f))
        .Append(eng::DOMoveY(t, to.y, 0.1f))
        .SetTarget(t)
        .OnComplete([this] {
            IsCanOpen = true;
            if (treasureAnimator) treasureAnimator->SetEnabled(true);
            PopText("Tap to open");
        });
}

void RewardPanel::Init() {
    if (treasureAnimator) treasureAnimator->SetEnabled(false);
    if (opentreasure) opentreasure->gameObject->SetActive(false);
    if (txtOpen) {
        txtOpen->text = "Tap to open";
        txtOpen->gameObject->SetActive(false);
    }
    if (coin) {
        // DelayCoin lifts the coin by 500 from wherever it is, here from 174.8 to 674.8, so a
        // repeated showing has to start from the same height.
        coin->anchoredPosition = {0, 174.8f};
        coin->gameObject->SetActive(false);
    }
}

void RewardPanel::PopText(const char* text) {
    if (!txtOpen) return;
    txtOpen->text = text;
    txtOpen->gameObject->SetActive(true);
    eng::Transform* t = txtOpen->transform();
    t->SetLocalScale({0, 0, 0});
    eng::DOScale(t, 1.0f, 0.5f).SetEase(eng::Ease::OutQuad);
}

void RewardPanel::OnPointerDown(eng::PointerEventData& /*data*/) {
    if (IsCanOpen) return OpenTreasure();
    if (IsCanClick) {
        IsCanClick = false;
        DelayCollect();
    }
}

void RewardPanel::OpenTreasure() {
    IsCanOpen = false;
    if (treasureAnimator) treasureAnimator->SetBool("Open", true);
    // The half second outlasts the 0.45 second shake that RoomListBuilder hooks to "Open";
    // DelayCoin then switches the closed chest off.
    Invoke("DelayCoin", 0.5f, [this] { DelayCoin(); });
}

void RewardPanel::DelayCoin() {
    if (opentreasure) opentreasure->gameObject->SetActive(true);
    if (treasure) treasure->gameObject->SetActive(false);
    if (openCover) eng::DOScale(openCover.get(), 1.2f, 0.5f);
    PopText("Tap to collect");
    if (!coin) return;
    coin->gameObject->SetActive(true);
    star_ = ShowProp::Follower(coin.get());
    eng::DOAnchorPosY(coin.get(), coin->anchoredPosition.y + 500, 1.0f).SetEase(eng::Ease::InCubic).OnComplete([this] {
        if (star_) eng::Destroy(star_.get());
        IsCanClick = true;
    });
}

// The coins first, then the flag: a kill between the two writes can only pay twice, never lose
// the treasure.
void RewardPanel::DelayCollect() {
    UserData* user = Global::Config::userdata.get();
    RoomDataTable* table = Global::Config::roomDataTable.get();
    if (user) {
        // Capping before adding avoids signed overflow: a balance of INT_MAX - 50 is cut to
        // INT_MAX - 200 and ends at exactly INT_MAX.
        user->coin = std::min(user->coin, INT_MAX - COINS) + COINS;
        user->WriteData();
    }
    if (table) {
        table->roomOne.IsGetBox = true;
        table->WriteData();
    }
    eng::Vector3 from = coin ? coin->position() : eng::Vector3{};
    Hide();
    eng::Ref<RewardPanel> self = this;
    // Runs when the coins have landed, or at once without a static UI, so DelayShow follows in
    // both cases. The panel is tested first because it may be gone by then.
    auto after = [self] {
        if (Main* m = Home(); m && m->staticUI) m->staticUI->UpdateCoin();
        if (self) self->Invoke("DelayShow", 0.5f, [self] { self->DelayShow(); });
    };
    Main* main = Home();
    if (main && main->staticUI) main->staticUI->CoinFly(from, after);
    else after();
}

void RewardPanel::DelayShow() {
    Main* main = Home();
    if (main && main->homePanel) main->homePanel->HideUseAmi();
    if (main && main->staticUI) main->staticUI->HideUseAmi();
    RoomDataTable* table = Global::Config::roomDataTable.get();
    const UserData* user = Global::Config::userdata.get();
    // The table can hold another room that was opened for viewing; the replay is then skipped, but
    // the mask below is still hidden. The clone comes before room() so that the replay runs on the
    // new object.
    if (table && user && table->curID() == user->curRoom) {
        table->CloneRoomObject();
        if (Room* room = table->room()) room->ShowRoomCompelte();
    }
    if (Mask* mask = Mask::instance.get()) mask->Hide();
}
