#pragma once
// Level pictures leave the pipeline as lossless WebP: the same pixels as the drawing, at
// about a third of a PNG's size. Everything that writes or reads a level picture goes
// through these two functions.
#include <string>

#include "surface.h"

namespace levelgen {

inline constexpr const char* kLevelPictureExtension = ".webp";

// Writes `pathWithoutExtension` + ".webp" and returns that path. An Error names the file
// when it cannot be written.
std::string writeLevelPicture(const Surface& picture, const std::string& pathWithoutExtension);

// Reads a level picture, WebP or PNG by its contents; an Error names the file when it is
// missing or unreadable.
Surface readLevelPicture(const std::string& path);

}  // namespace levelgen
