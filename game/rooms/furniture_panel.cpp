/*
 * Lets the player try looks on a piece in the room and stores the one selected. Show finds the
 * piece twice by the same index: as a RoomOption, which the toggles change at once for the
 * preview, and as the RoomGoods entry, which gets the chosen look when Select is pressed. From
 * there a new piece goes through Placed, with the star and perhaps the reward, and an old one
 * through Redecorated. The camera is lowered for low pieces while the panel is open, and Hide
 * returns it to y = 0.
 */
#include "rooms/furniture_panel.h"

#include <algorithm>

#include "ads/base_ads_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "home/home_panel.h"
#include "home/main.h"
#include "home/static_ui.h"
#include "rooms/reward_panel.h"
#include "rooms/room.h"
#include "rooms/room_data_table.h"
#include "rooms/room_option.h"
#include "runtime/global.h"
#include "runtime/pool_mgr.h"
#include "ui/button_feedback.h"
#include "ui/ui_kit.h"

namespace {

RoomDataTable* Table() { return Global::Config::roomDataTable.get(); }
Main* Home() { return Global::Object::main.get(); }


}  // namespace

void FurniturePanel::Start() { BindToggles(); }

void FurniturePanel::BindToggles() {
    // Both Start and Show come here, in either order; without the flag the toggles would get a
    // second listener and handle each change twice.
    if (bound_) return;
    bound_ = true;
    for (size_t i = 0; i < toggles.size(); ++i) {
        if (!toggles[i]) continue;
        const int choice = static_cast<int>(i) + 1;
        toggles[i]->onValueChanged.AddListener([this, choice](bool on) { OnToggle(choice, on); });
    }
}

void FurniturePanel::OnToggle(int choice, bool on) {
    if (!nowRoomOption) return;
    if (on && !preselecting_) ButtonFeedback::Tap();
    if (on) nowRoomOption->UpdateOption(choice);
    // The third toggle alone decides whether Select shows. Turned on while locked it hides the
    // button, and its own off event, when another choice is tapped, brings the button back.
    if (choice != 3) return;
    // The third look can be tried on before it is opened, but not kept.
    if (selectBtn) selectBtn->gameObject->SetActive(!on || nowRoomOption->isUnLock);
}

void FurniturePanel::Show(int index, E_ShowType type) {
    RoomDataTable* table = Table();
    Room* room = table ? table->room() : nullptr;
    RoomOption* option = room ? room->Option(index) : nullptr;
    if (!option || !table->Goods(index)) return;  // no such piece: nothing to place
    BindToggles();
    nowIndex_ = index;
    MarkShown();
    gameObject->SetActive(true);
    nowRoomOption = option;
    showType_ = type;
    EnterFrame();
    ShowPictures();
    BindButtons();
    // This has to follow BindButtons, which always shows Select: a preselected third look that is
    // still locked hides it again through OnToggle. It also needs nowRoomOption set, as OnToggle
    // ignores changes without it.
    PreselectToggle();
    RaiseRoomAbovePanel();
}

// A piece low in the room would be hidden behind the panel while its looks are tried on: the
// camera goes down just far enough for its feet to show above the panel.
void FurniturePanel::RaiseRoomAbovePanel() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam || !nowRoomOption) return;
    float shift = 0;
    const bool surface = nowRoomOption->type == E_Type::Wall || nowRoomOption->type == E_Type::Floor;
    eng::GameObject* look = nowRoomOption->optionList.size() > 1 ? nowRoomOption->optionList[1].get() : nullptr;
    const auto* sprite = look ? look->GetComponent<eng::SpriteRenderer>() : nullptr;
    if (!surface && sprite && sprite->sprite) {
        const eng::Sprite& s = *sprite->sprite;
        const float bottom = nowRoomOption->transform()->position().y - s.pivot.y * s.worldSize().y;
        const float scale = gameObject->rectTransform() ? gameObject->rectTransform()->lossyScale().y : 1;
        // The top edge lies 217 + 220 = 437 canvas units up, turned into pixels by the scale.
        // Taking off the camera's own y gives the edge as seen with the camera at 0, so a shift
        // still in effect does not add to the new one.
        const float panelTop = cam->ScreenToWorldPoint({0, (FRAME_Y + FRAME_HEIGHT / 2) * scale, 0}).y -
                               cam->transform()->position().y;
        // With the panel's top at -2 and the piece's foot at -4 the shift is 2.3, which shows the
        // foot 0.3 above the panel. A foot at -1 needs no shift, and one at -6 would need 4.3 but
        // gets the limit of 3.
        shift = std::clamp(panelTop + 0.3f - bottom, 0.0f, MAX_CAMERA_SHIFT);
    }
    eng::Transform* t = cam->transform();
    eng::Tweens::Kill(t);
    eng::DOMoveY(t, -shift, 0.3f).SetEase(eng::Ease::OutQuad);
}

