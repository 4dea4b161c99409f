// Pictures read from files are plain pixels the tools may change (the importer's and the
// validator's fixtures do).
#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
}  // namespace levelgen
