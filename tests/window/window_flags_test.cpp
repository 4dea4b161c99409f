/*
 * Feeds argument lists to the window option reader and checks the filled-in options or the error
 * text. The reader handles one option at a time and returns how many arguments it used, with 0 for
 * an option that is not its own.
 */
#include <gtest/gtest.h>

#include "platform/sdl/window_flags.h"

using dt::WindowOptions;

namespace {
// Parses a whole list into one set of options, so repeated options can add up.
WindowOptions read(std::vector<std::string> args) {
    WindowOptions o;
    for (size_t i = 0; i < args.size();) {
        const int used = dt::readWindowFlag(args, i, o);
        // Zero would leave `i` unchanged and the loop would never end.
        if (used == 0) throw std::logic_error("not a window option: " + args[i]);
        // "--exit-after=2.5" moves on by 1, "--screenshot-at 0.5 b.png" by 3.
        i += used;
    }
    return o;
}
}  // namespace

TEST(WindowFlags, ReadEveryOptionInBothSpellings) {
    const WindowOptions o = read({"--screenshot", "a.png", "--exit-after=2.5", "--screenshot-at", "0.5", "b.png",
                                  "--screenshot-at=1", "c.png", "--fullscreen", "--window-size=960x720",
                                  "--software-renderer"});
    EXPECT_EQ(o.screenshotPath, "a.png");
    EXPECT_DOUBLE_EQ(o.exitAfterSeconds, 2.5);
    ASSERT_EQ(o.screenshotsAt.size(), 2u);
    EXPECT_EQ(o.screenshotsAt[0], (std::pair<double, std::string>{0.5, "b.png"}));
    EXPECT_EQ(o.screenshotsAt[1], (std::pair<double, std::string>{1.0, "c.png"}));
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.softwareRenderer);
    EXPECT_EQ(o.width, 960);
    EXPECT_EQ(o.height, 720);

    WindowOptions untouched;
    EXPECT_EQ(dt::readWindowFlag({"--scene", "X"}, 0, untouched), 0);
}

TEST(WindowFlags, BadValuesNameTheOption) {
    // `mentions` needs to be only part of the message. Well-formed values can fail too, such as a
    // size of 10x10.
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--exit-after"}, "--exit-after needs a value"},
        {{"--exit-after", "soon"}, "--exit-after needs a number"},
        {{"--exit-after", "-1"}, "--exit-after needs a number"},
        {{"--exit-after=nan"}, "--exit-after needs a number"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot-at", "1"}, "--screenshot-at needs a value"},
        {{"--window-size", "big"}, "--window-size needs WIDTHxHEIGHT"},
        {{"--window-size", "10x10"}, "--window-size needs WIDTHxHEIGHT"},
        {{"--fullscreen=yes"}, "--fullscreen takes no value"},
    };
    for (const Case& c : cases) {
        WindowOptions o;
        try {
            dt::readWindowFlag(c.args, 0, o);
            // Reached only if nothing was thrown. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}
