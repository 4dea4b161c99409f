#pragma once
// Level pictures leave the pipeline as WebP: lossless (the same pixels as the drawing, at
// about 75% of a PNG's size), or lossy at a quality from 1 to 100 (90, what the levels use:
// about a quarter of the lossless size at 2048 px, a few pixels along edges off by up to
// dE 10-28). Everything that writes or reads a level picture goes through these two
// functions.
#include <string>

#include "surface.h"

namespace levelgen {

inline constexpr const char* kLevelPictureExtension = ".webp";

// Writes `pathWithoutExtension` + ".webp" and returns that path; `lossyQuality` 0 is
// lossless. An Error names the file when it cannot be written.
std::string writeLevelPicture(const Surface& picture, const std::string& pathWithoutExtension, int lossyQuality = 0);

// Reads a level picture, WebP or PNG by its contents; an Error names the file when it is
// missing or unreadable.
Surface readLevelPicture(const std::string& path);

}  // namespace levelgen
