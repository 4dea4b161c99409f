// The importer's picture reader says what is wrong with a file, and refuses a picture too
// large to decode from its header alone, before the decoder allocates anything.
#include <gtest/gtest.h>
#include <zlib.h>

#include <opencv2/imgcodecs.hpp>

#include <filesystem>
#include <fstream>

#include "error.h"
#include "picture_file.h"
#include "test_dir.h"

namespace levelgen {
namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

// Encodes a small 8x8 picture in memory as the sound file that the helpers below damage. A failed
// encoding is recorded without stopping, since gtest's fatal assertions cannot be used in a
// function that returns a value.
Bytes encoded(const char* ext, std::vector<int> params = {}) {
    cv::Mat m(8, 8, CV_8UC3, cv::Scalar(40, 120, 200));
    m(cv::Rect(2, 2, 3, 3)).setTo(cv::Scalar(0, 0, 0));
    std::vector<uchar> out;
    if (!cv::imencode(ext, m, out, params)) ADD_FAILURE() << "cannot encode " << ext;
    return {out.begin(), out.end()};
}

// Writes the highest byte first, as PNG stores its numbers: 9000 is 0x2328 and becomes 00 00 23
// 28.
void putBig32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (24 - 8 * i));
}

// A PNG's IHDR with a new size, its checksum made right again.
Bytes pngSized(std::uint32_t w, std::uint32_t h) {
    Bytes b = encoded(".png");
    // After the 8-byte signature and the chunk's length and type, the width sits at byte 16 and
    // the height at byte 20.
    putBig32(b, 16, w);
    putBig32(b, 20, h);
    // A PNG checksum covers the type and data but not the length: 4 + 13 = 17 bytes from byte 12,
    // stored at byte 29. Without this the reader would complain of the checksum, not the size.
    putBig32(b, 29, static_cast<std::uint32_t>(::crc32(0, reinterpret_cast<const Bytef*>(b.data() + 12), 17)));
    return b;
}

// A PNG whose compressed pixels are noise under a right checksum.
Bytes pngWithNoiseData() {
    Bytes b = encoded(".png");
    const std::size_t type = b.find("IDAT");
    // The length is the four bytes before the type; the low two are enough for so small a picture.
    // The casts keep bytes above 127 from turning negative.
    const std::uint32_t length = static_cast<unsigned char>(b[type - 2]) << 8 | static_cast<unsigned char>(b[type - 1]);
    // The first byte, 0x5A, already cannot open a zlib stream, whose low four bits must be 8 for
    // deflate.
    for (std::size_t i = 0; i < length; ++i) b[type + 4 + i] = static_cast<char>(0x5A ^ i);
    putBig32(b, type + 4 + length,
             static_cast<std::uint32_t>(::crc32(0, reinterpret_cast<const Bytef*>(b.data() + type), 4 + length)));
    return b;
}

// In the baseline frame header the height comes before the width, two bytes each, after the
// marker, segment length and precision. JPEG segments carry no checksum, so nothing else needs
// mending.
Bytes jpegSized(unsigned w, unsigned h) {
    Bytes b = encoded(".jpg");
    const std::size_t sof = b.find("\xFF\xC0");
    b[sof + 5] = static_cast<char>(h >> 8), b[sof + 6] = static_cast<char>(h);
    b[sof + 7] = static_cast<char>(w >> 8), b[sof + 8] = static_cast<char>(w);
    return b;
}

// A lossless header packs width - 1 and height - 1 into 14 bits each, from byte 21. Setting all 28
// bits gives 16383 + 1 = 16384 on both sides; the upper half of byte 24 holds other flags and is
// kept.
Bytes losslessWebPClaiming16384Square() {
    // OpenCV takes a WebP quality above 100 as a request for lossless coding, and the next line
    // confirms that it did.
    Bytes b = encoded(".webp", {cv::IMWRITE_WEBP_QUALITY, 101});
    EXPECT_EQ(b.substr(12, 4), "VP8L");
    b[21] = '\xFF', b[22] = '\xFF', b[23] = '\xFF';
    b[24] = static_cast<char>((static_cast<unsigned char>(b[24]) & 0xF0) | 0x0F);
    return b;
}

