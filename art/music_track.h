// The background music: eight gentle bars that loop without a seam.
#pragma once

#include "audio_buffer.h"

namespace snd {

AudioBuffer BuildMusicTrack(int sampleRate);

}  // namespace snd
