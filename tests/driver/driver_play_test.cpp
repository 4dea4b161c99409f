// Scripts playing the room through the real input path, on simulated time.
#include <fstream>

#include "driver_fixture.h"

using namespace driver_test;

namespace {

TEST_F(DriverTest, PressAndTapsReachWhatAFingerWould) {
    DriverRun r = run(
        "press Canvas/Add\n"
        "press Canvas/Add\n"
        "expect-text Canvas/Count 2\n"
        "expect-sound Canvas/Add\n"
        "expect-text Canvas/Result ui\n"        // the press landed on the UI
        "tap-world -3.1 2.9\n"                  // inside Box: x -5..-3, y 1..3 (scaled 2x1)
        "expect-text Canvas/Result hit Box\n"
        "tap-world -2.9 2.9\n"
        "expect-text Canvas/Result miss\n"
        "tap-world 4 -2\n"                      // the collider there is disabled
        "expect-text Canvas/Result miss\n"
        "tap 960 840\n"                         // the Add button's centre on screen
        "expect-text Canvas/Result ui\n"
        "expect-text Canvas/Count 3\n"
        "call Tally Save\n"
        "expect-pref tally 3\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

// A tap is a press this frame and a release the next, with the first finger as the primary
// pointer.
TEST_F(DriverTest, TapPressesThenReleases) {
    run("tap 100 200\n");
    const dt::InputState& in = engine->input();
    EXPECT_EQ(engine->clock().frameCount, 2);
    EXPECT_FALSE(in.primaryHeld);
    EXPECT_EQ(in.primaryPosition, dt::Vec2(100, 200));
    EXPECT_EQ(in.primaryFingerId, 0);
}

TEST_F(DriverTest, TimeCommandsRunSixtyFramesASecond) {
    struct Case {
        const char* script;
        long long frames;
        double realTime, gameTime;
    };
    const Case cases[] = {
        {"wait 0.5\n", 30, 0.5, 0.5},
        {"wait 0.01\n", 1, 1.0 / 60, 1.0 / 60},  // at least the time asked for
        {"wait 0\nframes 0\n", 0, 0, 0},
        {"frames 7\nwait 1\n", 67, 67.0 / 60, 67.0 / 60},
        {"pause-app\nwait 1\nresume-app\nwait 0.5\n", 90, 1.5, 0.5},  // game time stops in the background
        {"quit-app\nwait 1\n", 0, 0, 0},                            // no frames after quitting
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TearDown();
        SetUp();
        DriverRun r = run(c.script);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(engine->clock().frameCount, c.frames);
        EXPECT_NEAR(engine->clock().realTime, c.realTime, 1e-9);
        EXPECT_NEAR(engine->clock().gameTime, c.gameTime, 1e-9);
    }
}

TEST_F(DriverTest, QuitRunsTheAppsQuitAndTheStoreCanStillBeRead) {
    DriverRun r = run("call Tally AddMany 4\nquit-app\nexpect-pref savedAtQuit 4\ndump-prefs\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "savedAtQuit=4\n");
}

TEST_F(DriverTest, DumpsListTreeCollidersAndStore) {
    DriverRun r = run("call Tally AddMany 2\ncall Tally Save\ndump-tree Canvas\ndump-colliders\ndump-prefs\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "Canvas true 0 0 Canvas\n"
              "Canvas/Count true 0 400 Text\n"
              "Canvas/Result true 0 300 Text\n"
              "Canvas/Add true 0 -300 Image AudioSource Button\n"
              "Canvas/Hidden false 0 0\n"
              "Box -4 2 2 2 true\n"
              "Off 4 -2 1 1 false\n"
              "tally=2\n");
}

TEST_F(DriverTest, ScreenshotWritesAPngOrFails) {
    const std::string shot = dataDir + "/shot.png";
    DriverRun ok = run("screenshot " + shot + "\n");
    EXPECT_EQ(ok.status, 0) << ok.err;
    std::ifstream png(shot, std::ios::binary);
    char signature[8] = {};
    png.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature, 8), "\x89PNG\r\n\x1a\n");

    const std::string nowhere = dataDir + "/missing/shot.png";
    DriverRun bad = run("screenshot " + nowhere + "\n");
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.starts_with("line 1: screenshot " + nowhere + ": expected a screenshot written to " + nowhere +
                                    ", found "))
        << bad.err;
}

}  // namespace
