// Pictures read from files are plain pixels the tools may change (the importer's and the
// validator's fixtures do).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../scratch_dir.h"
#include "error.h"
#include "picture_writer.h"
#include "png_writer.h"
#include "surface.h"

namespace levelgen {
namespace {

TEST(Surface, APictureReadFromAFileCanBeChangedAndWrittenAgain) {
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "surface_roundtrip.png").string();
    Surface made(7, 5, true);
    made.setPixel(3, 2, 0x80402010u);  // premultiplied: half-covered dark red
    made.markDirty();
    writePng(made, path);

    Surface read = Surface::readPng(path);
    ASSERT_EQ(read.width(), 7);
    ASSERT_EQ(read.height(), 5);
    EXPECT_TRUE(read.hasAlpha());
    EXPECT_EQ(read.pixel(3, 2), 0x80402010u);
    EXPECT_EQ(read.pixel(0, 0), 0u);
    read.setPixel(0, 0, 0xFFFFFFFFu);
    read.markDirty();
    writePng(read, path);
    EXPECT_EQ(Surface::readPng(path).pixel(0, 0), 0xFFFFFFFFu);
    std::filesystem::remove(path);
}

// Level pictures go through WebP without losing a pixel, opaque or not, and a damaged file
// is an error naming it.
TEST(Surface, LevelPicturesKeepEveryPixelThroughWebP) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("level_picture_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (bool alpha : {false, true}) {
        SCOPED_TRACE(alpha ? "with alpha" : "opaque");
        Surface made(61, 37, alpha);
        for (int y = 0; y < made.height(); ++y)
            for (int x = 0; x < made.width(); ++x)
                made.setPixel(x, y, 0xFF000000u | (x * 4u << 16) | (y * 6u << 8) | ((x * y) & 255u));
        if (alpha) made.setPixel(3, 2, 0x80402010u), made.setPixel(4, 2, 0u);
        made.markDirty();
        const std::string path = writeLevelPicture(made, (dir / "left").string());
        EXPECT_EQ(path, (dir / "left.webp").string());
        Surface read = readLevelPicture(path);
        ASSERT_EQ(read.width(), made.width());
        ASSERT_EQ(read.height(), made.height());
        int differing = 0;
        for (int y = 0; y < made.height(); ++y)
            for (int x = 0; x < made.width(); ++x) differing += read.pixel(x, y) != made.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
    // Lossy: smaller, and close (a grainy gradient, with no edges to ring around).
    Surface flat(64, 64, false);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const std::uint32_t grain = ((x * 7919u + y * 104729u) * 2654435761u) >> 29;  // 0..7
            flat.setPixel(x, y, 0xFF000000u | ((x * 3u + grain) << 16) | ((y * 3u + grain) << 8) | (0x40u + grain));
        }
    flat.markDirty();
    const auto lossless = std::filesystem::file_size(writeLevelPicture(flat, (dir / "a").string()));
    Surface lossy = readLevelPicture(writeLevelPicture(flat, (dir / "b").string(), 90));
    EXPECT_LT(std::filesystem::file_size(dir / "b.webp"), lossless);
    int worst = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(int((lossy.pixel(x, y) >> shift) & 255) - int((flat.pixel(x, y) >> shift) & 255)));
    EXPECT_LE(worst, 16);
    EXPECT_THROW(writeLevelPicture(flat, (dir / "c").string(), 101), Error);

    const std::string broken = (dir / "broken.webp").string();
    std::ofstream(broken) << "RIFF....WEBPVP8L not really";
    EXPECT_THROW(readLevelPicture(broken), Error);
    std::filesystem::remove_all(dir);
}

// Painted UI art goes lossy with its transparency kept exact (a card's rounded corners and
// shadow), and replaces a PNG of the same art left by an older pipeline.
TEST(Surface, UiArtIsWebPWithExactTransparencyAndReplacesAnOlderPng) {
    const ScratchDir dir("ui-art");
    Surface card(48, 40, true);
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x) {
            const std::uint32_t a = std::min(255, (x + y) * 6);  // clear corner fading to opaque
            const std::uint32_t r = a * 200 / 255, g = a * ((x * 5) & 255) / 255, b = a * 90 / 255;
            card.setPixel(x, y, a << 24 | r << 16 | g << 8 | b);
        }
    card.markDirty();
    writePng(card, (dir / "card.png").string());
    const std::string path = writeUiPicture(card, (dir / "card").string(), kPaintedArtQuality);
    EXPECT_EQ(path, (dir / "card.webp").string());
    EXPECT_FALSE(std::filesystem::exists(dir / "card.png"));
    const Surface read = readLevelPicture(path);
    ASSERT_EQ(read.width(), card.width());
    ASSERT_EQ(read.height(), card.height());
    int alphaOff = 0;
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x) alphaOff += (read.pixel(x, y) >> 24) != (card.pixel(x, y) >> 24);
    EXPECT_EQ(alphaOff, 0);
}

}  // namespace
}  // namespace levelgen
