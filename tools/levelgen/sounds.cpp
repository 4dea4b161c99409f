/*
 * Synthesises the short effects and queues the work of writing them and the music to disk. Each
 * effect starts from a silent mono buffer, mixes in tones and noise, and is normalised last, once
 * its true peak is known. The folder is made at once, but rendering waits until the caller runs
 * the queued jobs.
 */
#include "sounds.h"

#include <filesystem>

#include "synth.h"
#include "ogg_writer.h"
#include "wav_writer.h"

namespace levelgen {
namespace {

std::vector<float> buffer(double seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * kSampleRate), 0.0f); }

std::vector<float> click() {
    auto b = buffer(0.06);
    addTone(b, 1, {1800, 0, 0.05, 0.6, 0.001, 90, 0.2}, false);
    addNoise(b, 1, 0, 0.02, 0.25, 200, true, 11, false);
    normalise(b, 0.7);
    return b;
}

std::vector<float> miss() {
    auto b = buffer(0.38);
    Tone t{330, 0, 0.16, 0.5, 0.005, 8, 0.3, 0.2};
    t.glideTo = 290;
    addTone(b, 1, t, false);
    t.hz = 247;
    t.glideTo = 200;
    // The second, lower note starts just before the first ends at 0.16, so no gap is heard, and it
    // finishes at 0.37, inside the 0.38 second buffer.
    t.start = 0.15;
    t.length = 0.22;
    addTone(b, 1, t, false);
    normalise(b, 0.6);
    return b;
}

std::vector<float> found() {
    auto b = buffer(0.7);
    const int notes[] = {84, 88, 91};
    // A rising major chord with staggered starts; the last note ends at 0.14 + 0.55 = 0.69
    // seconds, just within the buffer.
    for (int i = 0; i < 3; ++i) addTone(b, 1, {noteHz(notes[i]), i * 0.07, 0.55, 0.35, 0.003, 7, 0.25, 0, 0.12}, false);
    normalise(b, 0.75);
    return b;
}

std::vector<float> star() {
    auto b = buffer(1.2);
    Tone sweep{noteHz(79), 0, 0.35, 0.25, 0.01, 4, 0.2};
    sweep.glideTo = noteHz(91);
    addTone(b, 1, sweep, false);
    const int sparkle[] = {91, 95, 98, 103};
    // The sparkle begins while the octave sweep is still sounding, and its last note ends at 1.1
    // of 1.2 seconds.
    for (int i = 0; i < 4; ++i) addTone(b, 1, {noteHz(sparkle[i]), 0.22 + i * 0.06, 0.7, 0.22, 0.002, 6, 0.1, 0, 0.15}, false);
    addNoise(b, 1, 0.2, 0.5, 0.05, 6, true, 21, false);
    normalise(b, 0.75);
    return b;
}

std::vector<float> tick() {
    auto b = buffer(0.08);
    addTone(b, 1, {1100, 0, 0.06, 0.5, 0.001, 70, 0.1, 0.3}, false);
    addTone(b, 1, {2600, 0, 0.03, 0.2, 0.001, 140}, false);
    normalise(b, 0.55);
    return b;
}

}  // namespace

void addSoundJobs(const std::string& out, std::vector<std::function<void()>>& jobs) {
    std::filesystem::create_directories(out + "/sounds");
    // The path is captured by value because the job may run after this call has returned.
    jobs.push_back([out] {
        writeOgg(out + "/sounds/music.ogg", makeMusic(), 2);
        std::error_code ec;
        // The error code overload keeps a failed removal from throwing out of the job.
        std::filesystem::remove(out + "/sounds/music.wav", ec);  // the earlier format's file
    });
    jobs.push_back([out] {
        writeWav(out + "/sounds/click.wav", click(), 1);
        writeWav(out + "/sounds/miss.wav", miss(), 1);
        writeWav(out + "/sounds/found.wav", found(), 1);
        writeWav(out + "/sounds/star.wav", star(), 1);
        writeWav(out + "/sounds/tick.wav", tick(), 1);
    });
}

}  // namespace levelgen
