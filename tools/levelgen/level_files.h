#pragma once
// One level's files: the picture pair, its thumbnail, the difference objects for the level
// scene (diffs.json, world units) and the regions for the validator (level.json, pixels).
#include <string>
#include <vector>

#include "geometry.h"
#include "surface.h"

namespace levelgen {

struct Region {
    std::string name;  // "Diff01" .. "Diff15"
    Rect rect;
    std::string kind;  // removed, added, recolour, resize, moved, mirrored, part, imported
};

struct LevelData {
    std::string set;
    int level = 0;
    int width = 0, height = 0;
    std::vector<Region> regions;
    std::string setting = {};  // where the picture is set ("throne hall"); empty for imports
};

std::string regionName(int index);  // 0 -> "Diff01"

// Writes left.webp, right.webp (lossy WebP at quality 90), thumb.webp (lossy, exact transparency), diffs.json and level.json
// into dir (which must exist).
void writeLevelFiles(const std::string& dir, const LevelData& level, const Surface& left, const Surface& right);

// The thumbnail of a picture: 256 wide, the picture's shape, rounded corners.
Surface makeThumbnail(const Surface& picture);

// Checks that diffs.json holds the level's regions as difference objects (same names, the
// regions' centres and sizes in world units, each with its ObjectHit); returns failures.
std::vector<std::string> checkDiffObjects(const std::string& path, const LevelData& level, const std::string& label);

// Reads level.json; errors name the file and the key.
LevelData readLevelJson(const std::string& path);

}  // namespace levelgen
