// The level's scene fragment: difference objects in the left picture's world units, and
// the check that keeps it in step with level.json.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../scratch_dir.h"
#include "level_files.h"

namespace levelgen {
namespace {

namespace fs = std::filesystem;

// Each test starts from freshly written level files in its own scratch directory, with level_ kept
// in memory as the truth the files are compared with.
class LevelFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // A whole-picture region, a corner one and one at the tap minimum.
        level_ = {"magicKingdom", 2, 1024, 1027,
                  {{"Diff01", {0, 0, 1024, 1027}, "moved"}, {"Diff02", {924, 927, 100, 100}, "added"}, {"Diff03", {512, 0, 88, 88}, "part"}},
                  "throne hall"};
        // The same blank picture serves as left and right, since these tests look only at the JSON
        // files and never at pixels.
        Surface picture(1024, 1027, false);
        writeLevelFiles(dir_.string(), level_, picture, picture);
    }

    // Parses the file anew on each call, so a test gets its own copy to edit and must write it
    // back before checkDiffObjects can see the change.
    nlohmann::json diffs() const {
        std::ifstream in(dir_ / "diffs.json");
        return nlohmann::json::parse(in);
    }

    // Must stay declared before dir_, which is initialised from it; members are built in
    // declaration order.
    ScratchDir scratch_{"level-files"};
    const fs::path dir_ = scratch_.path();
    LevelData level_;
};

// Positions are region centres and sizes are scaled per axis. Diff02 has its centre at pixel (974,
// 977), so x = -9.5 + 974 * 9.4 / 1024 = -0.559 and y = 5.3 - 977 * 9.43 / 1027 = -3.671; y is
// subtracted because pixel rows run down while world y runs up.
TEST_F(LevelFiles, PlacesDifferenceObjectsInWorldUnitsOfTheLeftPicture) {
    const nlohmann::json objects = diffs()["objects"];
    // Fatal on a mismatch, because the loop below indexes three objects.
    ASSERT_EQ(objects.size(), 3u);
    struct Expected {
        const char* name;
        double x, y, w, h;
    };
    // The picture spans x -9.5..-0.1 and y 5.3..-4.13.
    const Expected expected[] = {{"Diff01", -4.8, 0.585, 9.4, 9.43},
                                 {"Diff02", -0.559, -3.671, 0.918, 0.9182},
                                 {"Diff03", -4.3961, 4.896, 0.8078, 0.808}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        const auto& o = objects[i];
        EXPECT_EQ(o["name"], expected[i].name);
        EXPECT_NEAR(o["position"][0].get<double>(), expected[i].x, 1e-3);
        EXPECT_NEAR(o["position"][1].get<double>(), expected[i].y, 1e-3);
        EXPECT_EQ(o["position"][2].get<double>(), 0);
        ASSERT_EQ(o["components"].size(), 2u);
        EXPECT_EQ(o["components"][0]["type"], "BoxCollider2D");
        EXPECT_NEAR(o["components"][0]["size"][0].get<double>(), expected[i].w, 1e-3);
        EXPECT_NEAR(o["components"][0]["size"][1].get<double>(), expected[i].h, 1e-3);
        EXPECT_EQ(o["components"][1]["type"], "ObjectHit");
    }
    // An empty list means that every object agrees with its region.
    EXPECT_TRUE(checkDiffObjects((dir_ / "diffs.json").string(), level_, "magicKingdom/2").empty());
    LevelData back = readLevelJson((dir_ / "level.json").string());
    EXPECT_EQ(back.regions.size(), 3u);
    EXPECT_EQ(back.regions[1].rect, level_.regions[1].rect);
    EXPECT_EQ(back.regions[1].kind, "added");
    EXPECT_EQ(back.setting, "throne hall");
}

TEST_F(LevelFiles, CheckNamesTheObjectThatDriftedFromItsRegion) {
    nlohmann::json j = diffs();
    // Moves Diff02 from x = -0.559 and leaves its size alone, so exactly one object disagrees with
    // level_.
    j["objects"][1]["position"][0] = -1.0;
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // check reads it.
    std::ofstream(dir_ / "diffs.json") << j.dump();
    auto failures = checkDiffObjects((dir_ / "diffs.json").string(), level_, "magicKingdom/2");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].rfind("magicKingdom/2: diffs.json: Diff02: differs from its region", 0), 0u) << failures[0];

    // Diff02 is still displaced here, yet a single failure is expected: a wrong count is reported
    // alone, without comparing object by object.
    j["objects"].erase(2);
    std::ofstream(dir_ / "diffs.json") << j.dump();
    failures = checkDiffObjects((dir_ / "diffs.json").string(), level_, "magicKingdom/2");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "magicKingdom/2: diffs.json: has 2 objects, level.json has 3 regions");
}

TEST_F(LevelFiles, ReadingLevelJsonNamesTheFileAndTheKey) {
    const std::string path = (dir_ / "level.json").string();
    struct Case {
        const char* text;
        std::string expected;
    };
    // Each text gets past the checks before it and fails at one point: syntax, a missing key, a
    // wrong type, a key inside a region, then a wrongly typed setting. The index in regions[0]
    // counts from zero.
    const std::vector<Case> cases = {
        {"{", path + ": not valid JSON"},
        {R"({"set":"a","level":1,"width":10,"height":10})", path + ": missing key \"regions\""},
        {R"({"set":"a","level":"one","width":10,"height":10,"regions":[]})", path + ": key \"level\" must be an integer"},
        {R"({"set":"a","level":1,"width":10,"height":10,"regions":[{"name":"Diff01","x":0,"y":0,"w":5}]})",
         path + ": regions[0]: missing key \"h\""},
        {R"({"set":"a","level":1,"width":10,"height":10,"setting":3,"regions":[]})", path + ": key \"setting\" must be a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(path) << c.text;
        try {
            readLevelJson(path);
            // Reached only if nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            // rfind with position 0 matches only at the start, so the message must begin with the
            // path and reason but may go on with details.
            EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace levelgen
