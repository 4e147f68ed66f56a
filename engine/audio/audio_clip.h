#pragma once
// Decoded sound: interleaved float samples in [-1, 1]. Clips are immutable once loaded and shared,
// so the mixer thread can hold one while the game drops it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioClip {
public:
    std::string name;
    int frequency = 0;  // frames per second
    int channels = 0;
    std::vector<float> data;  // interleaved

    int samples() const { return channels > 0 ? static_cast<int>(data.size() / static_cast<size_t>(channels)) : 0; }
    float length() const { return frequency > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency) : 0.f; }

    // "Music/Sound/Click" from the generated sounds (then the shipped data folder), cached by path.
    // Missing or malformed files give null, logged once per path.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // 16-bit PCM WAV bytes; null when the bytes are not a well-formed file.
    static std::shared_ptr<AudioClip> FromWav(std::string_view bytes, std::string name);
    static void ClearCache();
    // Forgets the paths found missing, so they are loaded and reported again; decoded clips stay.
    static void ForgetMissing();
};

}  // namespace eng
