#pragma once
// Turns a pair of pictures of the same size into a level: the difference regions come from
// the pixel difference (threshold, grow, join what touches, pad to the tap size).
#include <string>
#include <vector>

#include "level_files.h"
#include "pack_writer.h"

namespace levelgen {

// How far changed pixels reach out to join their neighbours, in pixels.
constexpr int kImportGrow = 6;

// The regions of the pixel difference, joined and padded, in reading order.
std::vector<Rect> findDifferenceRegions(const Surface& left, const Surface& right);

// The largest level picture an import makes; larger pairs are scaled down to fit.
constexpr int kMaxImportWidth = 2048, kMaxImportHeight = 2054;

struct ImportedLevel {
    LevelData data;
    bool letterboxed = false;     // the pair was not of the frame's shape: a neutral border fills it
    std::string sourceSize;       // "4000x3000"
    std::string frameSize;        // the written pictures' size
};

// Reads a pair (PNG, JPEG or WebP, of the same size), fits both alike into the level's frame
// (picture_file.h), finds and checks the differences and writes the level into the target
// (a pack's pack.json too). Throws Error with one clear message: an unreadable file,
// pictures of different sizes, the wrong number of differences (how many, and where), or a
// difference not fit to play (its name, place and size, and why).
ImportedLevel importPictures(const std::string& leftPath, const std::string& rightPath, const LevelTarget& target);

// The same into a plain folder, created when missing.
LevelData importLevel(const std::string& leftPath, const std::string& rightPath, const std::string& outDir,
                      const std::string& set, int level);

}  // namespace levelgen
