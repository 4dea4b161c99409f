// The classic sound switch: the stored "Mute" flag with the listener volume, from the
// classic menu and from a classic level, across a restart of the app.
#include "classic_fixture.h"

namespace classic_test {
namespace {

using ClassicSound = ClassicFixture;

const std::string kOn = "ui/toggle_sound_on.webp";
const std::string kOff = "ui/toggle_sound_off.webp";

TEST_F(ClassicSound, MenuToggleRoundTripAcrossARestart) {
    freshInstall();
    start("ClassicMenu");
    EXPECT_EQ(e().listenerVolume(), 1);
    EXPECT_EQ(sprite(kMenuSound), kOn);
    press(kMenuSound);
    EXPECT_EQ(e().listenerVolume(), 0);
    EXPECT_EQ(sprite(kMenuSound), kOff);
    EXPECT_EQ(prefs().getInt("Mute", -1), 1);

    boot();  // the app starts again on the same store; the volume is not stored
    EXPECT_EQ(e().listenerVolume(), 1);
    start("ClassicMenu");
    EXPECT_EQ(e().listenerVolume(), 0) << "the menu silences a muted game when it is created";
    EXPECT_EQ(sprite(kMenuSound), kOff);
    press(kMenuSound);
    EXPECT_EQ(e().listenerVolume(), 1);
    EXPECT_EQ(sprite(kMenuSound), kOn);
    EXPECT_EQ(prefs().getInt("Mute", -1), 0);
    press(kMenuSound);
    EXPECT_EQ(prefs().getInt("Mute", -1), 1);
}

// A level shows the stored state on its toggle without touching the volume, which stays as
// the menu left it; its toggle works like the menu's.
TEST_F(ClassicSound, LevelToggleFollowsTheStoredFlag) {
    boot();
    prefs().setInt("Mute", 1);
    startClassic(1);
    EXPECT_EQ(sprite(kLevelSound), kOff);
    EXPECT_EQ(e().listenerVolume(), 1) << "a level leaves the volume alone";
    press(kLevelSound);
    EXPECT_EQ(e().listenerVolume(), 1);
    EXPECT_EQ(prefs().getInt("Mute", -1), 0);
    EXPECT_EQ(sprite(kLevelSound), kOn);
    press(kLevelSound);
    EXPECT_EQ(e().listenerVolume(), 0);
    EXPECT_EQ(prefs().getInt("Mute", -1), 1);
    EXPECT_EQ(sprite(kLevelSound), kOff);
    EXPECT_EQ(manager().timeLeft(), 180) << "the HUD's buttons are no misses";
    EXPECT_EQ(e().effects().vibrations, 0);
}

// The volume the classic menu set lasts into its levels; leaving the classic mode for the
// chapter picker gives the main game its full volume back.
TEST_F(ClassicSound, MutedClassicModeDoesNotSilenceTheMainGame) {
    boot();
    prefs().setInt("Mute", 1);
    start("ClassicMenu");
    press("Canvas/PlayButton");
    frames(1);
    EXPECT_EQ(e().activeSceneName(), "LevelSelect1");
    EXPECT_EQ(e().listenerVolume(), 0);
    press("Canvas/Corner/BackButton");
    frames(1);
    EXPECT_EQ(e().activeSceneName(), "ClassicMenu");
    press("Canvas/Corner/BackButton");
    EXPECT_EQ(e().listenerVolume(), 1);
    EXPECT_EQ(prefs().getInt("Mute", -1), 1) << "the classic switch itself stays off";
    frames(1);
    EXPECT_EQ(e().activeSceneName(), "MainMenu");
}

}  // namespace
}  // namespace classic_test
