// A mono float buffer with the few synthesis moves the game's sounds are made of:
// enveloped tones with pitch glides, filtered noise bursts, and clean edges.
#pragma once

#include <cstdint>
#include <vector>

namespace snd {

enum class Wave { Sine, Triangle, Square, Bell, Pluck };

struct Tone {
    double start = 0;       // seconds
    double duration = 0.2;  // seconds, release included
    double freq = 440;      // Hz at the start
    double freqEnd = 0;     // Hz at the end of a glide; 0 keeps `freq`
    double amp = 0.5;
    double attack = 0.005;  // seconds of linear rise
    double decay = 0;       // time constant of the exponential fall; 0 holds the level
    double release = 0.03;  // seconds of linear fall at the end
    Wave wave = Wave::Sine;
    double vibratoHz = 0;
    double vibratoDepth = 0;  // fraction of the frequency
};

struct Noise {
    double start = 0;
    double duration = 0.1;
    double amp = 0.5;
    double attack = 0.002;
    double decay = 0;
    double release = 0.02;
    double lowHz = 8000;  // low-pass cut-off at the start
    double lowHzEnd = 0;  // cut-off at the end; 0 keeps `lowHz`
    double highHz = 0;    // high-pass cut-off; 0 for none
};

class AudioBuffer {
public:
    AudioBuffer(double seconds, int sampleRate, bool looping = false);

    void AddTone(const Tone& tone);
    void AddNoise(const Noise& noise);
    // Scales so the loudest sample sits at `peak` (below full scale).
    void Normalize(double peak);
    // For a loop: turns the buffer round so it starts at a rising zero crossing within
    // `maxSeconds`; the loop stays seamless and the first play starts without a click.
    void StartAtZeroCrossing(double maxSeconds);
    // Short ramps at both ends so playback never starts or stops with a click.
    void FadeEdges(double fadeIn, double fadeOut);

    int SampleRate() const { return rate_; }
    double Seconds() const { return static_cast<double>(samples_.size()) / rate_; }
    const std::vector<float>& Samples() const { return samples_; }

private:
    void Mix(long index, double value);
    double Envelope(double t, double duration, double attack, double decay, double release) const;

    int rate_;
    bool looping_;  // writes past the end wrap round, so a music loop joins without a seam
    std::vector<float> samples_;
    std::uint32_t noiseState_ = 0x1234567u;
};

}  // namespace snd
