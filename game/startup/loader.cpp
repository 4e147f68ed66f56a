#include "startup/loader.h"

#include <memory>

#include "engine/platform/prefs.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "rooms/room.h"
#include "rooms/room_data_table.h"
#include "runtime/haptics.h"

void Loader::LoadConfig() {
    Global::Config::userdata = std::make_shared<UserData>(UserData::LoadData());
    // The haptic switch follows the profile from the moment the profile is the game's.
    Haptics::SetOn(Global::Config::userdata->isHapticOn);
    // The room being decorated, drawn behind the home page in the looks the player chose.
    Global::Config::roomDataTable = std::make_shared<RoomDataTable>(Global::Config::userdata->curRoom);
    if (Room* room = Global::Config::roomDataTable->room()) room->InitRoom();
}

void Loader::LoadPref() {
    if (eng::Prefs::GetInt(INIT_KEY, 0) == 0) InitPref();
}

void Loader::InitPref() { eng::Prefs::SetInt(INIT_KEY, 1); }
