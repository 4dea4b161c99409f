// The menu and level music: a gentle loop in C major at 96 beats a minute, sixteen bars
// (40 s) of soft pad chords, a plucked bass, a bell melody on the pentatonic scale and
// light percussion. Notes that ring past the end wrap into the start, so it loops cleanly.
#include <algorithm>
#include <array>

#include "rng.h"
#include "sounds.h"
#include "synth.h"
#include "wav_writer.h"

namespace levelgen {

std::vector<float> makeMusic() {
    constexpr double kBeat = 60.0 / 96;
    constexpr int kBars = 16;
    const double length = kBars * 4 * kBeat;
    std::vector<float> mix(static_cast<std::size_t>(length * kSampleRate) * 2, 0.0f);

    // Chords as MIDI roots with a major or minor third: C, Am, F, G; then F, G, Em, Am;
    // then C, Am, Dm, G twice over the last eight bars.
    struct Chord {
        int root;
        bool minor;
    };
    const std::array<Chord, kBars> chords = {{{60, false}, {57, true}, {53, false}, {55, false},
                                              {53, false}, {55, false}, {52, true}, {57, true},
                                              {60, false}, {57, true}, {50, true}, {55, false},
                                              {53, false}, {55, false}, {60, false}, {55, false}}};
    const int pentatonic[] = {72, 74, 76, 79, 81, 84};
    Rng rng(2024);
    std::uint64_t noiseSeed = 100;
    for (int bar = 0; bar < kBars; ++bar) {
        const double t0 = bar * 4 * kBeat;
        const Chord c = chords[static_cast<std::size_t>(bar)];
        const int third = c.root + (c.minor ? 3 : 4), fifth = c.root + 7;
        // Pad: the triad, slow attack, ringing over into the next bar.
        for (int n : {c.root, third, fifth})
            for (double detune : {0.998, 1.002})
                addTone(mix, 2, {noteHz(n) * detune, t0, 4 * kBeat + 0.8, 0.035, 0.6, 0.6, 0.15, 0, 0, 0, 0, n == third ? -0.4 : 0.4}, true);
        // Bass on beats one and three.
        for (int beat : {0, 2})
            addTone(mix, 2, {noteHz(c.root - 24), t0 + beat * kBeat, 1.6 * kBeat, 0.22, 0.01, 2.5, 0.35, 0.1}, true);
        // Percussion: a soft kick on one and three, a shaker on the off-beats.
        for (int beat = 0; beat < 4; ++beat) {
            if (beat % 2 == 0) {
                Tone kick{110, t0 + beat * kBeat, 0.25, 0.3, 0.002, 14};
                kick.glideTo = 45;
                addTone(mix, 2, kick, true);
            }
            addNoise(mix, 2, t0 + (beat + 0.5) * kBeat, 0.08, 0.035, 40, true, noiseSeed++, true);
        }
        // Melody: eighth and quarter notes on the scale, leaning on chord tones at the start
        // of each half bar; bars 9-16 repeat bars 1-8 an octave-safe step lower for shape.
        double pos = 0;
        int last = 2;
        while (pos < 4 - 1e-9) {
            double len = rng.chance(0.6) ? 0.5 : 1.0;
            if (pos + len > 4) len = 4 - pos;
            bool rest = rng.chance(0.18) && pos > 0;
            int step = rng.between(-2, 2);
            last = std::clamp(last + step, 0, 5);
            int note = pentatonic[last];
            if (pos == 0 || pos == 2) note = (pos == 0 ? c.root : fifth) + 12;
            if (!rest)
                addTone(mix, 2, {noteHz(note), t0 + pos * kBeat, len * kBeat + 0.6, 0.12, 0.004, 3.2, 0.15, 0, 0.08, 0, 0, 0.25}, true);
            pos += len;
        }
    }
    normalise(mix, 0.7);
    return mix;
}

}  // namespace levelgen
