#pragma once
// Small synthesis helpers for the sound effects and the music: notes, envelopes, voices.
#include <cstdint>
#include <vector>

namespace levelgen {

double noteHz(int midi);  // 69 -> 440 Hz

// Adds a decaying tone (sine with a few partials) into buffer at start (seconds), wrapping
// around the end when wrap is set (so a loop's tails fall into its start).
struct Tone {
    double hz = 440, start = 0, length = 0.3, gain = 0.3;
    double attack = 0.005, decay = 6;  // decay: e-folds per second
    double partial2 = 0.0, partial3 = 0.0, partial4 = 0.0;
    double vibrato = 0;                // depth in semitones at 5 Hz
    double glideTo = 0;                // end frequency, 0 for none
    double pan = 0;                    // -1 left .. 1 right (stereo buffers)
};
void addTone(std::vector<float>& buffer, int channels, const Tone& tone, bool wrap);

// Adds a burst of noise (a deterministic stream), high-passed when bright.
void addNoise(std::vector<float>& buffer, int channels, double start, double length, double gain, double decay,
              bool bright, std::uint64_t seed, bool wrap);

// Scales the buffer so its peak is `peak`, through a soft limiter.
void normalise(std::vector<float>& buffer, double peak);

}  // namespace levelgen
