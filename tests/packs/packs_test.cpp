// Level packs through the real game binary: a pack found in the user's packs folder and
// played to three stars headless, and broken packs left out with one log line each while
// the game starts. The packs are made from the build's generated levels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../driver/run_doubletake.h"
#include "../scratch_dir.h"
#include "../window/test_pictures.h"
#include "app/pack_install.h"
#include "platform/engine.h"

namespace fs = std::filesystem;

namespace {

// Builds level packs in a scratch folder by copying generated christmas levels beside a pack.json,
// then checks how they are read. Two tests start the game as its own process with a script and
// judge it by exit status and error output; the third calls the pack reader and the mounting code
// directly. The fixture points XDG_DATA_HOME into the scratch folder before each test, so the
// packs folder the game searches is the test's own. A pack must be complete on disk, or broken on
// purpose, before the game or the reader is called.
const fs::path kLevels = fs::path(DT_GENERATED_CONTENT_DIR) / "levels" / "christmas";

class PackTest : public ::testing::Test {
protected:
    // Has to be declared before root, because members are initialised in order and root takes its
    // path from it.
    ScratchDir scratch{"packs"};
    fs::path root = scratch.path();
    void SetUp() override {
        fs::create_directories(root / "xdg" / "doubletake" / "packs");
        fs::create_directories(root / "data");
        ::setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    }
    // The variable belongs to the whole process and would otherwise still name this test's scratch
    // folder in later tests.
    void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }
    // A pack of `levels` generated levels with the given pack.json text.
    fs::path makePack(const fs::path& dir, const std::string& manifest, int levels) {
        fs::create_directories(dir);
        // Level folders are numbered from 1 without gaps; with levels 0 nothing is copied and the
        // pack holds only its pack.json.
        for (int n = 1; n <= levels; ++n) fs::copy(kLevels / std::to_string(n), dir / std::to_string(n), fs::copy_options::recursive);
        // The temporary stream closes at the end of the statement, so the manifest is fully
        // written before anyone reads the pack.
        std::ofstream(dir / "pack.json") << manifest;
        return dir;
    }
    RunResult play(const std::string& script, std::vector<std::string> extra = {}) {
        // The data folder is also in scratch, so stored stars and settings start empty. A test's
        // extra arguments, such as --pack, go in before the script option.
        std::vector<std::string> args{"--headless", "--data-dir", (root / "data").string(), "--scene", "MainMenu"};
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), {"--script", "-"});
        return runDoubletake(args, script);
    }
};

// Taps every difference of a level on the left picture, from its diffs.json.
std::string tapEveryDifference(const fs::path& level) {
    std::ifstream in(level / "diffs.json");
    const nlohmann::json diffs = nlohmann::json::parse(in);
    std::ostringstream s;
    // Each difference becomes a tap and a short wait, so an object at [1.5, -2] gives "tap-world
    // 1.5 -2" and "wait 0.2".
    for (const auto& o : diffs["objects"]) s << "tap-world " << o["position"][0] << " " << o["position"][1] << "\nwait 0.2\n";
    return s.str();
}

