// 16-bit mono PCM WAV files.
#pragma once

#include <string>

#include "audio_buffer.h"

namespace snd {

class WavWriter {
public:
    // Writes beside `path` first and renames, so a reader never sees half a file.
    static bool Write(const AudioBuffer& buffer, const std::string& path, std::string& error);
};

}  // namespace snd
