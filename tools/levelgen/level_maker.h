#pragma once
// Makes one level of a set from the run's seed and writes its files.
#include <cstdint>
#include <string>

#include "differences.h"

namespace levelgen {

constexpr int kLevelsPerSet = 24;
// Level pictures are drawn at two pixels per drawing unit: 2048 x 2054, sharp under zoom.
constexpr int kLevelPictureScale = 2;

// The pair and regions of one level, the same for the same seed.
MadePair makeLevel(const std::string& set, int level, std::uint64_t seed);

// Makes the level and writes it into <out>/levels/<set>/<level>/.
void generateLevel(const std::string& out, const std::string& set, int level, std::uint64_t seed);

}  // namespace levelgen
