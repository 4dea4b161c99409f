#pragma once
// Checks one level: exactly fifteen regions, none overlapping, each a big enough tap area,
// each visibly changed (count and brightness), and no changed pixel outside them.
#include <string>
#include <vector>

#include "level_files.h"
#include "pixel_change.h"

namespace levelgen {

struct ValidatorLimits {
    static constexpr int kRegions = 15;
    // Pixels that must change inside a region, and of them how many must change brightness
    // (so no difference relies on hue alone).
    static constexpr int kMinChangedPixels = 150;
    static constexpr int kMinLumaPixels = 80;
};

struct RegionCheck {
    Region region;
    ChangeStats stats;
};

struct LevelCheck {
    std::string label;                  // "magicKingdom/7"
    std::vector<std::string> failures;  // each names the level and the region
    std::vector<RegionCheck> regions;
    long changedOutside = 0;
    bool ok() const { return failures.empty(); }
};

LevelCheck checkLevel(const LevelData& level, const Surface& left, const Surface& right, const std::string& label);

}  // namespace levelgen
