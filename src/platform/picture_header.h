#pragma once
// What a picture file's bytes say before any decoder sees them: its format (PNG, JPEG or
// WebP) and its size, or what is wrong with it. PNG files have every chunk's length and
// checksum checked and must reach their end chunk; JPEG files must reach a frame header
// and, after their scan data, their end marker; WebP files must hold all the bytes their
// RIFF header and first chunk claim. Nothing is decoded and nothing is allocated for the
// pixels, so a picture too large to decode is refused from its header.
#include <string>
#include <string_view>

namespace dt {

enum class PictureFormat { Png, Jpeg, WebP };

// Pictures of more pixels than this, or wider or taller than kMaxPictureSide, are refused.
constexpr long long kMaxPicturePixels = 64ll * 1024 * 1024;
constexpr long long kMaxPictureSide = 16384;
// Files larger than this are refused before they are read.
constexpr long long kMaxPictureFileBytes = 64ll * 1024 * 1024;

struct PictureHeader {
    PictureFormat format = PictureFormat::Png;
    long long width = 0;
    long long height = 0;
    // Empty when the header reads; otherwise what is wrong, as words that follow a file
    // name: "is not a picture", "is cut short (...)", "has a bad checksum in its IHDR
    // chunk", "is a GIF picture; only PNG, JPEG and WebP are read", ...
    std::string problem;
};

// Reads the header of a whole picture file's bytes.
PictureHeader readPictureHeader(std::string_view bytes);

// "" when the picture's size is within the limits, else what is wrong ("is 0x0 pixels",
// "is 20000x20000 pixels, more than ...").
std::string pictureSizeProblem(const PictureHeader& header);

const char* pictureFormatName(PictureFormat format);  // "PNG", "JPEG", "WebP"

}  // namespace dt