// Takes its bytes by value, so the caller's sound copy survives the one-bit change.
Bytes flipped(Bytes b, std::size_t at) {
    b[at] = static_cast<char>(b[at] ^ 0x10);
    return b;
}

TEST(PictureFile, SaysWhatIsWrongWithABrokenFile) {
    const fs::path dir = scratchDirForThisTest("picture_file");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const Bytes png = encoded(".png"), jpeg = encoded(".jpg"), lossy = encoded(".webp", {cv::IMWRITE_WEBP_QUALITY, 80});
    struct Case {
        const char* what;
        Bytes bytes;
        const char* expected;
    };
    // Some cases also pin the order of the checks. Flipping byte 17 makes the width 1048584, yet
    // the checksum must be reported first. 9000x9000 keeps both sides within 16384 but comes to 81
    // million pixels. The 12 bytes dropped from the PNG's end are its whole IEND chunk.
    const Case cases[] = {
        {"text", "just some words\n", "is not a picture (not PNG, JPEG or WebP)"},
        {"empty", "", "is empty, not a picture"},
        {"GIF", "GIF89a\x08\x00\x08\x00", "is a GIF picture; only PNG, JPEG and WebP are read"},
        {"PNG signature alone, cut", png.substr(0, 5), "is cut short (it ends within its signature)"},
        {"PNG cut in its pixels", png.substr(0, png.size() / 2), "is cut short (its IDAT chunk needs"},
        {"PNG without its end", png.substr(0, png.size() - 12), "is cut short (it ends before its IEND chunk)"},
        {"PNG with a damaged IHDR", flipped(png, 17), "has a bad checksum in its IHDR chunk"},
        {"PNG with damaged pixels", flipped(png, png.find("IDAT") + 6), "has a bad checksum in its IDAT chunk"},
        {"PNG of 0 pixels", pngSized(0, 8), "is 0x8 pixels, an empty picture"},
        {"PNG too wide", pngSized(100000, 8), "is 100000x8 pixels, wider or taller than the 16384 pixels"},
        {"PNG of too many pixels", pngSized(9000, 9000), "is 9000x9000 pixels, more than the 64 million pixels"},
        {"PNG whose pixels do not decode", pngWithNoiseData(), "a damaged PNG picture (its decoder refuses its data)"},
        {"JPEG cut short", jpeg.substr(0, jpeg.size() - 40), "is cut short (no end marker after its picture data)"},
        {"JPEG cut in its headers", jpeg.substr(0, 30), "is cut short"},
        {"JPEG of too many pixels", jpegSized(16000, 16000), "is 16000x16000 pixels, more than the 64 million pixels"},
        {"WebP cut short", lossy.substr(0, lossy.size() - 10), "is cut short (its header claims"},
        {"WebP of too many pixels", losslessWebPClaiming16384Square(), "is 16384x16384 pixels, more than the 64 million"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The name has no extension, so the format can only be told from the content.
        const std::string path = (dir / "picture").string();
        // Binary mode keeps newline bytes inside the picture from being translated on platforms
        // that do so.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        try {
            readPictureFile(path);
            ADD_FAILURE() << "read";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(path + ": " + c.expected, 0), 0u) << e.what();
        }
    }
    // The unbroken files read, so the cases above fail for what was done to them.
    for (const Bytes& good : {png, jpeg, lossy}) {
        const std::string path = (dir / "good").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << good;
        EXPECT_EQ(readPictureFile(path).cols, 8);
    }
    // A file over the size limit is refused before it is read (a sparse file: nothing written).
    const std::string huge = (dir / "huge.png").string();
    // Starts with a complete PNG, so only the file's size is left to object to.
    std::ofstream(huge) << png;
    // One byte over the limit, the smallest size that must be refused.
    fs::resize_file(huge, static_cast<std::uintmax_t>(kMaxPictureFileBytes) + 1);
    try {
        readPictureFile(huge);
        ADD_FAILURE() << "read";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("more than the 64 MB a picture may have"), std::string::npos) << e.what();
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace levelgen
