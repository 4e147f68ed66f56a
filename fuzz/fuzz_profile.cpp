// The profile file as the game loads it (repairs, the last good copy, moving bad files aside):
// whatever the file holds, the load gives a profile within the game's ranges, and saving that and
// loading again gives the same profile.
#include <filesystem>

#include "fuzz_support.h"
#include "profile/json_mgr.h"
#include "profile/user_data.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    fuzz::Scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (auto& e : std::filesystem::directory_iterator(fuzz::Scratch())) std::filesystem::remove(e.path());
    JsonMgr::Instance().Reset();
    fuzz::WriteFile(UserData::SavePath(), fuzz::Text(data, size));
    UserData first = UserData::LoadData();
    if (first.live < 0 || first.live > UserData::LIVE_MAX || first.curLevel < 1 || first.coin < 0 ||
        first.coin > UserData::COUNT_MAX || first.hascrown.size() < static_cast<size_t>(UserData::LEVEL_SLOTS))
        fuzz::Fail("profile out of range after load");
    if (!first.WriteData()) fuzz::Fail("profile write");
    UserData second = UserData::LoadData();
    if (eng::JsonMapper::ToJson(first) != eng::JsonMapper::ToJson(second)) fuzz::Fail("profile save/load round trip");
    return 0;
}
