/*
 * Wires the panel's buttons to small changes of the loaded profile. Each change is saved at once,
 * and brushes and coins also refresh the home's bars if the home exists. With no profile loaded
 * the add buttons do nothing.
 */
#include "debug/test_panel.h"

#include <algorithm>

#include "debug/debug_buttons.h"
#include "home/main.h"
#include "home/static_ui.h"
#include "profile/saturating.h"
#include "profile/user_data.h"
#include "runtime/global.h"

namespace {

// Null when the home or its bars are missing; the profile is still changed and saved then.
StaticUI* HomeBars() {
    Main* home = Global::Object::main.get();
    return home ? home->staticUI.get() : nullptr;
}

// The saturating sum comes first, so it cannot overflow before the cap. Two below COUNT_MAX,
// adding 5 gives COUNT_MAX.
int AddCount(int have, int add) {
    return std::min(Saturating::Add(have, add), UserData::COUNT_MAX);
}

}  // namespace

void TestPanel::Start() {
    DebugButtons::Bind(btnOpen, [this] { ShowBody(true); });
    DebugButtons::Bind(btnClose, [this] { ShowBody(false); });
    DebugButtons::Bind(btnAddBursh, [this] { AddBursh(); });
    DebugButtons::Bind(btnAddCoin, [this] { AddCoin(); });
    DebugButtons::Bind(btnAddLevel, [this] { AddLevel(); });
}

void TestPanel::ShowBody(bool show) {
    if (eng::GameObject* body = test.get()) body->SetActive(show);
}

void TestPanel::AddBursh() {
    UserData* user = Global::Config::userdata.get();
    if (!user) return;  // no profile before the home has loaded it
    user->brush = AddCount(user->brush, ADD_BRUSH);
    user->WriteData();
    if (StaticUI* bars = HomeBars()) bars->UpdateBrush();
}

void TestPanel::AddCoin() {
    UserData* user = Global::Config::userdata.get();
    if (!user) return;
    user->coin = AddCount(user->coin, ADD_COIN);
    user->WriteData();
    if (StaticUI* bars = HomeBars()) bars->UpdateCoin();
}

void TestPanel::AddLevel() {
    UserData* user = Global::Config::userdata.get();
    if (!user) return;
    // The level stops at the int limit, not at COUNT_MAX.
    user->curLevel = Saturating::Add(user->curLevel, 1);
    user->WriteData();
}
