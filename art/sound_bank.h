// Every one-shot sound the game plays, by the name it asks for.
#pragma once

#include <string>
#include <vector>

#include "audio_buffer.h"

namespace snd {

struct SoundClip {
    std::string name;
    AudioBuffer buffer;
    bool loop = false;
};

std::vector<SoundClip> BuildSoundBank(int sampleRate);

}  // namespace snd
