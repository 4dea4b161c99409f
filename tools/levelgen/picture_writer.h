#pragma once
// Level pictures and UI art leave the pipeline as WebP: lossless (the same pixels as the
// drawing, at about 75% of a PNG's size), or lossy at a quality from 1 to 100 (90, what the
// levels use: about a quarter of the lossless size at 2048 px, a few pixels along edges off
// by up to dE 10-28). Everything that writes or reads a level picture goes through these
// functions, and every piece of UI art through writeUiPicture.
#include <string>

#include "surface.h"

namespace levelgen {

inline constexpr const char* kLevelPictureExtension = ".webp";

// Writes `pathWithoutExtension` + ".webp" and returns that path; `lossyQuality` 0 is
// lossless. An Error names the file when it cannot be written.
std::string writeLevelPicture(const Surface& picture, const std::string& pathWithoutExtension, int lossyQuality = 0);

// UI art the game decodes at every start: a WebP decodes three to five times faster than a
// PNG of it. Drawn art (buttons, panels, icons: flat colours and crisp edges) is written
// lossless with the slower, smaller effort, whose pixels are the drawing's, and so are smooth
// gradients, where lossy coding shows blocks; painted art (the theme scenes of the chapter
// menus' backgrounds and of the chapter cards) lossy at kPaintedArtQuality, which looks the
// same at full size and decodes in a third of the time of lossless. Writes
// `pathWithoutExtension` + ".webp", removes a PNG of the same name left by an older
// pipeline, and returns the written path.
inline constexpr int kPaintedArtQuality = 90;
std::string writeUiPicture(const Surface& picture, const std::string& pathWithoutExtension, int lossyQuality = 0);

// Reads a level picture, WebP or PNG by its contents; an Error names the file when it is
// missing or unreadable.
Surface readLevelPicture(const std::string& path);

}  // namespace levelgen
