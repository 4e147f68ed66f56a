// Level files: no input crashes or hangs the reader, and a level that reads is written and read
// back unchanged.
#include "fuzz_support.h"
#include "engine/platform/json_mapper.h"
#include "level/level.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Level level;
    if (!eng::JsonMapper::FromJson(fuzz::Text(data, size), level)) return 0;
    const std::string once = eng::JsonMapper::ToJson(level);
    Level back;
    if (!eng::JsonMapper::FromJson(once, back) || eng::JsonMapper::ToJson(back) != once) fuzz::Fail("level round trip");
    return 0;
}
