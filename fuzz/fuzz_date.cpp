// Date-times as the save files hold them: whatever parses prints as "MM/dd/yyyy HH:mm:ss", and
// that text parses back to the same second.
#include "engine/platform/date_time.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto parsed = eng::DateTime::TryParse(fuzz::Text(data, size));
    if (!parsed) return 0;
    const std::string printed = parsed->ToString();
    auto again = eng::DateTime::TryParse(printed);
    if (!again) fuzz::Fail("printed date does not parse");
    if (again->ToString() != printed) fuzz::Fail("date parse/print round trip");
    constexpr int64_t kTicksPerSecond = 10000000;
    if (again->Ticks() != parsed->Ticks() - parsed->Ticks() % kTicksPerSecond) fuzz::Fail("date lost more than its fraction");
    (void)parsed->ToLocalTime().ToUniversalTime().ToUnixTimeSeconds();
    return 0;
}
