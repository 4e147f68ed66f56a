/*
 * Registers the home scene's root, loads the configuration and brings up the panels. Awake sets
 * the global reference through which other home code finds them; Start then loads the profile, may
 * launch level 1, and shows the panels unless LOAD_FROM_GAME leaves that to Show. Show clears the
 * flag only after the panels are up, so they still see it set.
 */
#include "home/main.h"

#include "board/static_def.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/ui/canvas.h"
#include "features/events/events_panel.h"
#include "features/rank/rank_panel.h"
#include "features/shop/shop_panel.h"
#include "home/home_panel.h"
#include "home/main_ui.h"
#include "rooms/room_panel.h"
#include "home/static_ui.h"
#include "level/level_launcher.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "startup/loader.h"

void Main::Awake() { Global::Object::main = this; }

void Main::Start() {
    Loader::LoadConfig();
    UserData* user = Global::Config::userdata.get();
    if (user && user->curLevel == 1 && eng::Prefs::GetInt(FIRST_ENTER_KEY, 0) == 0) {
        // Saved before the launch, so a game closed during level 1 opens on the home page next
        // time.
        eng::Prefs::SetInt(FIRST_ENTER_KEY, 1);
        eng::Prefs::Save();
        LevelLauncher::StartLevel();  // the very first level needs no life
    }
    eng::Application::SetRunInBackground(true);
    eng::Application::SetTargetFrameRate(60);
    if (StaticDef::LOAD_FROM_GAME) return;  // the win panel's load callback calls Show
    ShowPanels();
}

void Main::OnApplicationFocus(bool /*hasFocus*/) { eng::Canvas::ForceUpdateCanvases(); }

void Main::Show() {
    ShowPanels();
    StaticDef::LOAD_FROM_GAME = false;
}

void Main::ShowPanels() {
    if (staticUI) staticUI->Show();
    if (mainUI) mainUI->Show();
    if (roomPanel) roomPanel->Show();
    if (rankPanel) rankPanel->Show();
    if (homePanel) homePanel->Show();
    if (eventsPanel) eventsPanel->Init();
    if (shopPanel) shopPanel->Show();
}
