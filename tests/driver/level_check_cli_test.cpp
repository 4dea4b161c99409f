// --check-content looks into level scenes: the objects the controller needs, the 15
// differences and their boxes, the pictures as the game decodes them, and links that lead
// out of the content folders. A small content folder holds one sound level and one level
// for each fault; every fault is one line naming its file.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "../scratch_dir.h"
#include "run_doubletake.h"

namespace {

namespace fs = std::filesystem;

// Builds a content folder in which all levels share one scene file and differ by their own folder
// under levels and by the parameters in the catalogue.
class LevelCheckCli : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(content / "scenes");
        const char* scene = R"({ "objects": [
  { "name": "PictureLeft", "position": [-5, 0, 0],
    "components": [ { "type": "SpriteRenderer", "sprite": "levels/${level}/left.png", "size": [9, 9] } ] },
  { "name": "PictureRight", "position": [5, 0, 0],
    "components": [ { "type": "SpriteRenderer", "sprite": "levels/${level}/right.png", "size": [9, 9] } ] },
  { "name": "ObjFirst", "children": [ { "include": "levels/${level}/diffs.json" } ] },
  { "name": "ObjSecond", "children": [ { "include": "levels/${level}/diffs.json" } ] },
  { "name": "Controller", "components": [ { "type": "${controller}" } ] } ] })";
        std::ofstream(content / "scenes" / "level.json") << scene;
    }

    // Level n: its differences (names and box size) and its two pictures.
    void level(const std::string& n, std::vector<std::string> names, float boxSize = 0.3f, int rightWidth = 40) {
        const fs::path d = content / "levels" / n;
        fs::create_directories(d);
        std::ofstream diffs(d / "diffs.json");
        diffs << "{ \"objects\": [\n";
        // One difference per line after the opening line, so difference k is on line k + 1. The x
        // positions run from -8 to -8 + 0.4 * 14 = -2.4, and with boxes of 0.3 they neither touch
        // nor leave the left picture, which spans -9.5 to -0.5.
        for (std::size_t i = 0; i < names.size(); ++i)
            diffs << (i ? ",\n" : "") << "  { \"name\": \"" << names[i] << "\", \"position\": [" << -8 + 0.4 * i
                  << ", 0, 0], \"components\": [ { \"type\": \"BoxCollider2D\", \"size\": [" << boxSize << ", "
                  << boxSize << "] }, { \"type\": \"ObjectHit\" } ] }";
        diffs << "\n] }\n";
        picture(d / "left.png", 40);
        picture(d / "right.png", rightWidth);
    }

    // Returns void because ASSERT_EQ needs that; a failed assertion leaves this function alone,
    // and the caller goes on.
    static void picture(const fs::path& path, int width) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, 40, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFF336699u);
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
    }

    static std::vector<std::string> fifteen() {
        std::vector<std::string> names;
        for (int i = 1; i <= 15; ++i) names.push_back("Diff" + std::to_string(i));
        return names;
    }

    // Takes pairs of level number and controller type. Each call replaces the whole catalogue, so
    // a later call can narrow the check to fewer levels.
    void catalogue(const std::vector<std::pair<std::string, std::string>>& levels) {
        std::ofstream out(content / "catalogue.json");
        out << "{ \"scenes\": [";
        for (std::size_t i = 0; i < levels.size(); ++i)
            out << (i ? ", " : "") << "{ \"name\": \"L" << levels[i].first
                << "\", \"file\": \"scenes/level.json\", \"params\": { \"level\": \"" << levels[i].first
                << "\", \"controller\": \"" << levels[i].second << "\" } }";
        out << "] }";
    }

    std::string at(const std::string& relative) const { return (content / relative).string(); }

    // Declared before content, which is built from it.
    const ScratchDir scratch_{"level_check"};
    const fs::path content = scratch_ / "content";
};

// Each bad level departs from the sound one in a single respect, so each expected line can be
// traced to one cause.
TEST_F(LevelCheckCli, ReportsEachFaultOfALevelWithItsFile) {
    level("1", fifteen());
    std::vector<std::string> fourteen = fifteen();
    fourteen.pop_back();
    level("2", fourteen);
    std::vector<std::string> twice = fifteen();
    twice[4] = "Diff3";
    level("3", twice);
    // Half of 1e30 is 5e29, beside which the centre at -8 is lost to rounding, hence the corner at
    // -5e+29.
    level("4", fifteen(), 1e30f);
    level("5", fifteen());
    {
        // The picture is read into memory first, because opening the same file with trunc empties
        // it.
        std::string png;
        std::ifstream in(content / "levels/5/left.png", std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
        std::ofstream(content / "levels/5/left.png", std::ios::binary | std::ios::trunc) << png.substr(0, png.size() / 2);
    }
    level("6", fifteen(), 0.3f, 41);
    level("7", fifteen());
    fs::create_directories(content / "ui");
    fs::create_symlink("/etc/hostname", content / "ui" / "outside.png");
    // A relative link is resolved from the ui folder, so this one stays within the content and
    // must not be reported.
    fs::create_symlink("../levels/1/left.png", content / "ui" / "inside.png");
    catalogue({{"1", "GameManager"}, {"2", "GameManager"}, {"3", "GameManager"}, {"4", "GameManager"},
               {"5", "GameManager"}, {"6", "GameManager"}, {"7", "GameController"}});

    const RunResult r = runDoubletake({"--check-content", "--content", content.string()});
    EXPECT_EQ(r.status, 1);
    const std::string expected[] = {
        at("levels/2/diffs.json") + ":2: level scene \"L2\": holds 14 differences; a level has exactly 15",
        at("levels/3/diffs.json") + ":6: level scene \"L3\": a second difference named \"Diff3\"",
        at("levels/4/diffs.json") + ":2: level scene \"L4\": the box of difference \"Diff1\", (-5e+29, -5e+29) size "
                                    "1e+30 x 1e+30, is not inside the left picture, (-9.5, -4.5) size 9 x 9",
        at("levels/5/left.png") + ": is cut short",
        at("levels/6/right.png") + ": is 41x40 pixels, " + at("levels/6/left.png") +
            " is 40x40; both pictures of a level are one size",
        at("scenes/level.json") + ":8: level scene \"L7\": its level controller needs \"Canvas/CanvasPause\" with its "
                                 "PanelGroup component, which the scene lacks",
        at("ui/outside.png") + ": a link that leads outside the content folders, to /etc/hostname",
    };
    for (const std::string& line : expected) EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
    EXPECT_EQ(r.err.find("L1\""), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("inside.png"), std::string::npos) << r.err;

    // The sound level alone passes.
    fs::remove(content / "ui" / "outside.png");
    // Levels 2 to 7 stay on disk, but no scene names them now. The outside link had to be removed,
    // since it is reported although no scene uses it.
    catalogue({{"1", "GameManager"}});
    const RunResult fixed = runDoubletake({"--check-content", "--content", content.string()});
    EXPECT_EQ(fixed.status, 0) << fixed.err;
    EXPECT_EQ(fixed.out, "content ok: 1 scenes\n");
}

}  // namespace
