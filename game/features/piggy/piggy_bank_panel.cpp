/*
 * Runs the piggy bank panel from opening to breaking. Show pops the frame in, lets Init match
 * texts and pictures to the saved coins, then binds the buttons. A break goes through a rewarded
 * ad, whose callback swaps this panel for the reward panel. IsFull decides both the look and
 * whether breaking is allowed; without a profile the bank counts as not full.
 */
#include "features/piggy/piggy_bank_panel.h"

#include "ads/base_ads_manager.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "features/piggy/piggy_reward_panel.h"
#include "home/main.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "runtime/music_mgr.h"
#include "ui/button_feedback.h"

namespace {

void SetShown(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void Click() {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
}

}  // namespace

bool PiggyBankPanel::IsFull() {
    const UserData* user = Global::Config::userdata.get();
    return user && user->piggyCoin >= UserData::PIGGY_CAP;
}

void PiggyBankPanel::Show() {
    Panel::Show();
    if (eng::Transform* f = frame.get()) {
        eng::Tweens::Kill(f);
        f->SetLocalScale({0, 0, 0});
        eng::DOScale(f, 1.f, dua).SetEase(eng::Ease::OutQuad);
    }
    Init();
    ButtonFeedback::Bind(btnBreak.get(), [this] { OnBreak(); });
    ButtonFeedback::Bind(btnClose.get(), [this] { OnClose(); });
}

void PiggyBankPanel::Init() {
    const bool full = IsFull();
    SetShown(txtFull, full);
    SetShown(pigFull, full);
    SetShown(txtNotFull, !full);
    SetShown(pigNotFull, !full);
    const size_t face = full ? 1 : 0;
    if (btnBreak && face < spritesList.size())
        if (auto* image = btnBreak->gameObject->GetComponent<eng::Image>()) image->sprite = spritesList[face];
    const UserData* user = Global::Config::userdata.get();
    const std::string coins = std::to_string(user ? user->piggyCoin : 0);
    // The two labels share one place on the pill, so the unused one has to be hidden.
    eng::Text* shown = full ? txtNowCoin1.get() : txtNowCoin2.get();
    eng::Text* other = full ? txtNowCoin2.get() : txtNowCoin1.get();
    if (shown) {
        shown->text = coins;
        shown->gameObject->SetActive(true);
    }
    if (other) other->gameObject->SetActive(false);
    if (eng::RectTransform* label = nowCoinPos.get()) {
        // The float never ends by itself, so the old one is stopped and the label put back at 357
        // before a new swing down to 337 begins.
        eng::Tweens::Kill(label);
        label->anchoredPosition = {label->anchoredPosition.x, FLOAT_TOP};
        eng::DOAnchorPosY(label, FLOAT_LOW, 1.f).SetDelay(0.5f).SetLoops(-1, eng::LoopType::Yoyo);
    }
}

void PiggyBankPanel::OnBreak() {
    // The button stays bound while the bank is filling; a tap then does nothing.
    if (!IsFull()) return;
    Click();
    if (BaseAdsManager* ads = BaseAdsManager::INSTANCE.get())
        ads->ShowRewardAds(BaseAdsManager::RewardType::GetCoin, [] { Broken(); });
}

// Read from the registries when the reward comes: the ad may outlast this panel's scene.
void PiggyBankPanel::Broken() {
    Main* main = Global::Object::main.get();
    // The bank is checked again because the coins may have changed while the ad ran.
    if (!main || !IsFull()) return;
    if (main->piggyRewardPanel) main->piggyRewardPanel->Show();
    if (main->piggyBankPanel) main->piggyBankPanel->Hide();
}

void PiggyBankPanel::OnClose() {
    // Stops the endless float; Init starts it again at the next opening.
    if (nowCoinPos) eng::Tweens::Kill(nowCoinPos.get());
    Click();
    Hide();
}
