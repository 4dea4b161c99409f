// The importer finds the differences of a pair from its pixels and refuses, with one clear
// message each, what it cannot turn into a playable level.
#include <gtest/gtest.h>

#include "test_dir.h"

#include <filesystem>
#include <fstream>

#include "error.h"
#include "importer.h"
#include "pair_fixture.h"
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
    const WorldMapping map{kGridWidth, kGridHeight};
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        const Rect& r = made.regions[static_cast<std::size_t>(i)].rect;
        EXPECT_EQ(made.regions[static_cast<std::size_t>(i)].name, regionName(i));
        // In reading order, each region holds its square and is at least the tap size.
        EXPECT_EQ(r.clipped(changeIn(i)).area(), changeIn(i).area());
        EXPECT_GE(r.w, map.minTapWidth());
        EXPECT_GE(r.h, map.minTapHeight());
    }
    LevelData written = readLevelJson(path("out/level.json"));
    EXPECT_EQ(written.set, "mine");
    EXPECT_EQ(written.level, 3);
    EXPECT_EQ(written.regions.size(), 15u);
    Surface left = Surface::readPng(path("out/left.png"));
    Surface right = Surface::readPng(path("out/right.png"));
    EXPECT_TRUE(checkLevel(written, left, right, "mine/3").ok());
    for (const char* f : {"thumb.png", "diffs.json"}) EXPECT_TRUE(fs::is_regular_file(path(std::string("out/") + f))) << f;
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
    EXPECT_NE(e.find("(224,224 "), std::string::npos) << e;  // the last cell's place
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
         path("broken.png") + ": not a readable PNG picture"},
        {"missing file", path("missing.png"), path("left.png"), path("out"), path("missing.png") + ": no such file"},
        {"missing output folder", path("left.png"), path("left.png"), path("nowhere"),
         path("nowhere") + ": output folder does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string e = importError(c.left, c.right, c.out);
        EXPECT_EQ(e.rfind(c.expected, 0), 0u) << e;
    }
}

}  // namespace
}  // namespace levelgen
