// The game in a real window under a virtual X server: it starts on the fixture scene,
// writes screenshots of the window's content, reacts to a real click and key press, and
// keeps its size and full screen for the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "child_process.h"
#include "virtual_display.h"
#include "test_pictures.h"

using namespace std::chrono_literals;

namespace {

const std::string kFixture = std::string(DT_TEST_FIXTURES) + "/window";

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Screenshot {
    SDL_Surface* s = nullptr;
    explicit Screenshot(const std::string& file) {
        if (SDL_Surface* raw = IMG_Load(file.c_str())) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Screenshot() {
        if (s) SDL_FreeSurface(s);
    }
    Rgba at(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255), 255};
    }
    bool near(int x, int y, Rgba want) const {
        const Rgba c = at(x, y);
        return std::abs(c.r - want.r) <= 6 && std::abs(c.g - want.g) <= 6 && std::abs(c.b - want.b) <= 6;
    }
};

// Colours of the fixture scene and where its parts land once the window is resized to
// 960x720 (4:3): the game screen is drawn at half scale, 90 pixels below the top.
const Rgba kBar{0, 0, 0, 255}, kBackground{48, 56, 72, 255}, kRed{224, 32, 32, 255}, kBlue{32, 64, 224, 255},
    kGrey{128, 128, 128, 255}, kMagenta{224, 32, 224, 255}, kGreen{32, 192, 64, 255};
constexpr int kWidth = 960, kHeight = 720;
constexpr int kPanelX = 240, kPanelY = 360, kStripX = 240, kStripY = 570, kButtonX = 720, kButtonY = 285;

class WindowSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        if (findProgram("Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
        ASSERT_FALSE(findProgram("xdotool").empty()) << "xdotool is not installed (scripts/setup.sh installs it)";
        display_ = std::make_unique<VirtualDisplay>(tmp_.file("xvfb.log"));
        ASSERT_FALSE(display_->display().empty()) << "Xvfb did not start: " << readFile(tmp_.file("xvfb.log"));
    }
    std::vector<std::string> env() const {
        // The leak checker of a sanitizer build would count the X and GL libraries' own
        // allocations as leaks of the game.
        return environmentWith({{"DISPLAY", display_->display()},
                                {"SDL_AUDIODRIVER", std::string("dummy")},
                                {"ASAN_OPTIONS", std::string("detect_leaks=0")},
                                {"WAYLAND_DISPLAY", std::nullopt}});
    }
    std::unique_ptr<ChildProcess> startGame(const std::string& shot, double exitAfter,
                                            const std::vector<std::string>& more = {}) {
        std::vector<std::string> argv{DT_DOUBLETAKE_BIN, "--content", kFixture, "--scene", "WindowSmoke",
                                      "--data-dir", tmp_.file("data"), "--screenshot", shot,
                                      "--exit-after", std::to_string(exitAfter)};
        argv.insert(argv.end(), more.begin(), more.end());
        return std::make_unique<ChildProcess>(argv, env(), tmp_.file("game.log"));
    }
    // The stored value of `key` in the run's data folder, as --dump-prefs prints it.
    std::string storedPref(const std::string& key) {
        const std::string out = tmp_.file("prefs.txt");
        std::filesystem::remove(out);
        ChildProcess dump({DT_DOUBLETAKE_BIN, "--dump-prefs", "--data-dir", tmp_.file("data")}, env(), out);
        if (dump.wait(30s) != 0) return "(--dump-prefs failed: " + readFile(out) + ")";
        std::istringstream lines(readFile(out));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
        return "(absent)";
    }
    int xdotool(const std::vector<std::string>& args) {
        std::vector<std::string> argv{"xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        ChildProcess p(argv, env(), tmp_.file("xdotool.log"));
        return p.wait(20s);
    }
    // Waits for the game's window to show, then resizes it to 4:3 and runs `then` on it
    // (xdotool commands taking the window as %1), all in one xdotool call.
    int resizeWindowThen(const std::vector<std::string>& then) {
        std::vector<std::string> args{"search", "--sync", "--onlyvisible", "--name", "^Double Take$",
                                      "windowsize", "--sync", "%1", std::to_string(kWidth), std::to_string(kHeight)};
        args.insert(args.end(), then.begin(), then.end());
        return xdotool(args);
    }
    std::string log() const { return readFile(tmp_.file("game.log")); }

    TempFolder tmp_;
    std::unique_ptr<VirtualDisplay> display_;
};

}  // namespace

TEST_F(WindowSmoke, ScreenshotShowsTheSceneLetterboxedInAResized4by3Window) {
    const std::string shot = tmp_.file("first.png");
    auto game = startGame(shot, 4);
    ASSERT_EQ(resizeWindowThen({}), 0) << readFile(tmp_.file("xdotool.log")) << log();
    ASSERT_EQ(game->wait(60s), 0) << log();
    const Screenshot s(shot);
    ASSERT_NE(s.s, nullptr) << "no screenshot: " << log();
    ASSERT_EQ(s.s->w, kWidth);
    ASSERT_EQ(s.s->h, kHeight);
    struct Spot {
        const char* what;
        int x, y;
        Rgba colour;
    } spots[] = {
        {"bar above", 480, 40, kBar},
        {"bar below", 480, 700, kBar},
        {"last row of the bar", 5, 89, kBar},
        {"first row of the game", 5, 91, kBackground},
        {"camera background", 480, 140, kBackground},
        {"panel", kPanelX, kPanelY, kRed},
        {"panel's corner", 92, 212, kRed},
        {"strip", kStripX, kStripY, kGrey},
        {"button's left end", kButtonX - 115, kButtonY, kGreen},
    };
    for (const Spot& p : spots)
        EXPECT_TRUE(s.near(p.x, p.y, p.colour))
            << p.what << " at " << p.x << "," << p.y << " is " << toString(s.at(p.x, p.y));
}

