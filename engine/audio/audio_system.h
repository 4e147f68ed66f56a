#pragma once
// The voices that are playing, shared by the game thread and the device's mixing thread.
// Headless runs advance playback with the unscaled frame time; once a device mixes
// (SetDeviceMixing), Mix advances it instead. Every start is recorded for tests.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/played_sound.h"
#include "engine/core/engine_system.h"

namespace eng {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    // ---- game thread ----
    uint64_t StartVoice(const AudioSource* owner, std::shared_ptr<const AudioClip> clip, double startSeconds,
                        float scale, bool oneShot);
    void StopVoices(const AudioSource* owner);
    void StopVoice(uint64_t id);
    void SetPaused(const AudioSource* owner, bool paused);
    bool IsPlaying(const AudioSource* owner) const;
    bool HasVoice(uint64_t id) const;
    bool IsPaused(uint64_t id) const;
    double Position(uint64_t id) const;  // seconds; 0 when gone
    void Seek(uint64_t id, double seconds);
    size_t voiceCount() const;

    const std::vector<PlayedSound>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

    void SetDeviceMixing(bool on) { deviceMixing_ = on; }

    void OnPreUpdate() override;
    void OnEndOfFrame() override;
    void OnObjectRemoved(Object* object) override;

    // ---- mixing thread ----
    // Adds every playing voice into interleaved stereo floats (overwriting out) at sampleRate.
    // Holds the lock only to copy the voices and to write their positions back.
    void Mix(float* interleavedStereo, int frames, int sampleRate);

private:
    struct Voice {
        uint64_t id = 0;
        const AudioSource* owner = nullptr;  // identity only; never dereferenced off the game thread
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in clip frames
        float scale = 1;      // one-shot volume scale
        float gain = 1;       // owner volume × scale, 0 when muted
        bool loop = false;
        bool oneShot = false;
        bool paused = false;
        bool ended = false;
        uint32_t seeks = 0;  // a seek during a mix wins over the mixed position
    };
    Voice* Find(uint64_t id);
    const Voice* Find(uint64_t id) const;
    static bool Advance(Voice& v, double frames);  // false when a non-looping voice ran out
    static void MixVoice(Voice& v, float* out, int frames, int sampleRate, float master);
    void SyncFromSources();

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    uint64_t nextId_ = 1;
    std::vector<PlayedSound> played_;
    std::atomic<bool> deviceMixing_{false};
    std::vector<Voice> scratch_;  // mixing thread only
};

}  // namespace eng
