/*
 * Shows one piece for sale and runs its purchase. Show stores the data and Init draws the card
 * from the room record. OnBuy checks the price, has the panel record the purchase and then starts
 * the brush flight, the counter and the progress bar on a shared duration. Two timers finish the
 * job: UpdateIsAni frees the button, and UpdateISGet swaps it for the bought mark and reports to
 * the panel.
 */
#include "rooms/window_item.h"

#include <fmt/format.h>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/tween/tween_shortcuts.h"
#include "home/show_prop.h"
#include "profile/user_data.h"
#include "rooms/dining_room_panel.h"
#include "rooms/room_data_table.h"
#include "runtime/global.h"
#include "runtime/music_mgr.h"
#include "ui/ami.h"
#include "ui/button_feedback.h"
#include "ui/ui_kit.h"

namespace {

RoomDataTable* Table() { return Global::Config::roomDataTable.get(); }


}  // namespace

// Two numbers identify a card: i is the position that the bought list and Purchase use, while
// roomGoods.id is the piece's own id, passed to Recorded.
void WindowItem::Show(int i, const RoomGoods& roomGoods, eng::Transform* startPos, DiningRoomPanel* panel) {
    id = i;
    brushImageStartPos = startPos;
    panel_ = panel;
    roomGoods_ = roomGoods;
    Init();
    ButtonFeedback::Bind(btn.get(), [this] { OnBuy(); });
}

void WindowItem::Init() {
    const RoomDataTable* table = Table();
    // Without a room table the card counts as not bought.
    isClicked = table && table->roomOne.HasBought(id);
    if (btn) btn->gameObject->SetActive(!isClicked);
    if (getImage) getImage->SetActive(isClicked);
    eng::Debug::Log(fmt::format("card {} bought={}", id, isClicked));
    if (goodsBrushCount) goodsBrushCount->text = std::to_string(roomGoods_.brushCount);
    if (goodsName) goodsName->text = roomGoods_.name;
    UiKit::FitSprite(goodsImag.get(), roomGoods_.imagepath + "1", PICTURE_BOX);
}

void WindowItem::OnBuy() {
    ButtonFeedback::Tap();
    DiningRoomPanel* panel = panel_.get();
    UserData* user = Global::Config::userdata.get();
    if (!panel || !user || isClicked || panel->isAni) return;  // one purchase at a time
    if (user->brush < roomGoods_.brushCount) {
        panel->ShowLackOfBrushes();
        return;
    }
    // Nothing on the card has changed yet, so a refused purchase leaves it ready for another tap.
    if (!panel->Purchase(id, roomGoods_.brushCount)) return;
    isClicked = true;
    if (btn) btn->interactable = false;
    BrushAmi();
    // For a price of 5, t is 0.6 seconds, the moment the last brush lands; UpdateIsAni follows at
    // 0.72 and UpdateISGet at 1.4.
    const float t = brushDua * static_cast<float>(roomGoods_.brushCount);
    panel->BrushCountAmi(t);
    panel->StartScrollbar(t);
    Invoke("UpdateISGet", t + 0.3f + 0.5f, [this] { UpdateISGet(); });
}

void WindowItem::BrushAmi() {
    // Set before the early return, so the panel is marked busy even when no brushes can fly.
    if (panel_) panel_->isAni = true;
    if (!brushImageStartPos || !brushImageEndPos) return;
    eng::Vector3 p0 = brushImageStartPos->position(), p2 = brushImageEndPos->position();
    // The bend is in reference units on the screen canvas, so it scales with the canvas.
    float unit = transform()->lossyScale().x * 100;
    eng::Vector3 mid = (p0 + p2) * 0.5f;
    // At a canvas scale of 0.01 the unit is 1, so the path bends 0.4 to the right of and 0.5 above
    // the midpoint.
    eng::Vector3 p1{mid.x + 0.4f * unit, mid.y + 0.5f * unit, mid.z};
    for (int i = 0; i < roomGoods_.brushCount; ++i) FlyOne(i, p0, p1, p2);
    const float n = static_cast<float>(roomGoods_.brushCount);
    Invoke("UpdateIsAni", brushDua + brushDua * n, [this] { UpdateIsAni(); });
}

// Flies brush i along the bent path. Its delay is i flight times, so each brush leaves as the one
// before it lands. Without the template nothing flies, but the purchase and the timers go on.
void WindowItem::FlyOne(int i, eng::Vector3 p0, eng::Vector3 p1, eng::Vector3 p2) {
    const eng::Prefab* prefab = eng::PrefabRegistry::Find(brushPerfab);
    if (!prefab) return;
    eng::GameObject* brush = eng::Instantiate(prefab, transform());
    eng::Transform* t = brush->transform();
    t->SetPosition(p0);
    // The follower is an object of its own, so the landing has to destroy it separately from the
    // brush.
    eng::Ref<eng::GameObject> follower = ShowProp::Follower(t);
    eng::Ref<eng::Button> pressed = btn;
    eng::DOPath(t, {p0, p1, p2}, brushDua)
        .SetDelay(brushDua * static_cast<float>(i))
        .SetEase(eng::Ease::OutQuad)
        .OnComplete([brush, follower, pressed] {
            if (Ami* ami = Global::Object::ami.get(); ami && pressed) ami->ButtonClick(pressed.get());
            if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("brushDown");
            ShowProp::Sparkle(brush->transform());
            if (follower) eng::Destroy(follower.get());
            eng::Destroy(brush);
        });
}

// The button works again shortly before UpdateISGet hides it; isClicked turns away taps in
// between.
void WindowItem::UpdateIsAni() {
    if (btn) btn->interactable = true;
}

void WindowItem::UpdateISGet() {
    if (btn) btn->gameObject->SetActive(false);
    if (getImage) getImage->SetActive(true);
    if (panel_) panel_->Recorded(roomGoods_.id);
}