TEST_F(WindowSmoke, ClickAndEscapeShowOnTheNextScreenshot) {
    const std::string shot = tmp_.file("after.png");
    auto game = startGame(shot, 6);
    // The player clicks the button (through the letterbox of the resized window) and, a
    // moment later, presses Escape, which presses the scene's BackButton. (On a loaded
    // machine both could otherwise land in one frame, which this test is not about.)
    ASSERT_EQ(resizeWindowThen({"mousemove", "--window", "%1", "--sync", std::to_string(kButtonX),
                                std::to_string(kButtonY), "click", "1", "sleep", "0.5", "key", "Escape"}),
              0)
        << readFile(tmp_.file("xdotool.log")) << log();
    ASSERT_EQ(game->wait(60s), 0) << log();
    const Screenshot s(shot);
    ASSERT_NE(s.s, nullptr) << "no screenshot: " << log();
    EXPECT_TRUE(s.near(kPanelX, kPanelY, kBlue)) << "the click opened the cover: " << toString(s.at(kPanelX, kPanelY));
    EXPECT_TRUE(s.near(kStripX, kStripY, kMagenta))
        << "Escape pressed BackButton: " << toString(s.at(kStripX, kStripY));
    EXPECT_TRUE(s.near(480, 40, kBar));
}

TEST_F(WindowSmoke, SizeAndFullScreenComeBackAtTheNextStart) {
    auto sizeOf = [](const std::string& file) {
        const Screenshot s(file);
        return s.s ? std::to_string(s.s->w) + "x" + std::to_string(s.s->h) : "no screenshot";
    };
    const std::string screen = "1280x960";  // the virtual display's, which full screen fills
    auto sized = startGame(tmp_.file("sized.png"), 1, {"--window-size", "1000x640"});
    ASSERT_EQ(sized->wait(60s), 0) << log();
    EXPECT_EQ(storedPref("windowWidth") + "x" + storedPref("windowHeight"), "1000x640");

    // Started without a size, the window has the kept one; F11 then takes it to full screen.
    auto windowed = startGame(tmp_.file("full.png"), 4, {"--screenshot-at", "0.5", tmp_.file("kept.png")});
    ASSERT_EQ(xdotool({"search", "--sync", "--onlyvisible", "--name", "^Double Take$", "sleep", "1.5", "key",
                       "--window", "%1", "F11"}),
              0)
        << readFile(tmp_.file("xdotool.log")) << log();
    ASSERT_EQ(windowed->wait(60s), 0) << log();
    EXPECT_EQ(sizeOf(tmp_.file("kept.png")), "1000x640");
    EXPECT_EQ(sizeOf(tmp_.file("full.png")), screen);
    EXPECT_EQ(storedPref("windowFullscreen"), "1");
    EXPECT_EQ(storedPref("windowWidth"), "1000") << "the windowed size stays kept under full screen";

    auto full = startGame(tmp_.file("again.png"), 1);
    ASSERT_EQ(full->wait(60s), 0) << log();
    EXPECT_EQ(sizeOf(tmp_.file("again.png")), screen);

    // A size on the command line asks for a window, full screen kept or not.
    auto asked = startGame(tmp_.file("asked.png"), 1, {"--window-size", "800x600"});
    ASSERT_EQ(asked->wait(60s), 0) << log();
    EXPECT_EQ(sizeOf(tmp_.file("asked.png")), "800x600");
}

TEST_F(WindowSmoke, AScreenshotThatCannotBeWrittenFailsTheRun) {
    const std::string shot = tmp_.file("no/such/folder/shot.png");
    auto game = startGame(shot, 0.5);
    EXPECT_EQ(game->wait(60s), 1) << log();
    EXPECT_NE(log().find("cannot write screenshot " + shot), std::string::npos) << log();
}

TEST(WindowWithoutDisplay, SaysHowToRunHeadlessAndFails) {
    TempFolder tmp;
    ChildProcess game({DT_DOUBLETAKE_BIN, "--content", kFixture, "--scene", "WindowSmoke", "--data-dir",
                       tmp.file("data")},
                      environmentWith({{"DISPLAY", std::nullopt},
                                       {"WAYLAND_DISPLAY", std::nullopt},
                                       {"SDL_VIDEODRIVER", std::nullopt},
                                       {"ASAN_OPTIONS", std::string("detect_leaks=0")}}),
                      tmp.file("out.log"));
    EXPECT_NE(game.wait(60s), 0);
    const std::string out = readFile(tmp.file("out.log"));
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
    EXPECT_NE(out.find("xvfb-run"), std::string::npos) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << "one line: " << out;
}
