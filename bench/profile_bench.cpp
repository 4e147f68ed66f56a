// One save of a full profile, the way every profile change ends: serialise, write the temporary
// file, sync it and rename it over the old one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/json_mapper.h"
#include "profile/user_data.h"

namespace {

UserData FullProfile() {
    UserData data;
    data.coin = 123456;
    data.brush = 987;
    data.curLevel = 1234;
    data.userName = "Player with a long name";
    for (size_t i = 0; i < data.hascrown.size(); ++i) {
        data.hascrown[i] = i % 3 == 0;
        data.isFirstEnterLevel[i] = i % 5 != 0;
    }
    return data;
}

void BM_UserDataWriteData(benchmark::State& state) {
    eng::Debug::SetEcho(false);
    std::string folder = (std::filesystem::temp_directory_path() / "linkhome-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    eng::Application::SetPersistentDataPath(folder);
    UserData data = FullProfile();
    for (auto _ : state) {
        data.coin++;
        if (!data.WriteData()) state.SkipWithError("write failed");
    }
    eng::Application::ResetSettings();
    std::filesystem::remove_all(folder);
}
// The share of the save that is ours rather than the disk's.
void BM_UserDataToJson(benchmark::State& state) {
    UserData data = FullProfile();
    for (auto _ : state) benchmark::DoNotOptimize(eng::JsonMapper::ToJson(data));
}
BENCHMARK(BM_UserDataToJson)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_UserDataWriteData)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
