#pragma once
// Writes 16-bit PCM WAV files at 44.1 kHz from samples in -1..1 (interleaved when stereo).
#include <string>
#include <vector>

namespace levelgen {

constexpr int kSampleRate = 44100;

void writeWav(const std::string& path, const std::vector<float>& samples, int channels);

}  // namespace levelgen
