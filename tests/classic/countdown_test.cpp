// The classic countdown in whole seconds, the bar's colours, the stars it judges, the
// game-over panel and the result stored under "LevelScore" + the scene name.
#include "classic_fixture.h"
#include "play/level_feedback.h"

namespace classic_test {
namespace {

using ClassicCountdown = ClassicFixture;

const dt::Color kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1}, kRed{1, 0, 0, 1};
constexpr const char* kTimeText = "Canvas/Hud/FillBarHolder/TimeText";

// The last find at a border of whole seconds left: the stars, the bar as it stood, the
// panel a second later, the title, Next, the crown and when the buttons appear.
TEST_F(ClassicCountdown, StarBordersInWholeSeconds) {
    struct Case { int secondsLeft; int stars; dt::Color bar; float buttonsAfter; };
    const Case cases[] = {
        {110, 3, kGreen, 3.5f}, {109, 3, kYellow, 3.5f}, {108, 2, kYellow, 2.5f}, {55, 2, kYellow, 2.5f},
        {54, 1, kRed, 1.5f},    {1, 1, kRed, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        freshInstall();
        startClassic(5);
        findAllButLast();
        runUntilClassicTimeLeft(c.secondsLeft);
        EXPECT_EQ(barColor(), c.bar);
        EXPECT_EQ(text(kTimeText), game::LevelFeedback::clockText(static_cast<float>(c.secondsLeft)));
        tapDifference(lastDifference());
        EXPECT_TRUE(manager().gameFinished());
        EXPECT_FALSE(object(kPanel).activeSelf()) << "the panel waits a second";

        waitSeconds(1);
        ASSERT_TRUE(object(kPanel).activeSelf());
        EXPECT_EQ(manager().timeLeft(), c.secondsLeft) << "the stars use the time shown at the find";
        EXPECT_EQ(manager().result(), c.stars);
        EXPECT_EQ(litStars(), c.stars);
        EXPECT_EQ(text(kTitle), c.stars == 3 ? "PERFECT!" : "GAME OVER");
        EXPECT_EQ(sprite(kRibbon), c.stars == 3 ? "ui/title_ribbon_gold.webp" : "ui/title_ribbon.webp");
        EXPECT_EQ(object(kNext).activeSelf(), c.stars == 3);
        EXPECT_EQ(object(kCrown).localRotation(), 0);
        EXPECT_FALSE(shown("HitCanvas"));
        EXPECT_EQ(prefs().getInt("LevelScore5", -1), c.stars);
        EXPECT_EQ(prefs().hasKey("LevelScore6"), c.stars == 3) << "only three stars open level 6";

        waitSeconds(c.buttonsAfter - 0.1);
        EXPECT_FALSE(shown(kButtons));
        waitSeconds(0.2);
        EXPECT_TRUE(shown(kButtons));
    }
}

// The last level opens nothing: three stars show no Next and store no level 25.
TEST_F(ClassicCountdown, TheLastLevelHasNoNext) {
    startClassic(24);
    findAllButLast();
    tapDifference(lastDifference());
    waitSeconds(1);
    ASSERT_TRUE(object(kPanel).activeSelf());
    EXPECT_EQ(manager().result(), 3);
    EXPECT_FALSE(object(kNext).activeSelf());
    EXPECT_EQ(prefs().getInt("LevelScore24", -1), 3);
    EXPECT_FALSE(prefs().hasKey("LevelScore25"));
}

// The panel's title is a text of the player's language, and follows a switch made while the
// panel shows.
TEST_F(ClassicCountdown, TheTitleIsInThePlayersLanguage) {
    startClassic(2);
    ASSERT_TRUE(e().setLanguage("de"));
    findAllButLast();
    tapDifference(lastDifference());
    runUntilGameOver();
    EXPECT_EQ(text(kTitle), "PERFEKT!");
    ASSERT_TRUE(e().setLanguage("pt-BR"));
    EXPECT_EQ(text(kTitle), "PERFEITO!");
}

// With no time left the level is lost whatever was found: no star, the crown upside down,
// the buttons at once and no Next.
TEST_F(ClassicCountdown, TimeRunningOutIsAFailure) {
    freshInstall();
    startClassic(3);
    findAllButLast();
    runUntilClassicTimeLeft(1);
    EXPECT_FALSE(manager().gameFinished());
    runUntilClassicTimeLeft(0);
    EXPECT_TRUE(manager().gameFinished());
    EXPECT_EQ(text(kTimeText), "0:00");
    tapDifference(lastDifference());
    EXPECT_EQ(manager().differencesLeft(), 1) << "a find after the end is not counted";

    runUntilGameOver();
    EXPECT_EQ(manager().result(), 0);
    EXPECT_EQ(litStars(), 0);
    EXPECT_EQ(text(kTitle), "GAME OVER");
    EXPECT_EQ(sprite(kRibbon), "ui/title_ribbon.webp");
    EXPECT_FLOAT_EQ(object(kCrown).localRotation(), 180);
    EXPECT_TRUE(shown(kButtons));
    EXPECT_FALSE(object(kNext).activeSelf());
    EXPECT_EQ(prefs().getInt("LevelScore3", -1), 0);
    EXPECT_FALSE(prefs().hasKey("LevelScore4"));
}

// Game time stops at time scale 0: the countdown stands still under the pause menu, and
// taps are not judged there.
TEST_F(ClassicCountdown, PauseStopsTheCountdownAndTheTaps) {
    startClassic(2);
    runUntilClassicTimeLeft(170);
    press("Canvas/Hud/PauseButton");
    EXPECT_TRUE(shown(kPause));
    EXPECT_EQ(e().timeScale(), 0);
    EXPECT_EQ(panel("HitCanvas").alpha, 0);

    waitSeconds(5);
    tapWorld({0, 2});
    tapDifference(lastDifference());
    EXPECT_EQ(manager().timeLeft(), 170);
    EXPECT_EQ(manager().differencesLeft(), 15);
    EXPECT_EQ(e().effects().vibrations, 0);

    press("Canvas/PauseMenu/Window/BackButton");
    EXPECT_FALSE(shown(kPause));
    EXPECT_EQ(e().timeScale(), 1);
    EXPECT_EQ(panel("HitCanvas").alpha, 1);
    runUntilClassicTimeLeft(169);
}

}  // namespace
}  // namespace classic_test
