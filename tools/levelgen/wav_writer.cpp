/*
 * Builds the whole WAV file in memory, a 44-byte header and then the samples, with its numbers
 * stored low byte first whatever the machine's own order.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "error.h"

namespace levelgen {
namespace {

void put16(std::vector<unsigned char>& out, unsigned v) {
    out.push_back(static_cast<unsigned char>(v & 255));
    out.push_back(static_cast<unsigned char>((v >> 8) & 255));
}

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Copies exactly four characters, so the space in "fmt " counts.
void tag(std::vector<unsigned char>& out, const char* t) { out.insert(out.end(), t, t + 4); }

}  // namespace

void writeWav(const std::string& path, const std::vector<float>& samples, int channels) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    tag(out, "RIFF");
    // The RIFF size leaves out its own eight-byte start: 44 - 8 = 36.
    put32(out, 36 + dataBytes);
    tag(out, "WAVE");
    tag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, static_cast<unsigned>(channels));
    put32(out, kSampleRate);
    // Bytes per second: 44100 * 2 * 2 = 176400 for stereo.
    put32(out, static_cast<std::uint32_t>(kSampleRate * channels * 2));
    put16(out, static_cast<unsigned>(channels * 2));
    put16(out, 16);
    tag(out, "data");
    put32(out, dataBytes);
    for (float s : samples) {
        // Clamping first keeps loud samples from wrapping round; -1 becomes -32767.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // A failed open also leaves the stream bad, so this test catches it too.
    if (!f) throw Error(path + ": cannot write file");
}

}  // namespace levelgen
