/*
 * Loads the config, then shows the player's level, lives and coins and lets the play button start
 * a level. Start has to load before the profile is read, since Show and OnPlay both return early
 * when it is null. Show keeps no state of its own, so it can run again to redraw the counters.
 */
#include "home/temp_home.h"

#include <string>

#include "board/static_def.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "level/level_launcher.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "runtime/music_mgr.h"
#include "startup/loader.h"

namespace {
UserData* Profile() { return Global::Config::userdata.get(); }
}  // namespace

void TempHome::Start() {
    Loader::LoadConfig();
    UserData* user = Profile();
    if (user && user->curLevel == 1 && eng::Prefs::GetInt(FIRST_ENTER_KEY, 0) == 0) {
        // Stored before the level starts, so a later Start on level 1 shows the home scene instead
        // of launching again.
        eng::Prefs::SetInt(FIRST_ENTER_KEY, 1);
        eng::Prefs::Save();
        LevelLauncher::StartLevel();  // no lives test for the very first level
    }
    eng::Application::SetRunInBackground(true);
    eng::Application::SetTargetFrameRate(60);
    if (playBtn) {
        // Cleared first, so one press cannot call OnPlay twice if Start runs again.
        playBtn->onClick.RemoveAllListeners();
        playBtn->onClick.AddListener([this] { OnPlay(); });
    }
    Show();
}

void TempHome::Show() {
    StaticDef::LOAD_FROM_GAME = false;
    UserData* user = Profile();
    if (!user) return;
    if (levelText) levelText->text = "Level " + std::to_string(user->curLevel);
    if (liveText) liveText->text = std::to_string(user->live);
    if (coinText) coinText->text = std::to_string(user->coin);
    if (noLivesTip) noLivesTip->SetActive(user->live <= 0);
}

void TempHome::OnPlay() {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
    UserData* user = Profile();
    if (!user) return;
    if (user->live <= 0) {
        if (noLivesTip) noLivesTip->SetActive(true);
        return;
    }
    LevelLauncher::StartLevel();
}
