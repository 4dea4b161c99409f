#pragma once
// Writes a Cairo image surface as PNG (RGB for opaque pictures, RGBA otherwise). Our own
// encoder so the compression level and filters are fixed and the bytes are the same on
// every run.
#include <string>

#include "surface.h"

namespace levelgen {

void writePng(const Surface& picture, const std::string& path);

}  // namespace levelgen
