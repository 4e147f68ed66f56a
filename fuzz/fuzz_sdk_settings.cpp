// The SDKs' settings files and the remote configuration: any content is read or refused with a
// log line, never a crash, and remote values come back as text.
#include "engine/platform/file_util.h"
#include "fuzz_support.h"
#include "sdk/analytics/remote_configs.h"
#include "sdk/analytics/settings_file.h"
#include "sdk/session/session_settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    fuzz::Scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::Text(data, size);
    const std::string remote = eng::FileUtil::Join(fuzz::Scratch(), analyticssdk::RemoteConfigs::kFileName);
    fuzz::WriteFile(remote, text);
    analyticssdk::RemoteConfigs configs;
    if (configs.Load(remote)) (void)configs.GetValueAsString("INTER_ADS", "30");
    const std::string settings = eng::FileUtil::Join(fuzz::Scratch(), sessionsdk::SessionSettings::kFileName);
    fuzz::WriteFile(settings, text);
    nlohmann::json j = analyticssdk::SettingsFile::Read(settings, "fuzz.settings");
    (void)analyticssdk::SettingsFile::Text(j, "appKey", "LINKHOME_FUZZ_UNSET");
    (void)sessionsdk::SessionSettings::Load();
    return 0;
}
