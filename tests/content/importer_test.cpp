// The importer finds the differences of a pair from its pixels and refuses, with one clear
// message each, what it cannot turn into a playable level.
#include <gtest/gtest.h>

#include "test_dir.h"

#include <nlohmann/json.hpp>
#include <opencv2/imgcodecs.hpp>

#include <filesystem>
#include <fstream>

#include "error.h"
#include "importer.h"
#include "pair_fixture.h"
#include "picture_writer.h"
#include "png_writer.h"
#include "validator.h"

namespace levelgen {
namespace {

using namespace levelgen::testing;
namespace fs = std::filesystem;

class Importer : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = scratchDirForThisTest("import");
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "out");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void save(const Surface& s, const std::string& name) const { writePng(s, path(name)); }

    std::string importError(const std::string& left, const std::string& right, const std::string& out) const {
        try {
            importLevel(left, right, out, "mine", 1);
        } catch (const Error& e) {
            return e.what();
        }
        return "";
    }

    fs::path dir_;
};

TEST_F(Importer, TurnsAPairIntoALevelThatPassesTheValidator) {
    Pair p = validPair();
    // Two specks of one difference, close enough to join into it.
    fill(p.right, {changeIn(0).right() + 4, changeIn(0).y, 3, 3}, kDark);
    save(p.left, "left.png");
    save(p.right, "right.png");
    LevelData made = importLevel(path("left.png"), path("right.png"), path("out"), "mine", 3);

    ASSERT_EQ(made.regions.size(), 15u);
    // The 500 x 300 pair sits in a frame of the level's shape, 500 x 501, 100 px down.
    ASSERT_EQ(made.width, kGridWidth);
    ASSERT_EQ(made.height, 501);
    const WorldMapping map{made.width, made.height};
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        const Rect& r = made.regions[static_cast<std::size_t>(i)].rect;
        EXPECT_EQ(made.regions[static_cast<std::size_t>(i)].name, regionName(i));
        // In reading order, each region holds its square and is at least the tap size.
        Rect square = changeIn(i);
        square.y += 100;
        EXPECT_EQ(r.clipped(square).area(), square.area());
        EXPECT_GE(r.w, map.minTapWidth());
        EXPECT_GE(r.h, map.minTapHeight());
    }
    LevelData written = readLevelJson(path("out/level.json"));
    EXPECT_EQ(written.set, "mine");
    EXPECT_EQ(written.level, 3);
    EXPECT_EQ(written.regions.size(), 15u);
    Surface left = readLevelPicture(path("out/left.webp"));
    Surface right = readLevelPicture(path("out/right.webp"));
    EXPECT_TRUE(checkLevel(written, left, right, "mine/3").ok());
    for (const char* f : {"thumb.webp", "diffs.json"}) EXPECT_TRUE(fs::is_regular_file(path(std::string("out/") + f))) << f;
}

TEST_F(Importer, NamesTheCountAndThePlacesWhenTheCountIsWrong) {
    Pair p = validPair();
    // Two neighbouring changes grow into one: fourteen differences remain.
    fill(p.right, changeIn(1), kGrey);
    fill(p.right, {changeIn(0).right() + 2, changeIn(0).y, 10, 10}, kDark);
    save(p.left, "left.png");
    save(p.right, "right.png");
    std::string e = importError(path("left.png"), path("right.png"), path("out"));
    EXPECT_EQ(e.rfind("found 14 differences, needs 15 at (", 0), 0u) << e;
    EXPECT_NE(e.find("(224,324 "), std::string::npos) << e;  // the last cell's place, in the frame
    EXPECT_FALSE(fs::exists(path("out/level.json")));
}

