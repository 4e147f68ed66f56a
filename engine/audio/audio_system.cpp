/*
 * Keeps the list of playing voices and moves them forward, either by frame time in OnPreUpdate or
 * by the samples produced in Mix. The game thread starts, stops and seeks voices under mutex_, and
 * SyncFromSources copies source settings into them at the end of the frame, so mixing never has to
 * touch a source. Mix works on a copy of the list and then merges the results back by voice id.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace eng {

// The clip must not be null, since it is read at once; both callers in AudioSource check this
// first.
uint64_t AudioSystem::StartVoice(const AudioSource* owner, std::shared_ptr<const AudioClip> clip, double startSeconds,
                                 float scale, bool oneShot) {
    Voice v;
    v.owner = owner;
    v.scale = scale;
    v.gain = owner ? owner->effectiveVolume(scale) : scale;
    v.loop = !oneShot && owner && owner->loop;
    v.oneShot = oneShot;
    // Seconds become clip frames: 1.5 s at 44100 is frame 66150. A start past the end is held at
    // the end, so the voice finishes at its first advance.
    v.position = std::clamp(startSeconds * clip->frequency, 0.0, static_cast<double>(clip->samples()));
    Engine* engine = Engine::current();
    played_.push_back({clip->name, v.gain, oneShot, engine ? engine->clock.frameCount : 0});
    v.clip = std::move(clip);
    std::lock_guard lock(mutex_);
    v.id = nextId_++;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioSystem::StopVoices(const AudioSource* owner) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [owner](const Voice& v) { return v.owner == owner; });
}

void AudioSystem::StopVoice(uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioSystem::SetPaused(const AudioSource* owner, bool paused) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.owner == owner) v.paused = paused;
}

bool AudioSystem::IsPlaying(const AudioSource* owner) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [owner](const Voice& v) { return v.owner == owner && !v.paused; });
}

// Call with mutex_ held, and drop the pointer before unlocking, because adding or erasing voices
// moves them. The mutex is not recursive, so a method holding it must not call one of the public
// methods that lock it.
AudioSystem::Voice* AudioSystem::Find(uint64_t id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}
const AudioSystem::Voice* AudioSystem::Find(uint64_t id) const { return const_cast<AudioSystem*>(this)->Find(id); }

bool AudioSystem::HasVoice(uint64_t id) const {
    std::lock_guard lock(mutex_);
    return id != 0 && Find(id);
}

bool AudioSystem::IsPaused(uint64_t id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v && v->paused;
}

double AudioSystem::Position(uint64_t id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v ? v->position / v->clip->frequency : 0.0;
}

void AudioSystem::Seek(uint64_t id, double seconds) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->position = std::clamp(seconds * v->clip->frequency, 0.0, static_cast<double>(v->clip->samples()));
        // Tells a Mix in progress that its copy started from an outdated position.
        ++v->seeks;
    }
}

size_t AudioSystem::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

bool AudioSystem::Advance(Voice& v, double frames) {
    double n = v.clip->samples();
    v.position += frames;
    if (v.position < n) return true;
    // An empty clip ends even when looping, which also keeps fmod from dividing by zero.
    if (!v.loop || n <= 0) return false;
    // Keeps the overshoot so the loop stays in time: in a 100-frame clip, 98 + 5 = 103 wraps to 3.
    v.position = std::fmod(v.position, n);
    return true;
}

void AudioSystem::OnPreUpdate() {
    if (deviceMixing_ || AudioListener::pause) return;
    double dt = Clock::ToSeconds(Engine::Get().clock.unscaledDelta);
    std::lock_guard lock(mutex_);
    // At 60 frames a second a 44100 Hz clip moves 735 frames here.
    std::erase_if(voices_, [dt](Voice& v) { return !v.paused && !Advance(v, dt * v.clip->frequency); });
}

void AudioSystem::SyncFromSources() {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.owner) continue;
        // Recomputed from the stored scale, so repeated syncs do not compound: volume 0.5 with
        // scale 0.5 stays 0.25.
        v.gain = v.owner->effectiveVolume(v.scale);
        if (!v.oneShot) v.loop = v.owner->loop;
    }
}

void AudioSystem::OnEndOfFrame() { SyncFromSources(); }

void AudioSystem::OnObjectRemoved(Object* object) {
    // Voices hold a bare owner pointer that SyncFromSources reads, so they must go before the
    // source does.
    if (auto* source = dynamic_cast<AudioSource*>(object)) StopVoices(source);
}

void AudioSystem::MixVoice(Voice& v, float* out, int frames, int sampleRate, float master) {
    const AudioClip& c = *v.clip;
    // Clip frames per output frame: a 22050 Hz clip mixed at 44100 advances by 0.5.
    const double step = static_cast<double>(c.frequency) / sampleRate;
    const int n = c.samples();
    const size_t ch = static_cast<size_t>(c.channels);
    const float gain = v.gain * master;
    for (int i = 0; i < frames; ++i) {
        auto at = static_cast<int>(v.position);
        // Catches empty clips and voices started or sought to the very end before any sample is
        // indexed.
        if (at >= n) {
            v.ended = true;
            return;
        }
        // Linear interpolation towards the next frame (the first one again when looping).
        int next = at + 1 < n ? at + 1 : (v.loop ? 0 : at);
        auto frac = static_cast<float>(v.position - at);
        for (size_t side = 0; side < 2; ++side) {
            // Mono feeds both sides; with more than two channels only the first two are heard.
            size_t k = std::min(side, ch - 1);
            float a = c.data[static_cast<size_t>(at) * ch + k];
            float b = c.data[static_cast<size_t>(next) * ch + k];
            out[2 * i + static_cast<int>(side)] += (a + (b - a) * frac) * gain;
        }
        if (!Advance(v, step)) {
            v.ended = true;
            return;
        }
    }
}

void AudioSystem::Mix(float* out, int frames, int sampleRate) {
    if (frames <= 0) return;
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.f);
    if (sampleRate <= 0 || AudioListener::pause) return;
    {
        std::lock_guard lock(mutex_);
        // The copies share ownership of their clips, so a voice stopped during the mix can still
        // be read.
        scratch_.assign(voices_.begin(), voices_.end());
    }
    const float master = AudioListener::volume;
    for (Voice& v : scratch_)
        if (!v.paused) MixVoice(v, out, frames, sampleRate, master);
    std::lock_guard lock(mutex_);
    for (const Voice& mixed : scratch_) {
        Voice* live = Find(mixed.id);
        // Stopped, sought or paused while mixing: the game thread's change stands and the mixed
        // position is dropped. Otherwise only position and ended are copied, so a newer gain or
        // loop setting survives.
        if (!live || live->seeks != mixed.seeks || live->paused) continue;
        live->position = mixed.position;
        live->ended = mixed.ended;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

}  // namespace eng
