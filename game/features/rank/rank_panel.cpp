#include "features/rank/rank_panel.h"

#include <cmath>

#include "features/rank/rank_pop_up.h"
#include "home/main.h"
#include "home/main_ui.h"
#include "profile/user_data.h"
#include "runtime/global.h"

void RankPanel::Show() {
    Init();
    // The hundred rows are built when the page first comes into view: most visits home never
    // look at it, and the rows cost more to build and keep than the rest of the home together.
    rowsPending_ = true;
}

void RankPanel::Init() {
    mainUIPanelIndex = 3;
    panelAnchorPos = {-2160, 0};
    UserData* user = Global::Config::userdata.get();
    maxIndex = user && user->curLevel > 4 ? 3 : 2;
}

void RankPanel::Update() {
    if (rowsPending_ && InView()) EnsureRows();
}

void RankPanel::EnsureRows() {
    if (!rowsPending_) return;
    rowsPending_ = false;
    if (rankPopUp) rankPopUp->Init();
}

bool RankPanel::InView() const {
    Main* main = Global::Object::main.get();
    const MainUI* ui = main ? main->mainUI.get() : nullptr;
    if (!ui || !ui->contant) return true;  // no strip to sit in: always on screen
    return std::fabs(ui->contant->anchoredPosition.x - ui->RestX(mainUIPanelIndex)) < ui->panelWidth;
}
