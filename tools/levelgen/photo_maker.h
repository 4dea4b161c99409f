#pragma once
// Makes a level from one photo or drawing: the second picture is the first with fifteen
// changes, one in each place of a 5 x 3 grid over the picture (3 x 5 when it stands
// upright), each of a kind that looks natural there (photo_changes.h). A change is kept only
// when a player sees it (the validator's floor: pixels whose colour moves by dE > 15, with
// lightness too), it stays inside its place, and it leaves no seam (the edge strength along
// its border does not jump). The finished pair must pass the validator as a whole.
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "level_files.h"

namespace levelgen {

enum class Difficulty;

struct PhotoLevel {
    cv::Mat left, right;          // the frame's shape, 1024 x 1027
    LevelData data;               // its fifteen regions
    bool letterboxed = false;
    std::string sourceSize;
};

// Throws Error saying why when the picture cannot carry fifteen fair differences (a flat or
// single-colour picture, or too few places where a change shows without a seam).
PhotoLevel makePhotoLevel(const cv::Mat& picture, const std::string& set, int level, std::uint64_t seed,
                          Difficulty difficulty);

}  // namespace levelgen
