/*
 * Ends a failed attempt through one of two buttons. Show may open an interstitial, wires the
 * buttons and brings the retry button in late; Home and Retry then share the acted flag, so the
 * first click with a profile loaded wins. Both report the failure and try to take a life. Home and
 * a retry without lives end in GoHome, which saves and loads the home scene, while a paid retry
 * saves and restarts the level.
 */
#include "level_ui/fail_panel.h"

#include "ads/base_ads_manager.h"
#include "analytics/economy_ga.h"
#include "analytics/level_progress_ga.h"
#include "analytics/pelk_ga.h"
#include "engine/core/debug.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "ui/ami.h"
#include "profile/user_data.h"
#include "level/game_manager.h"
#include "level/level_launcher.h"
#include "level/level_manager.h"
#include "level_ui/battle_main.h"
#include "level_ui/lives.h"
#include "ui/mask.h"
#include "runtime/global.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"
#include "startup/scenes_mgr.h"

namespace {

void Click() {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
}

void InterstitialFrom(int level) {
    BaseAdsManager* ads = BaseAdsManager::INSTANCE.get();
    if (ads && level >= ads->ReturnADStartLvl()) ads->ShowNormalInterstitial();
}

void Load(const char* scene, std::function<void()> done) {
    if (ScenesMgr* loader = ScenesMgr::Instance())
        loader->LoadSceneAsyn(scene, std::move(done));
    else
        eng::Debug::LogError("level.noloader", std::string("no ScenesMgr to load ") + scene);
}

// The failed attempt costs a life; false when none was left to take.
bool PayLife(UserData& user) {
    // The spend is reported only once it has succeeded, so analytics does not count a life that
    // was not there.
    if (!Lives::Spend(user)) return false;
    Pelk::PelkGA::CurrencyDecrease(EconomyGA::kLive, 1, Pelk::Reason::Use, "Level_" + std::to_string(user.curLevel));
    return true;
}

}  // namespace

void FailPanel::Show() {
    acted = false;
    if (UserData* user = Global::Config::userdata.get()) InterstitialFrom(user->curLevel);
    Init();
    DropIn();
    ButtonEvent();
    // The retry button, hidden by Init, appears 0.2 seconds before dua has passed.
    Invoke("ButtonAmp", dua - 0.2f, [this] { ButtonAmp(); });
}

void FailPanel::Init() {
    if (buyBtn) buyBtn->gameObject->SetActive(false);
}

void FailPanel::ButtonAmp() {
    if (!buyBtn) return;
    buyBtn->gameObject->SetActive(true);
    if (Ami* ami = Global::Object::ami.get()) ami->ButtonAmp(buyBtn.get());
}

void FailPanel::ButtonEvent() {
    if (closeBtn) {
        // Show may run more than once, and without this clearing the handlers would pile up.
        closeBtn->onClick.RemoveAllListeners();
        closeBtn->onClick.AddListener([this] { Home(); });
    }
    if (buyBtn) {
        buyBtn->onClick.RemoveAllListeners();
        buyBtn->onClick.AddListener([this] { Retry(); });
    }
}

void FailPanel::Home() {
    UserData* user = Global::Config::userdata.get();
    // Checked before acted is set: a click without a profile does nothing and leaves the buttons
    // usable.
    if (acted || !user) return;
    acted = true;
    LevelProgressGA::Fail(user->curLevel);
    InterstitialFrom(user->curLevel);
    Haptics::LightTap();
    Click();
    Hide();
    // The result does not matter here: the player goes home with or without a life to pay.
    PayLife(*user);
    GoHome(true);
}

void FailPanel::Retry() {
    UserData* user = Global::Config::userdata.get();
    if (acted || !user) return;
    acted = true;
    LevelProgressGA::Fail(user->curLevel);
    Haptics::LightTap();
    Click();
    if (!PayLife(*user)) {
        // No life left to pay with: home instead, never below 0 lives. The player asked for a
        // retry, so the level keeps its crown chance.
        Hide();
        GoHome(false);
        return;
    }
    user->WriteData();
    LevelLauncher::RestartLevel();
}

void FailPanel::GoHome(bool givesUp) {
    UserData* user = Global::Config::userdata.get();
    if (!user) return;
    size_t s = static_cast<size_t>(UserData::FlagIndex(user->curLevel));
    // A negative index becomes a huge size_t in the cast above and fails this bound as well.
    if (givesUp && s < user->isFirstEnterLevel.size()) user->isFirstEnterLevel[s] = false;
    user->WriteData();
    Load(HOME_SCENE, nullptr);
}

