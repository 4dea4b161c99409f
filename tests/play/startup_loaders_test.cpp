// The two small loaders of the start-up path: "StartMenu" opens the current chapter's menu
// 1.2 s after it starts, reading the chapter when the wait is over; the splash scene asks
// for the chapter picker after 3 s.
#include "game_fixture.h"

namespace play_test {
namespace {

using StartupLoaders = GameFixture;

TEST_F(StartupLoaders, StartMenuOpensTheChapterHeldWhenTheWaitEnds) {
    start("StartMenu");
    store().currentChapterName = "casinoClash";
    waitSeconds(1.0);
    store().currentChapterName = "spookyHelloween";
    EXPECT_EQ(e().activeSceneName(), "StartMenu");
    runUntil([&] { return e().activeSceneName() != "StartMenu"; }, 30);
    EXPECT_EQ(e().activeSceneName(), "spookyHelloween_MainMenu");
    EXPECT_NEAR(e().clock().gameTime, 1.2 + 1.0 / 60, 2.0 / 60);
}

TEST_F(StartupLoaders, SplashAsksForThePickerAfterThreeSeconds) {
    start("Splash");
    auto askedForPicker = [&] {
        return e().activeSceneName() == "MainMenu" || e().log().contains("\"MainMenu\"");
    };
    waitSeconds(2.9);
    EXPECT_FALSE(askedForPicker());
    waitSeconds(0.2);
    EXPECT_TRUE(askedForPicker());
}

}  // namespace
}  // namespace play_test
