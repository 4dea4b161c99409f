#pragma once
// The synthesised sounds: click, miss, found, star, tick and the looping music.
#include <functional>
#include <string>
#include <vector>

namespace levelgen {

void addSoundJobs(const std::string& out, std::vector<std::function<void()>>& jobs);

// The music loop: stereo samples, a whole number of bars, tails wrapped into the start.
std::vector<float> makeMusic();

}  // namespace levelgen
