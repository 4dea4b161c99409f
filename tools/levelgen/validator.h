#pragma once
// Checks one level: exactly fifteen regions, none overlapping, each a big enough tap area,
// each changed enough for a player to see (in CIELAB, lightness included), each change clear
// of the other regions' tap areas, and no visible change outside them.
#include <string>
#include <vector>

#include "level_files.h"
#include "perceptual_change.h"
#include "pixel_change.h"

namespace levelgen {

struct ValidatorLimits {
    static constexpr int kRegions = 15;
    // Pixels whose colour must move by more than dE 15 inside a region, counted at
    // 1024 px of picture width; the first levels of a set ask for plain, easy changes.
    static constexpr double kMinVisiblePixels = 300;
    static constexpr int kEasyLevels = 4;
    static constexpr double kMinVisiblePixelsEasy = 1000;
    // Of those, pixels whose lightness must move too, so no difference relies on hue alone.
    static constexpr double kMinLightPixels = 150;
    // Outside every region: at most this many visibly changed pixels (at 1024 px width) in
    // any 32 px cell, so compression noise passes and a stray difference does not.
    static constexpr double kMaxStrayVisiblePixels = 40;
    // Every region's seen change keeps at least this far (px at 1024 px width) from the
    // other regions' tap areas, so a tap on one difference never lands on its neighbour's.
    static constexpr double kHitClearance = 12;

    static double minVisiblePixels(int level) { return level <= kEasyLevels ? kMinVisiblePixelsEasy : kMinVisiblePixels; }
};

struct RegionCheck {
    Region region;
    ChangeStats stats;          // every changed pixel, seen or not
    PerceptualChange visible;  // the pixels a player sees change
};

struct LevelCheck {
    std::string label;                  // "magicKingdom/7"
    std::vector<std::string> failures;  // each names the level and the region
    std::vector<RegionCheck> regions;
    long changedOutside = 0;  // pixels changed at all outside every region
    long visibleOutside = 0;  // of those, pixels a player sees change
    double plainShare = 0;  // the largest plain, empty patch of the left picture (0..1)
    bool ok() const { return failures.empty(); }
};

LevelCheck checkLevel(const LevelData& level, const Surface& left, const Surface& right, const std::string& label);

}  // namespace levelgen
