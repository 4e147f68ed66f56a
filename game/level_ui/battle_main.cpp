#include "level_ui/battle_main.h"

#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "runtime/global.h"

void BattleMain::Awake() {
    Global::Object::battleMain = this;
    // Layout is settled before the first frame reads any position off the HUD.
    eng::Canvas::ForceUpdateCanvases();
    eng::Application::SetTargetFrameRate(60);
}

void BattleMain::OnApplicationFocus(bool) { eng::Canvas::ForceUpdateCanvases(); }
