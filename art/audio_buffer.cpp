/*
 * Builds sounds in a float buffer by adding sources sample by sample, then finishing the result as
 * a whole. Tones and noise bursts both work out a value per sample, shape it with the shared
 * envelope and add it through Mix, so overlapping sounds sum. Nothing limits that sum while
 * mixing. The finishing steps change whatever is in the buffer at that moment, so they belong
 * after the last source.
 */
#include "audio_buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace snd {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// `limit` is the highest partial multiple that stays below the Nyquist frequency: partials
// above it would fold back as harsh aliasing.
double Oscillator(Wave wave, double phase, double t, double limit) {
    // The limit counts in multiples of the fundamental. At 44100 Hz and 4000 Hz it is 0.45 * 44100
    // / 4000 = 4.96, so partial 3 sounds and partial 5 is dropped.
    auto partial = [&](double multiple, double gain) {
        return multiple <= limit ? gain * std::sin(multiple * phase) : 0.0;
    };
    const double s = std::sin(phase);
    switch (wave) {
        case Wave::Sine:
            return s;
        case Wave::Triangle:
            return s - partial(3, 1.0 / 9) + partial(5, 1.0 / 25) - partial(7, 1.0 / 49);
        case Wave::Square:  // only the first odd harmonics: bright but never harsh
            return (s + partial(3, 1.0 / 3) + partial(5, 1.0 / 5) + partial(7, 1.0 / 7)) * 0.8;
        case Wave::Bell:  // slightly stretched partials that die away faster than the fundamental
            return s + partial(2.01, 0.45) * std::exp(-t * 9) + partial(3.03, 0.25) * std::exp(-t * 14) +
                   partial(4.2, 0.12) * std::exp(-t * 20);
        case Wave::Pluck:
            return s + partial(2, 0.3) * std::exp(-t * 12) - partial(3, 0.07) + partial(5, 0.02);
    }
    return s;
}

}  // namespace

// Even zero seconds gives one sample, which keeps the modulo in Mix and the n - 1 in
// StartAtZeroCrossing valid.
AudioBuffer::AudioBuffer(double seconds, int sampleRate, bool looping)
    : rate_(sampleRate),
      looping_(looping),
      samples_(static_cast<size_t>(std::max(1.0, std::ceil(seconds * sampleRate))), 0.0f) {}

void AudioBuffer::Mix(long index, double value) {
    const long n = static_cast<long>(samples_.size());
    // The remainder of a negative number is negative in C++, hence the second step: with n = 10,
    // index -3 gives -3, then 7. Without looping, samples outside the buffer are dropped.
    if (looping_) index = ((index % n) + n) % n;
    if (index < 0 || index >= n) return;
    samples_[static_cast<size_t>(index)] += static_cast<float>(value);
}

// Multiplies attack, decay and release together, so they may overlap. Decay starts once the attack
// is over. With duration 0.2 and release 0.03, t = 0.185 leaves 0.015 s and halves the level.
double AudioBuffer::Envelope(double t, double duration, double attack, double decay, double release) const {
    double e = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    if (decay > 0) e *= std::exp(-std::max(0.0, t - attack) / decay);
    const double left = duration - t;
    if (release > 0 && left < release) e *= std::max(0.0, left / release);
    return e;
}

void AudioBuffer::AddTone(const Tone& tone) {
    const long first = std::lround(tone.start * rate_);
    const long count = std::lround(tone.duration * rate_);
    const double end = tone.freqEnd > 0 ? tone.freqEnd : tone.freq;
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        const double u = tone.duration > 0 ? t / tone.duration : 0;
        // Halfway from 440 to 880 Hz this gives about 622 Hz, not 660. The start frequency is a
        // divisor and must be above zero.
        double f = tone.freq * std::pow(end / tone.freq, u);  // exponential glide sounds even
        if (tone.vibratoDepth > 0) f *= 1 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
        // The phase is summed step by step because f changes during a glide or vibrato; computing
        // it from t alone would bend the pitch wrongly. It is not wrapped at a full turn, since
        // Bell multiplies it by fractions such as 2.01 and would jump there.
        phase += kTwoPi * f / rate_;
        const double env = Envelope(t, tone.duration, tone.attack, tone.decay, tone.release);
        Mix(first + i, tone.amp * env * Oscillator(tone.wave, phase, t, 0.45 * rate_ / f));
    }
}

void AudioBuffer::AddNoise(const Noise& noise) {
    const long first = std::lround(noise.start * rate_);
    const long count = std::lround(noise.duration * rate_);
    const double lowEnd = noise.lowHzEnd > 0 ? noise.lowHzEnd : noise.lowHz;
    double low = 0, slow = 0;
    const double hpCoef = noise.highHz > 0 ? 1 - std::exp(-kTwoPi * noise.highHz / rate_) : 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        const double u = noise.duration > 0 ? t / noise.duration : 0;
        // Unsigned overflow wraps by definition and is part of the generator. The state lives in
        // the buffer, so a second burst continues the sequence instead of repeating the first.
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^23 give 0 to just under 2, so white lies in [-1, 1).
        const double white = static_cast<double>(noiseState_ >> 8) / static_cast<double>(1u << 23) - 1.0;
        const double cut = noise.lowHz * std::pow(lowEnd / noise.lowHz, u);
        const double lpCoef = 1 - std::exp(-kTwoPi * std::min(cut, rate_ * 0.45) / rate_);
        low += lpCoef * (white - low);
        // A second, slower follower tracks what lies below highHz; subtracting it from low leaves
        // the band between the two cut-offs.
        slow += hpCoef * (low - slow);
        const double v = noise.highHz > 0 ? low - slow : low;
        Mix(first + i, noise.amp * Envelope(t, noise.duration, noise.attack, noise.decay, noise.release) * v);
    }
}

void AudioBuffer::StartAtZeroCrossing(double maxSeconds) {
    const size_t n = samples_.size();
    // Stopping at n - 1 keeps the read of i + 1 inside the buffer.
    const size_t search = std::min(n - 1, static_cast<size_t>(maxSeconds * rate_));
    size_t best = 0;
    for (size_t i = 0; i < search; ++i) {
        if (samples_[i] <= 0 && samples_[i + 1] > 0) {
            // Takes whichever neighbour is nearer zero: for -0.02 and 0.05 it starts on -0.02. If
            // no crossing is found, best stays 0 and the rotation changes nothing.
            best = std::fabs(samples_[i]) < std::fabs(samples_[i + 1]) ? i : i + 1;
            break;
        }
    }
    std::rotate(samples_.begin(), samples_.begin() + static_cast<long>(best), samples_.end());
}

void AudioBuffer::Normalize(double peak) {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    // A silent buffer stays as it is; going on would divide by zero.
    if (loudest <= 0) return;
    const float k = static_cast<float>(peak) / loudest;
    for (float& s : samples_) s *= k;
}

void AudioBuffer::FadeEdges(double fadeIn, double fadeOut) {
    const size_t n = samples_.size();
    const size_t in = std::min(n, static_cast<size_t>(fadeIn * rate_));
    const size_t out = std::min(n, static_cast<size_t>(fadeOut * rate_));
    // With four fade samples the factors are 0, 0.25, 0.5 and 0.75. A fade of zero samples skips
    // its loop, and with it the division. On a looping buffer the ramps would leave a dip at the
    // seam.
    for (size_t i = 0; i < in; ++i) samples_[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) samples_[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

}  // namespace snd
