#pragma once
// The sound card: stereo float at 48 kHz. SDL's audio thread asks the mixer for each buffer;
// the mixer must be safe to call from that thread.
#include <SDL.h>

#include <functional>

namespace eng {

class SdlAudioOutput {
public:
    using Mixer = std::function<void(float* interleavedStereo, int frames, int sampleRate)>;
    static constexpr int kSampleRate = 48000;

    SdlAudioOutput() = default;
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // False (logged once) when there is no audio device; the game then runs silent.
    bool Open(Mixer mixer);
    void Close();
    void SetPaused(bool paused);
    bool open() const { return device_ != 0; }

private:
    static void Callback(void* self, Uint8* stream, int len);

    Mixer mixer_;  // set before the device starts, never changed while it runs
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
};

}  // namespace eng
