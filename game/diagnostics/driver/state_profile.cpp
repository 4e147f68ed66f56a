// The profile exactly as its save file writes it, so field names and formats match the file.
#include "diagnostics/driver/state_sections.h"
#include "engine/platform/json_mapper.h"
#include "profile/user_data.h"
#include "runtime/global.h"

namespace driver_state {

nlohmann::ordered_json Profile() {
    const UserData* user = Global::Config::userdata.get();
    if (!user) return nullptr;
    return nlohmann::ordered_json::parse(eng::JsonMapper::ToJson(*user));
}

}  // namespace driver_state
