#pragma once
// Plays clips on its object: one main clip (Play/Pause/Stop, seekable) plus any number of
// overlapping one-shots. Volume, mute and loop changes reach the voices at the end of the frame.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace eng {

class AudioSystem;

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;

    // Restarts the clip from the start (or from a time set while stopped); on a paused source it
    // resumes from the paused position, so a seek made while paused holds.
    void Play();
    void Pause();
    void UnPause();
    void Stop();  // the one-shots too
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1);

    bool isPlaying() const;  // any unpaused voice, one-shots included
    float time() const;      // position of the main clip in seconds
    void SetTime(float seconds);
    float effectiveVolume(float scale = 1) const { return mute ? 0.f : volume * scale; }

    void OnEnable() override;
    void OnDisable() override;

private:
    AudioSystem& system() const;
    uint64_t voice_ = 0;
    float pendingTime_ = 0;
};

}  // namespace eng
