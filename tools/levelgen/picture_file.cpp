/*
 * Loads a picture from disk, places it in the level's frame and converts between OpenCV matrices
 * and Cairo surfaces. readPictureFile goes from cheap checks to costly ones: file size, then
 * header, then the full decode, whose result is compared with the header again. fitToFrame works
 * on the decoded matrix and reports where the picture ended up, so callers can tell it from the
 * border. The two surface functions copy pixel by pixel, so neither result shares memory with its
 * source.
 */
#include "picture_file.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>
#include <string>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "error.h"

namespace levelgen {

cv::Mat readPictureFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A directory fails this test too, and so does a path whose status cannot be read, because the
    // error code overload returns false instead of throwing.
    if (!fs::is_regular_file(path, ec)) throw Error(path + ": no such file");
    const auto bytes = fs::file_size(path, ec);
    // On failure file_size returns a huge value, so the error code must be tested before the size
    // is compared or used to allocate the buffer.
    if (ec) throw Error(path + ": cannot be read (" + ec.message() + ")");
    if (static_cast<long long>(bytes) > kMaxPictureFileBytes)
        throw Error(path + ": " + std::to_string(bytes / (1024 * 1024)) + " MB, more than the " +
                    std::to_string(kMaxPictureFileBytes / (1024 * 1024)) + " MB a picture may have");
    std::vector<uchar> data(bytes);
    std::ifstream in(path, std::ios::binary);
    // A read that delivers fewer bytes than the size taken above, as when the file shrinks in
    // between, sets the fail state and ends here.
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(bytes)))
        throw Error(path + ": cannot be read");
    const dt::PictureHeader header =
        dt::readPictureHeader({reinterpret_cast<const char*>(data.data()), data.size()});
    if (!header.problem.empty()) throw Error(path + ": " + header.problem);
    if (std::string tooLarge = dt::pictureSizeProblem(header); !tooLarge.empty()) throw Error(path + ": " + tooLarge);
    // OpenCV reads its own pixel limit once, at its first decode; the header check above
    // already keeps larger pictures away from it. Reading the file (not the bytes) turns a
    // photo upright by its EXIF orientation.
    ::setenv("OPENCV_IO_MAX_IMAGE_PIXELS", std::to_string(kMaxPicturePixels).c_str(), 0);
    cv::Mat picture;
    try {
        picture = cv::imread(path, cv::IMREAD_COLOR);
    } catch (const cv::Exception& e) {
        // A decoder can fail in two ways, by throwing or by returning an empty matrix; both end as
        // an Error that names the path and the format.
        throw Error(path + ": a damaged " + dt::pictureFormatName(header.format) + " picture (" + e.msg + ")");
    }
    if (picture.empty())
        throw Error(path + ": a damaged " + std::string(dt::pictureFormatName(header.format)) +
                    " picture (its decoder refuses its data)");
    // EXIF orientation may swap the sides: a header of 4000x3000 is matched by decoded data of
    // 4000x3000 or 3000x4000. Any other size means that header and data disagree.
    const bool upright = picture.cols == header.width && picture.rows == header.height;
    const bool turned = picture.cols == header.height && picture.rows == header.width;
    if (!upright && !turned)
        throw Error(path + ": a damaged " + std::string(dt::pictureFormatName(header.format)) + " picture (its header says " +
                    std::to_string(header.width) + "x" + std::to_string(header.height) + ", its data " +
                    describeSize(picture) + ")");
    return picture;
}

FramedPicture fitToFrame(const cv::Mat& bgr, int maxWidth, int maxHeight) {
    const double frameAspect = static_cast<double>(kFrameWidth) / kFrameHeight;
    cv::Mat picture = bgr;
    if (picture.cols > maxWidth || picture.rows > maxHeight) {
        // The smaller ratio makes both sides fit: 1600x1200 into 1024x1027 gives min(0.64, 0.856)
        // = 0.64, so 1024x768. The lower bound of 1 below keeps a very thin picture from rounding
        // to a side of zero.
        const double scale = std::min(static_cast<double>(maxWidth) / picture.cols, static_cast<double>(maxHeight) / picture.rows);
        cv::resize(bgr, picture,
                   {std::max(1, static_cast<int>(std::lround(bgr.cols * scale))), std::max(1, static_cast<int>(std::lround(bgr.rows * scale)))},
                   0, 0, cv::INTER_AREA);
    }
    const double aspect = static_cast<double>(picture.cols) / picture.rows;
    // A square picture passes here, since 1 / 0.997 is about 0.3 % off. The clone gives the result
    // its own pixels, because without scaling `picture` still shares the caller's.
    if (std::abs(aspect / frameAspect - 1.0) <= 0.01) return {picture.clone(), {0, 0, picture.cols, picture.rows}, false};
    // The frame of the picture's own scale: as wide as the picture, or as tall.
    const int w = aspect > frameAspect ? picture.cols : static_cast<int>(std::lround(picture.rows * frameAspect));
    // Only one side grows, so the picture always fits in the frame: 1024x768 is wider than the
    // frame's shape, keeps its width and gets a height of 1027.
    const int h = aspect > frameAspect ? static_cast<int>(std::lround(picture.cols / frameAspect)) : picture.rows;
    // Halving rounds down, so an odd remainder leaves the extra pixel at the right or bottom:
    // (1027 - 768) / 2 puts the picture at y = 129, with 130 rows of grey below it.
    FramedPicture out{cv::Mat(h, w, CV_8UC3, kLetterboxGrey),
                      {(w - picture.cols) / 2, (h - picture.rows) / 2, picture.cols, picture.rows}, true};
    picture.copyTo(out.bgr(cv::Rect(out.placed.x, out.placed.y, picture.cols, picture.rows)));
    return out;
}

// Expects 8-bit BGR with three channels. Blue 10, green 20, red 30 becomes the word 0xFF1E140A,
// with alpha always full.
Surface surfaceFromBgr(const cv::Mat& bgr) {
    Surface s(bgr.cols, bgr.rows, false);
    s.flush();
    for (int y = 0; y < bgr.rows; ++y) {
        const cv::Vec3b* row = bgr.ptr<cv::Vec3b>(y);
        for (int x = 0; x < bgr.cols; ++x)
            s.setPixel(x, y, 0xFF000000u | (std::uint32_t{row[x][2]} << 16) | (std::uint32_t{row[x][1]} << 8) | row[x][0]);
    }
    s.markDirty();
    return s;
}

// Drops alpha and takes the colour channels as stored. Cairo's are premultiplied, so a translucent
// pixel comes out as if drawn over black.
cv::Mat bgrFromSurface(const Surface& surface) {
    surface.flush();
    cv::Mat out(surface.height(), surface.width(), CV_8UC3);
    for (int y = 0; y < out.rows; ++y) {
        cv::Vec3b* row = out.ptr<cv::Vec3b>(y);
        for (int x = 0; x < out.cols; ++x) {
            const std::uint32_t p = surface.pixel(x, y);
            row[x] = {static_cast<unsigned char>(p & 255u), static_cast<unsigned char>((p >> 8) & 255u),
                      static_cast<unsigned char>((p >> 16) & 255u)};
        }
    }
    return out;
}

std::string describeSize(const cv::Mat& m) { return std::to_string(m.cols) + "x" + std::to_string(m.rows); }

}  // namespace levelgen
