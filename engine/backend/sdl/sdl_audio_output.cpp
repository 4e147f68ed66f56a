/*
 * Opens a stereo float device through SDL and lets the stored mixer fill each buffer on SDL's
 * audio thread. The mixer is stored before playback starts, and the device is closed before the
 * audio subsystem is released, so no callback outlives what it uses. Opening again goes through a
 * full close first.
 */
#include "engine/backend/sdl/sdl_audio_output.h"

#include <cstring>

#include "engine/core/debug.h"

namespace eng {

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open(Mixer mixer) {
    // A callback from an earlier open could still be running mixer_, so it must end before mixer_
    // is replaced.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning("audio.no_device", fmt::format("no audio output, running silent: {}", SDL_GetError()));
        return false;
    }
    subsystem_ = true;
    mixer_ = std::move(mixer);
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // ~21 ms: low enough latency for taps, large enough not to crackle
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts if the card differs
    if (device_ == 0) {
        Debug::LogWarning("audio.no_device", fmt::format("cannot open audio output, running silent: {}", SDL_GetError()));
        Close();
        return false;
    }
    // SDL opens devices paused; callbacks begin only here.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::Close() {
    if (device_) SDL_CloseAudioDevice(device_);  // waits for a running callback
    device_ = 0;
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

void SdlAudioOutput::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int len) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    std::memset(stream, 0, static_cast<size_t>(len));
    // One frame is two 4-byte floats, so 8192 bytes hold 1024 frames.
    int frames = len / static_cast<int>(2 * sizeof(float));
    if (out->mixer_ && frames > 0) out->mixer_(reinterpret_cast<float*>(stream), frames, kSampleRate);
}

}  // namespace eng
