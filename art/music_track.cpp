/*
 * Builds a looping tune of eight four-beat bars, 24 seconds long at 0.75 seconds a beat.
 * BuildMusicTrack passes one buffer through the layers: pad, bass and arpeggio are added bar by
 * bar from a shared chord table, then melody and shaker are laid over the whole loop. The
 * amplitudes in the layers set their balance against each other, and the overall level is set once
 * after all of them are in.
 */
#include "music_track.h"

#include <cmath>

namespace snd {

namespace {

constexpr double kBeat = 60.0 / 80.0;  // 80 beats per minute
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 8;
constexpr double kBar = kBeat * kBeatsPerBar;

// Converts a MIDI note number to hertz in equal temperament: 69 gives 440, and 81, twelve
// semitones higher, gives 880.
double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Notes are MIDI numbers. The table needs one row per bar, as missing rows would be zero-filled
// and play as note 0.
struct Chord {
    int root;      // bass note
    int tones[3];  // chord tones around middle C
};

// C  Am  F  G  C  Em  F  G: warm and familiar, and the last G leads straight back to C.
const Chord kChords[kBars] = {
    {48, {60, 64, 67}}, {45, {60, 64, 69}}, {41, {60, 65, 69}}, {43, {59, 62, 67}},
    {48, {60, 64, 67}}, {40, {59, 64, 67}}, {41, {60, 65, 69}}, {43, {59, 62, 67}},
};

struct Note {
    double beat;  // from the start of the loop
    double beats;
    int midi;
};

// Beats count from 0 to 32, which is kBars * kBeatsPerBar. The last note starts at 31 and lasts
// one beat, so the tune fills the loop exactly; changing the bar count means rewriting this table.
const Note kMelody[] = {
    {0, 2, 79},  {2, 1, 76},  {3, 1, 79},  {4, 3, 81},  {7, 1, 79},  {8, 2, 77},  {10, 1, 76},
    {11, 1, 74}, {12, 3, 74}, {15, 1, 71}, {16, 2, 72}, {18, 1, 76}, {19, 1, 79}, {20, 3, 83},
    {23, 1, 81}, {24, 2, 81}, {26, 2, 77}, {28, 2, 79}, {30, 1, 74}, {31, 1, 71},
};

void Pad(AudioBuffer& b, int bar) {
    for (int tone : kChords[bar].tones) {
        // Each chord tone is played twice, slightly flat and slightly sharp, so the pair beats
        // slowly. At 440 Hz the two are about 1.6 Hz apart.
        for (double detune : {-0.0018, 0.0018}) {
            Tone t;
            t.start = bar * kBar;
            t.duration = kBar + 0.6;  // overlaps the next chord; the last one wraps to the start
            t.freq = Midi(tone) * (1 + detune);
            t.amp = 0.05;
            t.attack = 0.5;
            t.release = 0.9;
            t.wave = Wave::Triangle;
            t.vibratoHz = 0.3;
            t.vibratoDepth = 0.0015;
            b.AddTone(t);
        }
    }
}

void Bass(AudioBuffer& b, int bar) {
    for (int half = 0; half < 2; ++half) {
        Tone t;
        // Two root notes per bar, on beats one and three: bar 1 plays at 3.0 and 4.5 seconds.
        t.start = bar * kBar + half * 2 * kBeat;
        t.duration = 2 * kBeat;
        t.freq = Midi(kChords[bar].root);
        t.amp = 0.2;
        t.attack = 0.02;
        t.decay = 0.8;
        t.release = 0.15;
        t.wave = Wave::Pluck;
        b.AddTone(t);
    }
}

void Arpeggio(AudioBuffer& b, int bar) {
    const int* c = kChords[bar].tones;
    // Eight half-beat steps rise and fall through the chord. For C they are 60, 64, 67, 72, 67,
    // 64, 72, 67, and all sound an octave higher once 12 is added below.
    const int pattern[8] = {c[0], c[1], c[2], c[0] + 12, c[2], c[1], c[0] + 12, c[2]};
    for (int i = 0; i < 8; ++i) {
        Tone t;
        t.start = bar * kBar + i * kBeat / 2;
        t.duration = kBeat * 0.9;
        t.freq = Midi(pattern[i] + 12);
        t.amp = i % 2 == 0 ? 0.075 : 0.055;  // lean on the beat
        t.attack = 0.008;
        t.decay = 0.22;
        t.release = 0.1;
        t.wave = Wave::Pluck;
        b.AddTone(t);
    }
}

void Melody(AudioBuffer& b) {
    for (const Note& n : kMelody) {
        Tone t;
        t.start = n.beat * kBeat;
        t.duration = n.beats * kBeat + 0.3;
        t.freq = Midi(n.midi);
        t.amp = 0.11;
        t.attack = 0.01;
        t.decay = 0.55;
        t.release = 0.3;
        t.wave = Wave::Bell;
        t.vibratoHz = 5;
        t.vibratoDepth = 0.002;
        b.AddTone(t);
    }
}

void Shaker(AudioBuffer& b) {
    for (int i = 0; i < kBars * kBeatsPerBar; ++i) {
        Noise n;
        // The extra half beat puts each hit between beats, the first at 0.375 seconds.
        n.start = i * kBeat + kBeat / 2;
        n.duration = 0.06;
        n.amp = 0.035;
        n.decay = 0.015;
        n.lowHz = 11000;
        n.highHz = 5000;
        b.AddNoise(n);
    }
}

}  // namespace

AudioBuffer BuildMusicTrack(int sampleRate) {
    AudioBuffer track(kBars * kBar, sampleRate, true);
    for (int bar = 0; bar < kBars; ++bar) {
        Pad(track, bar);
        Bass(track, bar);
        Arpeggio(track, bar);
    }
    Melody(track);
    Shaker(track);
    // Levelling must follow the last layer, since anything added later would change the peak.
    track.Normalize(0.6);
    track.StartAtZeroCrossing(0.02);
    return track;
}

}  // namespace snd
