/*
 * Reads the level afresh from the loaded profile on each call.
 */
#include "level/profile_level.h"

#include "profile/user_data.h"
#include "runtime/global.h"

int ProfileLevel() {
    const auto& profile = Global::Config::userdata;
    return profile ? profile->curLevel : 1;
}
