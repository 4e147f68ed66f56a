// The preference file: any content loads (or is moved aside), and what loaded is saved and loaded
// again unchanged.
#include <filesystem>

#include "engine/platform/file_util.h"
#include "engine/platform/prefs.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    fuzz::Scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Files left by the previous input would otherwise take part in this run and make a failure
    // hard to reproduce.
    for (auto& e : std::filesystem::directory_iterator(fuzz::Scratch())) std::filesystem::remove(e.path());
    const std::string path = eng::FileUtil::Join(fuzz::Scratch(), eng::Prefs::kFileName);
    fuzz::WriteFile(path, fuzz::Text(data, size));
    // Drops what the previous input left in memory, so the reads below work from the file just
    // written.
    eng::Prefs::Reset();
    (void)eng::Prefs::GetFloat("GameTime");
    (void)eng::Prefs::GetInt("Consent");
    if (!eng::Prefs::Save()) fuzz::Fail("prefs save");
    // The reference is the first saved text, not the input, which may be malformed or formatted
    // differently; saving after a reload must give these same bytes.
    const std::string once = eng::FileUtil::ReadAll(path).value_or("");
    eng::Prefs::Reset();
    (void)eng::Prefs::HasKey("x");
    if (!eng::Prefs::Save()) fuzz::Fail("prefs save");
    if (eng::FileUtil::ReadAll(path).value_or("") != once) fuzz::Fail("prefs save/load round trip");
    eng::Prefs::Reset();
    return 0;
}
