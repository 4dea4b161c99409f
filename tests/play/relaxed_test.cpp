// Relaxed mode: the clock stands still and a miss costs nothing; the finished round is kept
// apart from the timed stars, never changing them nor opening the next level.
#include "game_fixture.h"
#include "platform/animation.h"
#include "progress/player_options.h"

namespace play_test {
namespace {

using Relaxed = GameFixture;

constexpr const char* kComplete = "Canvas/CanvasComplete";
constexpr const char* kCover = "Canvas/CanvasComplete/ZeroStarCover";
constexpr const char* kNote = "Canvas/CanvasComplete/TotalStarsLabel";
constexpr const char* kClick = "AudioManager/ButtonClick";

bool playing(dt::SceneObject& o, const char* state) {
    auto* a = o.getComponent<dt::Animator>();
    return a && a->isPlaying() && a->currentState() == state;
}

TEST_F(Relaxed, NoClockNoPenaltyAndTheStarsStayAsTheyWere) {
    struct Case {
        const char* what;
        int storedStars;  // the level's timed best before the round (-1: none)
    };
    for (const Case c : {Case{"never won timed", -1}, Case{"won timed once", 2}}) {
        SCOPED_TRACE(c.what);
        freshInstall();
        prefs().setInt(game::kRelaxedKey, 1);
        if (c.storedStars >= 0) {
            prefs().setInt("circusConquestLevelStars4", c.storedStars);
            prefs().setInt("circusConquestTotalStars", c.storedStars);
        }
        startLevel("circusConquest", 4);
        ASSERT_TRUE(controller().relaxed());
        EXPECT_TRUE(object("Canvas/CanvasMain/FillBarHolder/RelaxedLabel").activeSelf());
        tapWorld({0, 2});  // a miss
        EXPECT_EQ(markers(false).size(), 1u) << "the miss is still marked";
        EXPECT_EQ(count(takeSounds(), kMissed), 1);
        waitSeconds(200);  // longer than the countdown would have run
        EXPECT_EQ(controller().timeLeft(), 180);
        EXPECT_FALSE(isOpen(kComplete));

        findAllButLast();
        tapDifference(lastDifference());
        runUntil([&] { return isOpen(kComplete); });
        EXPECT_EQ(controller().starsAchieved(), 0);
        EXPECT_EQ(text("Canvas/CanvasComplete/CompleteText"), "all found!");
        EXPECT_EQ(prefs().getInt("circusConquestLevelRelaxed4", 0), 1);
        EXPECT_EQ(prefs().getInt("circusConquestLevelStars4", -1), c.storedStars);
        EXPECT_EQ(prefs().getInt("circusConquestTotalStars", -1), c.storedStars);
        EXPECT_FALSE(prefs().hasKey("circusConquestLevelStars5"));
        // Next stays covered unless the timed stars already opened the next level, and the
        // note under the total says what opens it; a press on the lock points at the note.
        const bool locked = c.storedStars <= 0;
        EXPECT_EQ(object(kCover).activeSelf(), locked);
        EXPECT_EQ(text(kNote), locked ? "play it with the clock to open the next level"
                                      : "relaxed rounds keep your stars as they are");
        if (!locked) continue;
        runUntil([&] { return panel(kComplete).interactable; });
        press(kCover);
        EXPECT_TRUE(playing(object(kCover), "Wiggle"));
        EXPECT_TRUE(playing(object(kNote), "Bump"));
        EXPECT_EQ(count(takeSounds(), kClick), 1);
        EXPECT_TRUE(isOpen(kComplete)) << "the lock keeps the player on the panel";
    }
}

// The switch off again: the next level started is timed as before.
TEST_F(Relaxed, OffMeansTheCountdownRunsAgain) {
    freshInstall();
    prefs().setInt(game::kRelaxedKey, 0);
    startLevel("magicKingdom", 2);
    EXPECT_FALSE(controller().relaxed());
    EXPECT_FALSE(object("Canvas/CanvasMain/FillBarHolder/RelaxedLabel").activeSelf());
    tapWorld({0, 2});
    waitSeconds(2);
    EXPECT_LT(controller().timeLeft(), 180 - 15);
}

}  // namespace
}  // namespace play_test
