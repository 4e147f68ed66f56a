#include "home/home_panel.h"

#include <cmath>
#include <string>

#include "board/static_def.h"
#include "engine/core/debug.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "home/lack_lives_panel.h"
#include "home/main.h"
#include "home/main_ui.h"
#include "home/static_ui.h"
#include "level/level_launcher.h"
#include "level/level_manager.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"
#include "ui/ami.h"
#include "ui/button_feedback.h"

namespace {

UserData* Profile() { return Global::Config::userdata.get(); }
Main* Home() { return Global::Object::main.get(); }

void SetShown(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Scale pulses between 1 and `to` every `period` seconds, for as long as the object lives.
void Pulse(eng::Transform* t, eng::Vector3 to, float period) {
    eng::Tweens::Kill(t);
    t->SetLocalScale({1, 1, 1});
    eng::DOScale(t, to, period).SetLoops(-1, eng::LoopType::Yoyo);
}

}  // namespace

void HomePanel::Show() {
    Init();
    BindButtons();
    // The level map joins here with its own Show.
}

void HomePanel::Init() {
    mainUIPanelIndex = 2;
    const UserData* user = Profile();
    if (!user) return;
    if (curLevelTextl) curLevelTextl->text = "Level " + std::to_string(user->curLevel);
    // The record of curLevel, also on a cold start, when no level has been loaded this run.
    int diff = LevelManager::Instance()->GetNextLevelData().levelDiff;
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
    if (frame && diff >= 0 && static_cast<size_t>(diff) < frameSprite.size()) frame->sprite = frameSprite[diff];
    UpdateBrushNotice();
    bool piggy = user->curLevel >= PIGGY_LEVEL;
    if (piggyBtn) piggyBtn->gameObject->SetActive(piggy);
    if (piggy) {
        UpdatePiggyState();
        if (piggyImage) Pulse(piggyImage->transform(), {1, 0.9f, 1}, 0.6f);
    }
}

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

void HomePanel::UpdateBrushNotice() {
    // The pieces a brush count can buy come with the rooms; until then there is nothing to buy.
    SetShown(noticeObj, false);
}

void HomePanel::BindButtons() {
    ButtonFeedback::Bind(enterLevelBtn.get(), [this] { OnPlay(); });
    ButtonFeedback::Bind(diningBtn.get(), [this] { OnDecorate(); });
    ButtonFeedback::Bind(piggyBtn.get(), [this] { OnPiggy(); });
    ButtonFeedback::Bind(closeBtn.get(), [this] { OnClose(); });
    ButtonFeedback::Bind(backBtn.get(), [this] { OnBack(); });
}

bool HomePanel::Pressed(eng::Button* button) {
    ButtonFeedback::Tap();
    if (!StaticDef::CAN_LOAD_BTN) return false;
    if (Ami* ami = Global::Object::ami.get(); ami && button) ami->ButtonClick(button);
    return true;
}

void HomePanel::OnPlay() {
    if (!Pressed(enterLevelBtn.get())) return;
    UserData* user = Profile();
    if (!user) return;
    if (user->live <= 0) {
        Main* main = Home();
        if (main && main->lackLivesPanel) main->lackLivesPanel->Show();
        return;
    }
    eng::Debug::Log("home: play level " + std::to_string(user->curLevel));
    LevelLauncher::StartLevel();
}

void HomePanel::OnDecorate() {
    // The decoration panel and the room hand-over come with the rooms.
    Pressed(diningBtn.get());
}

void HomePanel::OnPiggy() {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
    // The piggy bank's panel comes with the piggy bank.
}

bool HomePanel::StripAtHome() const {
    Main* main = Home();
    const MainUI* ui = main ? main->mainUI.get() : nullptr;
    if (!ui || !ui->contant) return false;
    return std::fabs(ui->contant->anchoredPosition.x - ui->RestX(MainUI::HOME_PAGE)) <= 10;
}

void HomePanel::OnPointerClick(eng::PointerEventData& /*data*/) {
    if (!StripAtHome()) return;  // still sliding: the tap was meant for the strip
    if (!Global::Config::roomDataTable) return;  // no room yet whose pieces the view could show
    if (isInDecorate) CloseFurnitureView();
    else OpenFurnitureView();
    isInDecorate = !isInDecorate;
}

void HomePanel::OpenFurnitureView() {
    if (closeBtn) {
        eng::RectTransform* rt = closeBtn->gameObject->rectTransform();
        closeBtn->gameObject->SetActive(true);
        rt->anchoredPosition = {80, -60};
        eng::DOAnchorPos(rt, {-135, -60}, 0.5f);
    }
    HideUseAmi();
    Main* main = Home();
    if (main && main->staticUI) main->staticUI->HideUseAmi();
}

void HomePanel::CloseFurnitureView() {
    AppearUseAmi();
    if (closeBtn) closeBtn->gameObject->SetActive(false);
    Main* main = Home();
    if (main && main->staticUI) main->staticUI->AppearUseAmi();
}

void HomePanel::OnClose() {
    ButtonFeedback::Tap();
    CloseFurnitureView();
    isInDecorate = !isInDecorate;
}

void HomePanel::OnBack() {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
    Main* main = Home();
    if (main && main->mainUI) main->mainUI->BackRoom();
}

void HomePanel::HideUseAmi() {
    SetShown(levelScroll, false);
    if (piggyBtn) piggyBtn->gameObject->SetActive(false);
    if (downObj) {
        eng::Tweens::Kill(downObj.get());
        eng::DOAnchorPosY(downObj.get(), -400, HidemoveDua).SetEase(eng::Ease::OutBack);
    }
}

void HomePanel::AppearUseAmi() {
    gameObject->SetActive(true);
    const UserData* user = Profile();
    if (piggyBtn && user) piggyBtn->gameObject->SetActive(user->curLevel >= PIGGY_LEVEL);
    SetShown(levelScroll, true);
    if (downObj) {
        eng::Tweens::Kill(downObj.get());
        eng::DOAnchorPosY(downObj.get(), 210, HidemoveDua).SetEase(eng::Ease::OutBack);
    }
}
