#pragma once
// Turns a pair of pictures of the same size into a level: the difference regions come from
// the pixel difference (threshold, grow, join what touches, pad to the tap size).
#include <string>
#include <vector>

#include "level_files.h"

namespace levelgen {

// How far changed pixels reach out to join their neighbours, in pixels.
constexpr int kImportGrow = 6;

// The regions of the pixel difference, joined and padded, in reading order.
std::vector<Rect> findDifferenceRegions(const Surface& left, const Surface& right);

// Reads, checks and writes a level into outDir (which must exist). Throws Error with one
// clear message: unreadable file, pictures of different sizes, missing folder, or the
// wrong number of differences (how many, and where).
LevelData importLevel(const std::string& leftPath, const std::string& rightPath, const std::string& outDir,
                      const std::string& set, int level);

}  // namespace levelgen