TEST_F(Importer, GivesOneClearErrorForEachBadInput) {
    Pair p = validPair();
    save(p.left, "left.png");
    save(Surface(kGridWidth + 1, kGridHeight, false), "wide.png");
    std::ofstream(path("broken.png")) << "not a picture";
    struct Case {
        const char* what;
        std::string left, right, out, expected;
    };
    const std::vector<Case> cases = {
        {"different sizes", path("left.png"), path("wide.png"), path("out"),
         "the pictures differ in size: " + path("left.png") + " is 500x300, " + path("wide.png") + " is 501x300"},
        {"unreadable file", path("left.png"), path("broken.png"), path("out"),
         path("broken.png") + ": is not a picture"},
        {"missing file", path("missing.png"), path("left.png"), path("out"), path("missing.png") + ": no such file"},
        {"output folder that is a file", path("left.png"), path("left.png"), path("left.png"),
         path("left.png") + ": cannot create the folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string e = importError(c.left, c.right, c.out);
        EXPECT_EQ(e.rfind(c.expected, 0), 0u) << e;
    }
}

// JPEG and WebP pairs read as the PNG pair does; a pair of the level's shape keeps its size
// and place, any other is letterboxed (said, not stretched), and --out is made when missing.
TEST_F(Importer, ReadsPngJpegAndWebPAndLetterboxesOtherShapes) {
    struct Case {
        const char* file;
        std::vector<int> params;
        int height;  // of the pair given
        bool letterboxed;
    };
    const Case cases[] = {
        {"png", {}, kGridHeight, true},
        {"jpg", {cv::IMWRITE_JPEG_QUALITY, 100}, kGridHeight, true},
        {"webp", {cv::IMWRITE_WEBP_QUALITY, 101}, kGridHeight, true},
        {"png", {}, 501, false},  // 500 x 501: the frame's shape already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.height));
        cv::Mat left(c.height, kGridWidth, CV_8UC3, cv::Scalar(128, 128, 128)), right = left.clone();
        for (int i = 0; i < 15; ++i) {
            const Rect r = changeIn(i);
            right(cv::Rect(r.x, r.y + (c.height - kGridHeight) / 2, r.w, r.h)).setTo(cv::Scalar(32, 32, 32));
        }
        const std::string l = path(std::string("left.") + c.file), r = path(std::string("right.") + c.file);
        ASSERT_TRUE(cv::imwrite(l, left, c.params) && cv::imwrite(r, right, c.params));
        LevelTargetOptions target;
        target.out = path(std::string("made/") + c.file + std::to_string(c.height));
        ImportedLevel made = importPictures(l, r, prepareLevelTarget(target));
        EXPECT_EQ(made.letterboxed, c.letterboxed);
        EXPECT_EQ(made.data.width, kGridWidth);
        EXPECT_EQ(made.data.height, 501);
        EXPECT_EQ(made.data.regions.size(), 15u);
        // Either way the squares end up 100 px down in the 500 x 501 frame.
        Rect first = changeIn(0);
        first.y += 100;
        ASSERT_FALSE(made.data.regions.empty());
        EXPECT_EQ(made.data.regions[0].rect.clipped(first).area(), first.area());
        Surface written = readLevelPicture(target.out + "/left.webp");
        EXPECT_EQ(written.pixel(250, 2) & 0xFFFFFFu, 0x808080u);  // the neutral border, or the grey picture
    }
}

// A region the validator refuses is named with its place and size.
TEST_F(Importer, NamesTheRegionsPlaceAndSizeWhenADifferenceIsTooFaint) {
    Pair p = validPair();
    fill(p.right, changeIn(6), 0xFF727272u);  // moves by 14 of 255: a changed pixel, but no one sees it
    save(p.left, "left.png");
    save(p.right, "right.png");
    std::string e = importError(path("left.png"), path("right.png"), path("out"));
    EXPECT_NE(e.find("Diff07 at ("), std::string::npos) << e;
    EXPECT_NE(e.find("x"), std::string::npos) << e;
}

TEST_F(Importer, WritesStraightIntoAPackAndItsPackJson) {
    Pair p = validPair();
    save(p.left, "left.png");
    save(p.right, "right.png");
    LevelTargetOptions target;
    target.pack = path("My Photos");
    target.level = 1;
    importPictures(path("left.png"), path("right.png"), prepareLevelTarget(target));
    EXPECT_TRUE(fs::is_regular_file(path("My Photos/1/diffs.json")));
    nlohmann::json manifest = nlohmann::json::parse(std::ifstream(path("My Photos/pack.json")));
    EXPECT_EQ(manifest["id"], "myPhotos");
    EXPECT_EQ(manifest["title"], "My Photos");
    EXPECT_EQ(readLevelJson(path("My Photos/1/level.json")).set, "myPhotos");

    target.title = "Summer";
    target.level = 2;
    importPictures(path("left.png"), path("right.png"), prepareLevelTarget(target));
    manifest = nlohmann::json::parse(std::ifstream(path("My Photos/pack.json")));
    EXPECT_EQ(manifest["id"], "myPhotos");
    EXPECT_EQ(manifest["title"], "Summer");

    struct Refused {
        int level;
        std::string id, expected;
    };
    const Refused refused[] = {
        {4, "", "--level 4: " + path("My Photos") + " has levels 1 to 2; the next one is 3"},
        {25, "", "--level 25: a pack holds levels 1 to 24"},
        {3, "magicKingdom", "--id \"magicKingdom\" must be"},
        {3, "a/b", "--id \"a/b\" must be"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.level);
        target.level = r.level;
        target.id = r.id;
        try {
            prepareLevelTarget(target);
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(r.expected, 0), 0u) << e.what();
        }
    }
    EXPECT_FALSE(fs::exists(path("My Photos/4")));
}

}  // namespace
}  // namespace levelgen
