#pragma once
// Writes Ogg Vorbis files at 44.1 kHz from samples in -1..1 (interleaved when stereo), for
// the long sounds (the music loop) where WAV would take megabytes. The same samples and
// serial number give the same bytes on every run.
#include <string>
#include <vector>

namespace levelgen {

// `quality` is Vorbis's -0.1..1 scale (0.4 is about 128 kbit/s for stereo music).
void writeOgg(const std::string& path, const std::vector<float>& samples, int channels, float quality = 0.4f);

}  // namespace levelgen
