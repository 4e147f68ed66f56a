/*
 * Controls playback for one component by passing requests to the AudioSystem, which owns the
 * voices. Only the main clip's voice id is kept here; one-shots are reached through the owner
 * pointer alone. The id may outlive its voice, so it is checked with HasVoice before use, and a
 * start time set without a voice waits in pendingTime_ for the next Play.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"

namespace eng {

AudioSystem& AudioSource::system() const { return Engine::Get().System<AudioSystem>(); }

void AudioSource::Play() {
    if (!clip) {
        Debug::LogWarning("audio.no_clip", "Play on an audio source without a clip");
        return;
    }
    AudioSystem& sys = system();
    if (sys.HasVoice(voice_) && sys.IsPaused(voice_)) {
        // Unpauses by owner, so paused one-shots of this source resume too.
        sys.SetPaused(this, false);
        return;
    }
    // Harmless when voice_ is 0 or its voice has ended, as no voice matches.
    sys.StopVoice(voice_);
    voice_ = sys.StartVoice(this, clip, pendingTime_, 1, false);
    pendingTime_ = 0;
}

void AudioSource::Pause() { system().SetPaused(this, true); }
void AudioSource::UnPause() { system().SetPaused(this, false); }

void AudioSource::Stop() {
    system().StopVoices(this);
    voice_ = 0;
    pendingTime_ = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    if (!shot) {
        Debug::LogWarning("audio.no_clip", "PlayOneShot without a clip");
        return;
    }
    system().StartVoice(this, std::move(shot), 0, volumeScale, true);
}

bool AudioSource::isPlaying() const { return system().IsPlaying(this); }

float AudioSource::time() const {
    AudioSystem& sys = system();
    return sys.HasVoice(voice_) ? static_cast<float>(sys.Position(voice_)) : pendingTime_;
}

void AudioSource::SetTime(float seconds) {
    seconds = std::max(0.f, seconds);
    // Setting 5 seconds on a 2-second clip gives 2.
    if (clip) seconds = std::min(seconds, clip->length());
    AudioSystem& sys = system();
    if (sys.HasVoice(voice_))
        sys.Seek(voice_, seconds);
    else
        pendingTime_ = seconds;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// A disabled or deactivated source falls silent, like the engine the game was built against.
void AudioSource::OnDisable() { Stop(); }

}  // namespace eng