TEST_F(PackTest, PackFromThePacksFolderPlaysToThreeStarsUnderItsOwnKeys) {
    // Eight levels allow 8 * 3 = 24 stars, the total in the star texts, and fill two pages, so the
    // second NextSubChapter call wraps back to "Chapter 01". No --pack is passed: the pack must be
    // found through the packs folder.
    const fs::path pack = makePack(root / "xdg" / "doubletake" / "packs" / "trip", R"({"id": "myTrip", "title": "My Trip"})", 8);
    const std::string script =
        "wait 1\n"
        "call Canvas/Carousel/Content SetCurrentIndex 7\n"  // the first card after the seven chapters
        "wait 0.5\n"
        "expect-text Canvas/Carousel/Content/myTrip/Title My Trip\n"
        "expect-text Canvas/StarsBox/StarsText 0/24\n"
        "press Canvas/PlayButton\n"
        "frames 2\n"
        "expect-scene myTrip_MainMenu\n"
        "expect-text Canvas/LevelSelectMenu/StarsBox/StarsText 0/24\n"
        "expect-active Canvas/LevelSelectMenu/Pages/Page2/8 false\n"  // page 2 would show 7..12
        "press Canvas/TutorialMenu\n"
        "press Canvas/LevelSelectMenu/Pages/Page1/1\n"
        "frames 2\n"
        "expect-scene myTripLevel1\n"
        "wait 2\n"
        "press Canvas/CanvasTutorial/PlayButton\n" +
        tapEveryDifference(pack / "1") +
        "wait 2\n"
        "expect-text Canvas/CanvasComplete/CompleteText excellent\n"
        "expect-text Canvas/CanvasComplete/TotalStarsText 3/24\n"
        "expect-pref myTripLevelStars1 3\n"
        "expect-pref myTripTotalStars 3\n"
        "expect-pref christmasLevelStars1 absent\n"
        "expect-pref christmasTotalStars 0\n"
        "wait 3\n"
        "press Canvas/CanvasComplete/LevelSelectButton\n"
        "frames 2\n"
        "expect-scene myTrip_MainMenu\n"
        "expect-text Canvas/LevelSelectMenu/StarsBox/StarsText 3/24\n"
        "expect-active Canvas/LevelSelectMenu/Pages/Page1/2/LockedOverlay false\n"
        "expect-active Canvas/LevelSelectMenu/Pages/Page1/3/LockedOverlay true\n"
        "call Canvas/LevelSelectMenu NextSubChapter\n"
        "expect-active Canvas/LevelSelectMenu/NextButton false\n"  // eight levels: two pages
        "call Canvas/LevelSelectMenu NextSubChapter\n"
        "expect-text Canvas/LevelSelectMenu/PageTitle/Text Chapter 01\n";
    // The checks are the expect lines inside the script, so the exit status carries their result;
    // the output is shown only on failure.
    RunResult r = play(script);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
}

TEST_F(PackTest, BrokenPacksAreLeftOutWithOneLineNamingTheFileAndTheGameStarts) {
    const std::string good = R"({"id": "good", "title": "Good"})";
    struct Case {
        const char* folder;
        const char* manifest;
        int levels;
        // A plain function pointer, so the lambdas in the table can't capture anything and work
        // from the folder alone.
        void (*breakIt)(const fs::path& dir);
        const char* file;  // the file the log line names, inside the pack folder
        const char* says;
    };
    // For rows whose fault is already in the manifest or the level count.
    auto none = [](const fs::path&) {};
    const Case cases[] = {
        {"badJson", R"({"id": "x", )", 1, none, "pack.json", "not valid JSON"},
        {"unsafeId", R"({"id": "../x", "title": "T"})", 1, none, "pack.json", "\"id\""},
        {"builtInId", R"({"id": "christmas", "title": "T"})", 1, none, "pack.json", "built-in chapter"},
        {"noTitle", R"({"id": "noTitle"})", 1, none, "pack.json", "\"title\""},
        {"cardOutside", R"({"id": "cardOut", "title": "T", "card": "../../x.png"})", 1, none, "pack.json", "\"card\""},
        {"noLevels", R"({"id": "noLevels", "title": "T"})", 0, none, "1", "missing"},
        {"gap", R"({"id": "gap", "title": "T"})", 3, [](const fs::path& d) { fs::remove_all(d / "2"); }, "2",
         "missing level folder"},
        {"missingPicture", R"({"id": "missingPicture", "title": "T"})", 1,
         [](const fs::path& d) { fs::remove(d / "1" / "right.webp"); }, "1/right.webp", "missing picture"},
        {"noThumbnail", R"({"id": "noThumbnail", "title": "T"})", 1,
         [](const fs::path& d) { fs::remove(d / "1" / "thumb.webp"); }, "1/thumb.webp", "missing picture"},
        {"cutShort", R"({"id": "cutShort", "title": "T"})", 1,
         [](const fs::path& d) { fs::resize_file(d / "1" / "left.webp", fs::file_size(d / "1" / "left.webp") / 2); },
         "1/left.webp", "cut short"},
        {"fourteen", R"({"id": "fourteen", "title": "T"})", 1,
         [](const fs::path& d) {
             nlohmann::json j = nlohmann::json::parse(std::ifstream(d / "1" / "diffs.json"));
             // Dropping the last object leaves the 14 that the expected message counts.
             j["objects"].erase(j["objects"].size() - 1);
             // The stream that read the file was a temporary and is closed by now, so the same
             // path can be rewritten.
             std::ofstream(d / "1" / "diffs.json") << j.dump();
         },
         "1/diffs.json", "holds 14 difference objects"},
        {"smuggled", R"({"id": "smuggled", "title": "T"})", 1,
         [](const fs::path& d) {
             nlohmann::json j = nlohmann::json::parse(std::ifstream(d / "1" / "diffs.json"));
             // Index 3 is the fourth object, which the log names Diff04.
             j["objects"][3]["components"].push_back({{"type", "Button"}});
             std::ofstream(d / "1" / "diffs.json") << j.dump();
         },
         "1/diffs.json", "object Diff04: components must be"},
        {"twin", good.c_str(), 1, none, "pack.json", "already the id of"},
    };
    std::vector<std::string> args;
    // The sound pack comes first on the command line, so its id is taken by the time "twin" brings
    // the same one. It also shows that broken packs don't keep a good one out.
    makePack(root / "packs" / "good", good, 1);
    args.insert(args.end(), {"--pack", (root / "packs" / "good").string()});
    for (const Case& c : cases) {
        const fs::path dir = makePack(root / "packs" / c.folder, c.manifest, c.levels);
        // The damage is done to a finished copy, so each row's pack has just the fault under test.
        c.breakIt(dir);
        args.insert(args.end(), {"--pack", dir.string()});
    }
    RunResult r = play("wait 1\nexpect-scene MainMenu\nexpect-text Canvas/Carousel/Content/good/Title Good\n", args);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string line = "Pack left out: " + (root / "packs" / c.folder / c.file).string() + ": ";
        const std::size_t at = r.err.find(line);
        ASSERT_NE(at, std::string::npos) << r.err;
        // Cut at the line's end, so that the reason is looked for in this pack's line and can't be
        // matched by another pack's.
        const std::string rest = r.err.substr(at, r.err.find('\n', at) - at);
        EXPECT_NE(rest.find(c.says), std::string::npos) << rest;
        // Searching again from one character further on finds a repeat of the same line start, if
        // there is one.
        EXPECT_EQ(r.err.find(line, at + 1), std::string::npos) << "one line per pack";
    }
    EXPECT_NE(r.err.find("Pack \"Good\" (good, 1 levels)"), std::string::npos) << r.err;
}

