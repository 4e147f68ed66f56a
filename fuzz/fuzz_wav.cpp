// Sound clips: any bytes decode to samples within [-1, 1] or are refused.
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto clip = eng::AudioClip::FromWav(fuzz::Text(data, size), "fuzz");
    if (!clip) return 0;
    for (float s : clip->data)
        if (!(std::fabs(s) <= 1.0f)) fuzz::Fail("sample outside [-1, 1]");
    return 0;
}