void FurniturePanel::Hide() {
    if (eng::Camera* cam = eng::Camera::main()) {
        eng::Tweens::Kill(cam->transform());
        eng::DOMoveY(cam->transform(), 0, 0.3f).SetEase(eng::Ease::OutQuad);
    }
    Panel::Hide();
}

void FurniturePanel::EnterFrame() {
    auto* rt = frame ? frame->gameObject->rectTransform() : nullptr;
    if (!rt) return;
    eng::Tweens::Kill(rt);
    rt->anchoredPosition = {0, -300};
    // The frame rises from below, overshoots to 280 and settles at 217. That end must equal
    // FRAME_Y, from which RaiseRoomAbovePanel works out the panel's top edge.
    eng::Tweens::Sequence().Append(eng::DOAnchorPos(rt, {0, 280}, 0.3f)).Append(eng::DOAnchorPosY(rt, 217, 0.25f)).SetTarget(rt);
}

void FurniturePanel::ShowPictures() {
    const RoomGoods* goods = Table()->Goods(nowIndex_);
    // Picture names count from 1: an imagepath of "x" gives "x1", "x2" and "x3".
    for (size_t k = 0; k < sprites.size(); ++k)
        UiKit::FitSprite(sprites[k].get(), goods->imagepath + std::to_string(k + 1), PICTURE_BOX);
}

void FurniturePanel::BindButtons() {
    ButtonFeedback::Bind(selectBtn.get(), [this] { OnSelect(); });
    if (selectBtn) selectBtn->gameObject->SetActive(true);
    SetUnlockShown(!nowRoomOption->isUnLock);
    ButtonFeedback::Bind(AdsBtn.get(), [this] { WatchUnlockAd(); });
}

void FurniturePanel::SetUnlockShown(bool on) {
    eng::Transform* area = AdsBtn ? AdsBtn->transform()->parent() : nullptr;
    if (area) area->gameObject->SetActive(on);
}

// A new piece shows its first choice at once, so "select" never keeps the worn look; a placed
// piece starts on the look it has.
void FurniturePanel::PreselectToggle() {
    int look = showType_ == E_ShowType::Decorate ? 1 : std::clamp(nowRoomOption->nowOption, 1, 3);
    // All toggles are first turned off silently, so that turning one on below is a real change
    // even if it was on when the panel was last used.
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]) toggles[i]->SetIsOnWithoutNotify(false);
    size_t at = static_cast<size_t>(look - 1);
    preselecting_ = true;
    if (at < toggles.size() && toggles[at]) toggles[at]->SetIsOn(true);  // previews it in the room
    preselecting_ = false;
    nowRoomOption->UpdateOption(look);  // the same, should the toggle be missing
}

void FurniturePanel::WatchUnlockAd() {
    BaseAdsManager* ads = BaseAdsManager::INSTANCE.get();
    if (!ads || !nowRoomOption) return;
    // The reward opens the piece it was asked for, whichever piece the panel shows by then.
    eng::Ref<RoomOption> asked = nowRoomOption;
    eng::Ref<FurniturePanel> self = this;
    ads->ShowRewardAds(BaseAdsManager::RewardType::UnLock, [asked, self] {
        if (!asked) return;
        asked->isUnLock = true;
        if (RoomDataTable* table = Table()) table->WriteData();
        // Trying on the locked third look had hidden Select, and no toggle event follows the ad,
        // so the button is brought back here.
        if (self && self->nowRoomOption == asked) {
            self->SetUnlockShown(false);
            if (self->selectBtn) self->selectBtn->gameObject->SetActive(true);
        }
    });
}

