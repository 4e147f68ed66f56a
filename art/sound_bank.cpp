/*
 * Builds the bank of one-shot sounds from code alone, without any recorded samples. Each recipe
 * function layers tones and noise into an AudioBuffer, mostly through the helpers Bell, Pop and
 * Burst, with times in seconds from the start of the clip. BuildSoundBank pairs each recipe with a
 * name and a clip length, and Add runs it on a fresh buffer, sets the level, fades the edges and
 * stores the clip. Recipes share no state, so one can change without affecting another, but its
 * layers have to suit the length given in BuildSoundBank.
 */
#include "sound_bank.h"

#include <cmath>
#include <functional>
#include <string>

namespace snd {

namespace {

// Note 69 is 440 Hz and every 12 notes double the frequency, so 81 gives 880 Hz and 72 about 523
// Hz.
double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

using Recipe = std::function<void(AudioBuffer&)>;

void Bell(AudioBuffer& b, double start, double note, double amp, double decay, double duration) {
    Tone t;
    t.start = start;
    t.freq = Midi(note);
    t.amp = amp;
    t.attack = 0.003;
    t.decay = decay;
    t.duration = duration;
    t.release = 0.05;
    t.wave = Wave::Bell;
    b.AddTone(t);
}

// The pitch slides from `from` to `to`, upward or downward. The decay follows the length at 35%,
// so a 0.1 s pop gets 0.035 s.
void Pop(AudioBuffer& b, double start, double from, double to, double amp, double duration) {
    Tone t;
    t.start = start;
    t.freq = from;
    t.freqEnd = to;
    t.amp = amp;
    t.attack = 0.002;
    t.decay = duration * 0.35;
    t.duration = duration;
    t.release = 0.02;
    b.AddTone(t);
}

// The frequencies come in the order lowHz, lowHzEnd, highHz and are followed by the decay. All are
// plain doubles, so a swapped pair would still compile.
void Burst(AudioBuffer& b, double start, double duration, double amp, double low, double lowEnd, double high,
           double decay) {
    Noise n;
    n.start = start;
    n.duration = duration;
    n.amp = amp;
    n.lowHz = low;
    n.lowHzEnd = lowEnd;
    n.highHz = high;
    n.decay = decay;
    b.AddNoise(n);
}

void Click(AudioBuffer& b) {
    Pop(b, 0, 1500, 700, 0.7, 0.06);
    Burst(b, 0, 0.015, 0.25, 9000, 0, 2500, 0.004);
}

// Chain notes climb a major pentatonic scale, so a long chain sounds like a rising tune.
void ComboNote(AudioBuffer& b, int step) {
    // `step` must be 0 to 8, as it indexes this table unchecked. Step 0 plays note 72 and step 8
    // note 91, an octave and a fifth higher.
    static const int kScale[9] = {0, 2, 4, 7, 9, 12, 14, 16, 19};
    const double note = 72 + kScale[step];
    Bell(b, 0, note, 0.55, 0.13, 0.34);
    // A very short slide from an octave above down to the note itself gives the bell a sharper
    // start.
    Pop(b, 0, Midi(note) * 2, Midi(note), 0.15, 0.03);
}

void Broken(AudioBuffer& b) {
    Pop(b, 0, 950, 260, 0.6, 0.09);
    Burst(b, 0, 0.09, 0.45, 4500, 900, 300, 0.025);
    Bell(b, 0.02, 96, 0.12, 0.05, 0.15);
}

// Three layers start together: a 0.03 s crack, a long rumble and a tone sinking from 95 to 32 Hz.
void Bomb(AudioBuffer& b) {
    Burst(b, 0, 0.03, 0.6, 9000, 0, 500, 0.01);
    Burst(b, 0, 1.0, 0.9, 900, 120, 0, 0.28);
    Pop(b, 0, 95, 32, 0.8, 0.7);
}

// The noise band and the triangle tone both sweep upward, and the slow attacks let the sound swell
// instead of starting with a hit.
void Rocket(AudioBuffer& b) {
    Noise n;
    n.duration = 0.7;
    n.amp = 0.7;
    n.attack = 0.15;
    n.release = 0.35;
    n.lowHz = 500;
    n.lowHzEnd = 4500;
    n.highHz = 250;
    b.AddNoise(n);
    Tone t;
    t.freq = 280;
    t.freqEnd = 1300;
    t.amp = 0.18;
    t.attack = 0.1;
    t.duration = 0.6;
    t.release = 0.3;
    t.wave = Wave::Triangle;
    b.AddTone(t);
}

void Change(AudioBuffer& b) {
    static const int kRun[8] = {72, 76, 79, 84, 88, 91, 96, 100};
    // Notes start 0.055 s apart but last 0.4 s, so the run blurs into a chord: the eighth starts
    // at 0.385 s, just before the first ends.
    for (int i = 0; i < 8; ++i) Bell(b, i * 0.055, kRun[i], 0.3, 0.15, 0.4);
    Tone t;
    t.freq = 600;
    t.freqEnd = 2400;
    t.amp = 0.08;
    t.attack = 0.05;
    t.duration = 0.5;
    t.release = 0.2;
    t.wave = Wave::Triangle;
    t.vibratoHz = 14;
    t.vibratoDepth = 0.03;
    b.AddTone(t);
}

// The classic two-note coin, a whole tone higher for each star in a row.
void CoinCombo(AudioBuffer& b, int step) {
    // Step 0 plays notes 83 and 88; step 7 plays 97 and 102.
    const double base = 83 + 2 * step;
    Tone t;
    t.freq = Midi(base);
    t.amp = 0.35;
    t.attack = 0.002;
    t.decay = 0.2;
    t.duration = 0.07;
    t.release = 0.01;
    t.wave = Wave::Square;
    b.AddTone(t);
    // The same Tone is used again, so amplitude, attack and wave carry over. The second note
    // enters at 0.065 s, slightly before the first ends at 0.07 s, which leaves no gap.
    t.start = 0.065;
    t.freq = Midi(base + 5);
    t.duration = 0.3;
    t.decay = 0.09;
    t.release = 0.05;
    b.AddTone(t);
}

void Water(AudioBuffer& b) {
    Pop(b, 0, 280, 950, 0.55, 0.12);
    Pop(b, 0.08, 450, 1300, 0.35, 0.1);
    Burst(b, 0, 0.15, 0.08, 2500, 800, 200, 0.05);
}

// Ice: a bright crack plus glassy, slightly out-of-tune partials; the third hit shatters.
void IceBroke(AudioBuffer& b, int hit) {
    Burst(b, 0, 0.06, 0.5 + 0.1 * hit, 11000, 0, 2500, 0.015 + 0.01 * hit);
    const double partials[5] = {2200, 3150, 4330, 5900, 7100};
    // Hits 1, 2 and 3 use 3, 4 and 5 partials, so `hit` must not exceed 3 or the index would leave
    // the table. Each further hit also lowers them by 4%: 2200 Hz becomes 2024 Hz on the third.
    for (int i = 0; i < 2 + hit; ++i) {
        Tone t;
        t.start = 0.005 * i;
        t.freq = partials[i] * (1 - 0.04 * (hit - 1));
        t.amp = 0.16;
        t.decay = 0.06 + 0.03 * hit;
        t.duration = 0.25 + 0.1 * hit;
        t.attack = 0.001;
        b.AddTone(t);
    }
    if (hit < 3) return;
    for (int i = 0; i < 6; ++i) {
        Burst(b, 0.04 + i * 0.035, 0.04, 0.3, 9000, 0, 3000, 0.01);
        // Steps of 5 modulo 12 scatter the splinters over 96, 101, 106, 99, 104 and 97, so they
        // don't form a tune.
        Bell(b, 0.05 + i * 0.04, 96 + (i * 5) % 12, 0.08, 0.05, 0.18);
    }
}

void PearlCollect(AudioBuffer& b) {
    Bell(b, 0, 79, 0.45, 0.25, 0.6);
    Bell(b, 0.1, 86, 0.4, 0.3, 0.6);
    Bell(b, 0.2, 91, 0.2, 0.2, 0.45);
}

void LineStep(AudioBuffer& b) {
    Tone t;
    t.freq = Midi(81);
    t.freqEnd = Midi(83);
    t.amp = 0.5;
    t.attack = 0.003;
    t.decay = 0.08;
    t.duration = 0.22;
    t.wave = Wave::Pluck;
    b.AddTone(t);
}

// Plays the four notes one by one, then holds all of them as a chord from 0.48 s, which is where a
// fifth note would fall. `hold` is the chord's length and decides how long the clip must be: Cheer
// needs 0.48 + 1.2 = 1.68 s of its 1.8 s.
void Fanfare(AudioBuffer& b, const int (&run)[4], double hold) {
    for (int i = 0; i < 4; ++i) {
        Tone t;
        t.start = i * 0.12;
        t.freq = Midi(run[i]);
        t.amp = 0.22;
        t.attack = 0.01;
        t.decay = 0.3;
        t.duration = 0.3;
        t.wave = Wave::Square;
        b.AddTone(t);
    }
    for (int i = 0; i < 4; ++i) {
        Tone t;
        t.start = 0.48;
        t.freq = Midi(run[i]);
        t.amp = 0.16;
        t.attack = 0.02;
        t.duration = hold;
        t.release = hold * 0.5;
        t.wave = Wave::Square;
        t.vibratoHz = 5.5;
        t.vibratoDepth = 0.004;
        b.AddTone(t);
    }
    // The sparkle sits an octave above the top note and cycles through three pitches: with 84 on
    // top it plays 96, 100, 104 and repeats.
    for (int i = 0; i < 6; ++i) Bell(b, 0.5 + i * 0.09, run[3] + 12 + (i % 3) * 4, 0.08, 0.1, 0.3);
}

void Cheer(AudioBuffer& b) {
    const int run[4] = {72, 76, 79, 84};
    Fanfare(b, run, 1.2);
    Burst(b, 0.45, 1.1, 0.06, 6000, 3000, 1500, 0.5);
}

void Cheer2(AudioBuffer& b) {
    // The same chord shape as in Cheer, five semitones lower, with a shorter hold and no noise
    // layer.
    const int run[4] = {67, 71, 74, 79};
    Fanfare(b, run, 0.85);
}

void CoinCollect(AudioBuffer& b) {
    Bell(b, 0, 91, 0.4, 0.12, 0.35);
    Bell(b, 0.05, 96, 0.35, 0.15, 0.35);
    Burst(b, 0, 0.03, 0.12, 12000, 0, 5000, 0.008);
}

void CollectBrush(AudioBuffer& b) {
    Burst(b, 0, 0.28, 0.35, 700, 5000, 300, 0);
    // The bell enters at 0.24 s, while the last of the 0.28 s swish is still sounding.
    Bell(b, 0.24, 88, 0.45, 0.18, 0.4);
}

void CollectBrush2(AudioBuffer& b) {
    Pop(b, 0, 190, 80, 0.6, 0.12);
    Bell(b, 0.04, 96, 0.22, 0.12, 0.35);
    Bell(b, 0.1, 91, 0.18, 0.14, 0.35);
}

void Push(AudioBuffer& b) {
    Burst(b, 0, 0.18, 0.3, 350, 2200, 150, 0);
    Pop(b, 0.1, 480, 820, 0.4, 0.1);
}

void Baoxiang(AudioBuffer& b) {
    Tone creak;
    creak.freq = 120;
    creak.freqEnd = 190;
    creak.amp = 0.12;
    creak.attack = 0.02;
    creak.duration = 0.28;
    creak.release = 0.08;
    creak.wave = Wave::Square;
    creak.vibratoHz = 30;
    creak.vibratoDepth = 0.06;
    b.AddTone(creak);
    static const int kRun[6] = {72, 76, 79, 84, 88, 91};
    // The rising bells begin at 0.25 s, just before the creak ends at 0.28 s, so the two parts
    // join.
    for (int i = 0; i < 6; ++i) Bell(b, 0.25 + i * 0.07, kRun[i], 0.3, 0.3, 0.7);
    Burst(b, 0.3, 0.8, 0.05, 9000, 6000, 3000, 0.3);
}

void BrushDown(AudioBuffer& b) {
    Pop(b, 0, 420, 190, 0.5, 0.1);
    Bell(b, 0.05, 88, 0.3, 0.12, 0.35);
}

void Add(std::vector<SoundClip>& bank, int rate, std::string name, double seconds, const Recipe& recipe) {
    AudioBuffer buffer(seconds, rate);
    recipe(buffer);
    // The level is set once all layers are in the buffer, and the edges are faded last so that the
    // clip starts and ends softly.
    buffer.Normalize(0.7);
    buffer.FadeEdges(0.003, 0.015);
    bank.push_back({std::move(name), std::move(buffer), false});
}

}  // namespace

std::vector<SoundClip> BuildSoundBank(int rate) {
    std::vector<SoundClip> bank;
    Add(bank, rate, "Click", 0.08, Click);
    // Names count from 1 while the recipe's steps count from 0, so combo9 reaches the last entry
    // of the scale.
    for (int i = 1; i <= 9; ++i)
        Add(bank, rate, "combo" + std::to_string(i), 0.36, [i](AudioBuffer& b) { ComboNote(b, i - 1); });
    Add(bank, rate, "broken", 0.2, Broken);
    Add(bank, rate, "bomb", 1.0, Bomb);
    Add(bank, rate, "rocket", 0.72, Rocket);
    Add(bank, rate, "change", 0.85, Change);
    for (int i = 1; i <= 8; ++i)
        Add(bank, rate, "CoinCombo" + std::to_string(i), 0.4, [i](AudioBuffer& b) { CoinCombo(b, i - 1); });
    Add(bank, rate, "water", 0.25, Water);
    // IceBroke takes the hit number itself, from 1. The clips grow with it to 0.45, 0.6 and 0.75
    // s, as later hits ring longer.
    for (int i = 1; i <= 3; ++i)
        Add(bank, rate, "IceBroke" + std::to_string(i), 0.3 + 0.15 * i,
            [i](AudioBuffer& b) { IceBroke(b, i); });
    Add(bank, rate, "PearlCollect", 0.8, PearlCollect);
    Add(bank, rate, "Combo1", 0.24, LineStep);
    Add(bank, rate, "cheer", 1.8, Cheer);
    Add(bank, rate, "cheer2", 1.4, Cheer2);
    Add(bank, rate, "CoinCollect", 0.42, CoinCollect);
    Add(bank, rate, "CollectBrush", 0.66, CollectBrush);
    Add(bank, rate, "CollectBrush2", 0.5, CollectBrush2);
    Add(bank, rate, "Push", 0.3, Push);
    Add(bank, rate, "baoxiang", 1.2, Baoxiang);
    Add(bank, rate, "brushDown", 0.42, BrushDown);
    return bank;
}

}  // namespace snd
