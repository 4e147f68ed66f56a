/*
 * Opens the reward with its collect button hidden and starts the break show. The show calls
 * ShowButton at the burst, which pops the button in and binds the tap. The tap moves a full bank
 * into the wallet, saves, sends the coins flying and closes the panel.
 */
#include "features/piggy/piggy_reward_panel.h"

#include <algorithm>

#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "features/piggy/piggy_show.h"
#include "home/home_panel.h"
#include "home/main.h"
#include "home/static_ui.h"
#include "profile/saturating.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "runtime/music_mgr.h"
#include "ui/button_feedback.h"

void PiggyRewardPanel::Show() {
    if (btnCollect) btnCollect->gameObject->SetActive(false);
    Panel::Show();
    if (show) show->Play();
}

void PiggyRewardPanel::ShowButton() {
    eng::Button* button = btnCollect.get();
    if (!button) return;
    button->gameObject->SetActive(true);
    eng::Transform* t = button->transform();
    // A pop still running from an earlier show would keep writing the scale after the reset to
    // zero.
    eng::Tweens::Kill(t);
    t->SetLocalScale({0, 0, 0});
    eng::DOScale(t, 1.f, dua).SetEase(eng::Ease::OutQuad);
    ButtonFeedback::Bind(button, [this] { OnCollect(); });
}

void PiggyRewardPanel::OnCollect() {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
    UserData* user = Global::Config::userdata.get();
    Main* main = Global::Object::main.get();
    // The bank pays once: a second tap, or a second reward panel, finds it empty.
    if (user && user->piggyCoin >= UserData::PIGGY_CAP) {
        // The saturating add keeps a huge balance from wrapping before COUNT_MAX caps it. Both
        // counters change before the single WriteData, so the save holds the payout together with
        // the emptied bank.
        user->coin = std::min(Saturating::Add(user->coin, UserData::PIGGY_CAP), UserData::COUNT_MAX);
        user->piggyCoin = 0;
        user->WriteData();
        const eng::Vector3 from = coinPos ? coinPos->position() : transform()->position();
        if (main && main->staticUI) main->staticUI->CoinFly(from, nullptr);
        if (main && main->homePanel) main->homePanel->UpdatePiggyState();
    }
    // Runs on the unpaid path too, so a tap closes the panel either way.
    Hide();
}
