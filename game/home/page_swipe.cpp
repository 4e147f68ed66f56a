#include "home/page_swipe.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "home/main.h"
#include "home/main_ui.h"
#include "profile/user_data.h"
#include "runtime/global.h"

namespace {

MainUI* Strip() {
    Main* main = Global::Object::main.get();
    return main ? main->mainUI.get() : nullptr;
}

// Screen pixels per canvas unit of the strip's canvas.
float PixelsPerUnit(const MainUI& ui) {
    const eng::Canvas* canvas = ui.canvas ? ui.canvas->gameObject->GetComponent<eng::Canvas>() : nullptr;
    return canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor.value() : 1.f;
}

}  // namespace

void PageSwipe::OnBeginDrag(eng::PointerEventData& data) {
    // From where the finger went down, so the strip keeps up with it past the drag threshold.
    last_ = data.pressPosition;
    isHori = Gesture::None;
    scrollWasOn_ = scrollView && scrollView->enabled();
    const UserData* user = Global::Config::userdata.get();
    maxIndex = user && user->curLevel > 4 ? 3 : 2;
}

void PageSwipe::OnDrag(eng::PointerEventData& data) {
    eng::Vector2 d = data.position - last_;
    last_ = data.position;
    float dx = std::fabs(d.x), dy = std::fabs(d.y);
    if (dy > dx && isHori != Gesture::Horizontal) {
        isHori = Gesture::Vertical;
        SetScroll(scrollWasOn_);
    } else if (dy < dx && isHori != Gesture::Vertical) {
        isHori = Gesture::Horizontal;
        SetScroll(false);
        MoveStrip(d.x);
    }
}

void PageSwipe::MoveStrip(float dxPixels) {
    MainUI* ui = Strip();
    if (!ui || !ui->contant) return;
    eng::RectTransform* strip = ui->contant.get();
    eng::Tweens::Kill(strip);
    float x = strip->anchoredPosition.x + dxPixels / PixelsPerUnit(*ui);
    // Between page 0 and page maxIndex + 1, so page 4 stays out of reach while it is locked.
    if (x >= -static_cast<float>(maxIndex) * ui->panelWidth && x <= ui->RestX(0))
        strip->anchoredPosition = {x, strip->anchoredPosition.y};
}

void PageSwipe::OnEndDrag(eng::PointerEventData& /*data*/) {
    Gesture was = isHori;
    isHori = Gesture::None;
    SetScroll(scrollWasOn_);  // a swipe must not leave the page's own list frozen
    MainUI* ui = Strip();
    if (was != Gesture::Horizontal || !ui || !ui->contant) return;
    float offset = ui->contant->anchoredPosition.x - ui->RestX(pageIndex);
    if (offset < -SNAP_DISTANCE) ui->RightMove(pageIndex);
    else if (offset > SNAP_DISTANCE) ui->LeftMove(pageIndex);
    else ui->BackMove(pageIndex);
}

void PageSwipe::SetScroll(bool on) {
    if (eng::ScrollRect* view = scrollView.get()) view->SetEnabled(on);
}
