#pragma once
// One start of a sound, kept so tests and the headless driver can see what the player would hear.
#include <cstdint>
#include <string>

namespace eng {

struct PlayedSound {
    std::string clip;  // the clip's name, e.g. "Click"
    float volume;      // source volume times the one-shot scale; 0 when muted
    bool oneShot;
    uint64_t frame;
};

}  // namespace eng
