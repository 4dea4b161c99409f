/*
 * Builds sound by adding samples into a shared float buffer, interleaved when stereo. Tones and
 * noise are computed one frame at a time and go through put, which handles channels, panning and
 * the buffer's ends. Since voices simply add up, normalise belongs after the last of them.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "rng.h"
#include "wav_writer.h"

namespace levelgen {
namespace {
constexpr double kTwoPi = 6.283185307179586;

void put(std::vector<float>& buf, int channels, long frame, double value, double pan, bool wrap) {
    long frames = static_cast<long>(buf.size()) / channels;
    // The second modulo brings negative frames back into range: with 100 frames, 103 becomes 3 and
    // -3 becomes 97. Without wrapping, frames outside the buffer are dropped.
    if (wrap) frame = ((frame % frames) + frames) % frames;
    else if (frame < 0 || frame >= frames) return;
    if (channels == 1) {
        buf[static_cast<std::size_t>(frame)] += static_cast<float>(value);
        return;
    }
    // Pan from -1 to 1 maps to a quarter circle, keeping the combined power constant. At 0 both
    // factors are 0.7071, which the 1.414 gain brings back to 1.
    double l = std::cos((pan + 1) * kTwoPi / 8), r = std::sin((pan + 1) * kTwoPi / 8);
    buf[static_cast<std::size_t>(frame * 2)] += static_cast<float>(value * l * 1.41421356);
    buf[static_cast<std::size_t>(frame * 2 + 1)] += static_cast<float>(value * r * 1.41421356);
}

}  // namespace

// Twelve steps double the frequency: note 69 is 440 Hz and 81 is 880.
double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void addTone(std::vector<float>& buffer, int channels, const Tone& t, bool wrap) {
    const long start = std::lround(t.start * kSampleRate);
    const long count = std::lround(t.length * kSampleRate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double time = static_cast<double>(i) / kSampleRate;
        // The glide moves by equal ratios, so it sounds even: from 200 to 800 Hz it passes 400
        // halfway.
        double hz = t.glideTo > 0 ? t.hz * std::pow(t.glideTo / t.hz, time / t.length) : t.hz;
        if (t.vibrato > 0) hz *= std::pow(2.0, t.vibrato * std::sin(kTwoPi * 5 * time) / 12);
        // Phase is summed step by step because the pitch may change; working it out from time
        // alone would make the wave jump.
        phase += kTwoPi * hz / kSampleRate;
        double env = std::min(1.0, time / t.attack) * std::exp(-t.decay * time);
        // A short fade at the end so no note clicks off.
        double tail = std::min(1.0, (t.length - time) / 0.01);
        double v = std::sin(phase) + t.partial2 * std::sin(2 * phase) + t.partial3 * std::sin(3 * phase) +
                   t.partial4 * std::sin(4 * phase);
        put(buffer, channels, start + i, v * env * tail * t.gain, t.pan, wrap);
    }
}

void addNoise(std::vector<float>& buffer, int channels, double start, double length, double gain, double decay,
              bool bright, std::uint64_t seed, bool wrap) {
    Rng rng(seed);
    const long first = std::lround(start * kSampleRate);
    const long count = std::lround(length * kSampleRate);
    double prev = 0, low = 0;
    for (long i = 0; i < count; ++i) {
        double time = static_cast<double>(i) / kSampleRate;
        double n = rng.range(-1, 1);
        // A simple low-pass filter that moves a fifth of the way to each new value. Bright noise
        // instead takes the difference between neighbours, which favours high frequencies.
        low += 0.2 * (n - low);
        double v = bright ? n - prev : low;
        prev = n;
        double tail = std::min(1.0, (length - time) / 0.005);
        put(buffer, channels, first + i, v * gain * std::exp(-decay * time) * tail, 0, wrap);
    }
}

void normalise(std::vector<float>& buffer, double peak) {
    float top = 0;
    for (float s : buffer) top = std::max(top, std::abs(s));
    // A silent buffer is left alone, which also avoids dividing by zero.
    if (top <= 0) return;
    // The loudest sample lands exactly on peak, while quieter ones are lifted: one at half the top
    // comes out at about 0.64 of peak.
    for (float& s : buffer) s = static_cast<float>(peak * std::tanh(1.2 * s / top) / std::tanh(1.2));
}

}  // namespace levelgen
