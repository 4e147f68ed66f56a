#include "level_ui/quit_level.h"

#include "analytics/economy_ga.h"
#include "analytics/pelk_ga.h"
#include "engine/core/debug.h"
#include "ui/ami.h"
#include "profile/user_data.h"
#include "level/game_manager.h"
#include "level_ui/lives.h"
#include "runtime/global.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"
#include "startup/scenes_mgr.h"

namespace {
void Click() {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
}
}  // namespace

void QuitLevel::Show() {
    acted = false;
    if (quitBtn) quitBtn->gameObject->SetActive(false);
    Panel::Show();
    if (closeBtn) {
        closeBtn->onClick.RemoveAllListeners();
        closeBtn->onClick.AddListener([this] { Stay(); });
    }
    if (quitBtn) {
        quitBtn->onClick.RemoveAllListeners();
        quitBtn->onClick.AddListener([this] { Quit(); });
    }
    Invoke("ButtonAmp", dua - 0.2f, [this] {
        if (!quitBtn) return;
        quitBtn->gameObject->SetActive(true);
        if (Ami* ami = Global::Object::ami.get()) ami->ButtonAmp(quitBtn.get());
    });
}

void QuitLevel::Stay() {
    if (acted) return;
    acted = true;
    Click();
    Haptics::LightTap();
    if (GameManager* gm = GameManager::Instance()) gm->canChooseBall = true;
    if (Ami* ami = Global::Object::ami.get()) ami->ButtonClick(closeBtn.get());
    Hide();
}

void QuitLevel::Quit() {
    UserData* user = Global::Config::userdata.get();
    if (acted || !user) return;
    acted = true;
    Haptics::LightTap();
    Click();
    if (Lives::Spend(*user))
        Pelk::PelkGA::CurrencyDecrease(EconomyGA::kLive, 1, Pelk::Reason::Use, "Level_" + std::to_string(user->curLevel));
    // Given up: the level can no longer earn its crown.
    size_t s = static_cast<size_t>(UserData::FlagIndex(user->curLevel));
    if (s < user->isFirstEnterLevel.size()) user->isFirstEnterLevel[s] = false;
    user->WriteData();
    if (ScenesMgr* loader = ScenesMgr::Instance())
        loader->LoadSceneAsyn("Main", nullptr);
    else
        eng::Debug::LogError("level.noloader", "no ScenesMgr to load Main");
}
