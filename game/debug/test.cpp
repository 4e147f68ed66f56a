/*
 * Wires two buttons that move the loaded profile's level by one; with no profile a press changes
 * nothing.
 */
#include "debug/test.h"

#include <algorithm>

#include "debug/debug_buttons.h"
#include "profile/saturating.h"
#include "profile/user_data.h"
#include "runtime/global.h"

void Test::Start() {
    DebugButtons::Bind(btnNext, [this] { Next(); });
    DebugButtons::Bind(btnBack, [this] { Back(); });
}

void Test::Next() {
    if (UserData* user = Global::Config::userdata.get()) user->curLevel = Saturating::Add(user->curLevel, 1);
}

void Test::Back() {
    // At level 1 the subtraction gives 0 and max restores 1.
    if (UserData* user = Global::Config::userdata.get())
        user->curLevel = std::max(FIRST_LEVEL, Saturating::Sub(user->curLevel, 1));
}
