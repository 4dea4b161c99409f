#pragma once
// Pictures from the level maker's own files: PNG, JPEG and WebP through OpenCV's decoders,
// turned upright (EXIF) and fitted into the level's frame, and the bridge between OpenCV's
// 8-bit BGR pictures and the tool's Cairo surfaces.
#include <string>

#include <opencv2/core.hpp>

#include "../../src/platform/picture_header.h"
#include "geometry.h"
#include "surface.h"

namespace levelgen {

// Files above this are refused before they are read; pictures of more pixels (or wider or
// taller than the game's limit) are refused from their header, before they are decoded.
constexpr long long kMaxPictureFileBytes = dt::kMaxPictureFileBytes;
constexpr long long kMaxPicturePixels = dt::kMaxPicturePixels;

// Reads a picture as 8-bit BGR. Errors (class Error) name the path and say what is wrong:
// no such file, too large a file or picture, not a picture, cut short, a bad checksum, a
// format that is not read, or data the decoder refuses.
cv::Mat readPictureFile(const std::string& path);

// A picture placed in the level's frame.
struct FramedPicture {
    cv::Mat bgr;        // the frame's shape
    Rect placed;        // where the picture lies in it
    bool letterboxed;   // a neutral border fills the rest
};

// The frame has the level's picture shape, 1024 x 1027. A picture of that shape (within 1 %)
// is kept as it is. Any other is centred on a frame of its own scale (its longer side kept),
// the rest filled with the neutral grey kLetterboxGrey; a picture larger than
// maxWidth x maxHeight (the frame's shape) is first scaled down to fit inside it.
FramedPicture fitToFrame(const cv::Mat& bgr, int maxWidth, int maxHeight);
constexpr int kFrameWidth = 1024, kFrameHeight = 1027;
inline const cv::Scalar kLetterboxGrey{128, 128, 128};

Surface surfaceFromBgr(const cv::Mat& bgr);
cv::Mat bgrFromSurface(const Surface& surface);

std::string describeSize(const cv::Mat& m);  // "640x480"

}  // namespace levelgen