void FurniturePanel::OnSelect() {
    if (!nowRoomOption || nowRoomOption->isChange) return;
    if (showType_ == E_ShowType::Decorate) Placed();
    else Redecorated();
}

void FurniturePanel::Placed() {
    ButtonFeedback::Press(selectBtn.get());
    RoomDataTable* table = Table();
    RoomGoods* goods = table ? table->Goods(nowIndex_) : nullptr;
    if (!goods) return;
    goods->nowOption = nowRoomOption->nowOption;
    goods->isUnLock = true;
    // Stored before any animation starts, so the choice does not depend on the star's flight being
    // completed.
    table->WriteData();
    Main* main = Home();
    if (main && main->homePanel) main->homePanel->AppearUseAmi();
    if (main && main->staticUI) main->staticUI->AppearUseAmi();
    FlyStar();
    // Purchase has already counted this piece, so placing the last one finds the room finished and
    // opens the reward.
    if (table->roomOne.IsFinished() && main && main->rewardPanel) main->rewardPanel->Show();
    if (main && main->homePanel) main->homePanel->UpdateBrushNotice();
    Hide();
}

// Stores the new look and undoes what FurnitrueClickItem::OnChoose hid. No star flies, as nothing
// was bought.
void FurniturePanel::Redecorated() {
    ButtonFeedback::Press(selectBtn.get());
    Hide();
    Main* main = Home();
    if (main && main->homePanel) main->homePanel->ShowCloseButton();
    RoomDataTable* table = Table();
    if (RoomGoods* goods = table ? table->Goods(nowIndex_) : nullptr) {
        goods->nowOption = nowRoomOption->nowOption;
        table->WriteData();
    }
    if (Room* room = table ? table->room() : nullptr) room->ShowClickItems();
}

// Where the star lands: the star marker as it will stand once the home page's lower block is back.
eng::Vector3 FurniturePanel::StarTarget() const {
    eng::Camera* cam = eng::Camera::main();
    if (!cam || !starTrans) return {};
    eng::Vector3 p = starTrans->position();
    Main* main = Home();
    HomePanel* home = main ? main->homePanel.get() : nullptr;
    if (home && home->downObj) {
        float scale = starTrans->lossyScale().y;
        // Adds the way the lower block still has to go, in pixels: 400 units short of its rest at
        // scale 1.5 puts the target 600 pixels higher.
        p.y += (HomePanel::DOWN_REST_Y - home->downObj->anchoredPosition.y) * scale;
    }
    return cam->ScreenToWorldPoint({p.x, p.y, 0});
}

void FurniturePanel::FlyStar() {
    PoolMgr* pool = PoolMgr::Instance();
    if (!pool || !nowRoomOption) return;
    eng::Vector3 from = nowRoomOption->transform()->position();
    eng::Vector3 to = StarTarget();
    // The star keeps the piece's depth for the whole flight; the marker decides just x and y.
    to.z = from.z;
    // The star may arrive and land after this call has returned, so the callbacks hold their own
    // reference to the marker, not the panel, and test it before the pulse.
    eng::Ref<eng::Transform> pulse = starTrans;
    pool->GetObjAsync("Trail_Star", [from, to, pulse](eng::GameObject* star) {
        if (!star) return;
        eng::Transform* t = star->transform();
        t->SetParent(nullptr);
        t->SetPosition(from);
        eng::DOMove(t, to, 1.5f).OnComplete([star, pulse] {
            if (PoolMgr* p = PoolMgr::Instance()) p->PushObj("Trail_Star", star);
            if (!pulse) return;
            eng::Sequence s = eng::Tweens::Sequence();
            s.Append(eng::DOScale(pulse.get(), 1.1f, 0.05f)).Append(eng::DOScale(pulse.get(), 1.0f, 0.05f));
        });
    });
}