// Packs made before thumbnails were WebP carry thumb.png: the reader takes them, and they
// answer where the scenes name thumb.webp (the level select's tiles, the card by default).
TEST_F(PackTest, OlderPacksWithPngThumbnailsServeWhereTheScenesNameWebp) {
    const fs::path older = makePack(root / "older", R"({"id": "older", "title": "Older"})", 2);
    for (const char* n : {"1", "2"}) {
        // Only the thumbnails change format; the level pictures stay WebP, which the left.webp row
        // below relies on.
        fs::remove(older / n / "thumb.webp");
        writePng((older / n / "thumb.png").string(), 32, 32, true, [](int, int) { return Rgba{200, 40, 40, 255}; });
    }
    const fs::path fresh = makePack(root / "fresh", R"({"id": "fresh", "title": "Fresh"})", 1);
    std::vector<app::PackFolder> packs;
    for (const fs::path& dir : {older, fresh}) {
        std::string problem;
        std::optional<app::PackFolder> pack = app::readPackFolder(dir.string(), problem);
        ASSERT_TRUE(pack) << problem;
        packs.push_back(*pack);
    }
    // Neither manifest names a card, so each pack falls back on the thumbnail of its level 1, in
    // the format found there.
    EXPECT_EQ(packs[0].card, (older / "1" / "thumb.png").string());
    EXPECT_EQ(packs[1].card, (fresh / "1" / "thumb.webp").string());

    dt::EngineConfig config;
    app::mountPacks(config, packs);
    // Brings the expected paths to the absolute, normalised form in which the alias answers, since
    // the comparison is between strings.
    auto file = [](const fs::path& p) { return fs::absolute(p).lexically_normal().string(); };
    struct Case {
        const char* asked;
        fs::path answer;
    };
    const Case cases[] = {
        {"levels/older/2/thumb.webp", older / "2" / "thumb.png"},
        {"levels/older/9/thumb.webp", older / "1" / "thumb.png"},  // past the last level: hidden tiles
        {"levels/older/2/left.webp", older / "2" / "left.webp"},
        {"levels/fresh/1/thumb.webp", fresh / "1" / "thumb.webp"},
    };
    for (const Case& c : cases) EXPECT_EQ(config.contentAlias(c.asked), file(c.answer)) << c.asked;
}

}  // namespace
