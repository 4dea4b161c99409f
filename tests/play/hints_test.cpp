// Hints: a free find in "ObjFirst" order, and the get-hint panel that pauses the level.
#include "game_fixture.h"

namespace play_test {
namespace {

using Hints = GameFixture;

constexpr const char* kHintButton = "Canvas/CanvasMain/HintButton";
constexpr const char* kHintCount = "Canvas/CanvasMain/HintButton/HintCounterHolder/HintCounterText";
constexpr const char* kGetHint = "Canvas/CanvasGetHint";
constexpr const char* kNoAds = "Canvas/CanvasGetHint/NoAdsTitle";

TEST_F(Hints, RevealInHierarchyOrderSkippingFoundOnes) {
    startLevel("horrorBasement", 4);
    const auto names = differenceNames();
    EXPECT_EQ(text(kHintCount), "5");
    tapDifference("ObjFirst/" + names[1]);
    takeSounds();

    press(kHintButton);
    press(kHintButton);

    for (std::size_t i = 0; i < 4; ++i) {
        const bool found = i <= 2;
        EXPECT_EQ(collider("ObjFirst/" + names[i]).enabled(), !found) << names[i];
        EXPECT_EQ(collider("ObjSecond/" + names[i]).enabled(), !found) << names[i];
    }
    EXPECT_EQ(text(kHintCount), "3");
    EXPECT_EQ(store().hintsAmount, 3);
    EXPECT_EQ(text("Canvas/CanvasMain/FoundedCounterHolder/CounterText"), "12/15");
    EXPECT_EQ(controller().timeLeft(), 180) << "a hint costs no time";
    auto sounds = takeSounds();
    EXPECT_EQ(count(sounds, kFound), 2);
    EXPECT_EQ(count(sounds, kMissed), 0);
    EXPECT_EQ(e().effects().vibrations, 0);
    // The hint marks the left object and its twin's place in the right picture.
    auto hits = markers(true);
    ASSERT_EQ(hits.size(), 6u);
    const dt::Vec3 p = object("ObjFirst/" + names[0]).worldPosition();
    EXPECT_TRUE(near(markerWorld(*hits[2]), p.xy()));
    EXPECT_TRUE(near(markerWorld(*hits[3]), {p.x + 9.6f, p.y}));
    EXPECT_FALSE(prefs().hasKey("hintsAmount")) << "spent hints wait for the store's next save";
}

TEST_F(Hints, WithNoHintsTheButtonOpensTheGetHintPanelAndPauses) {
    freshInstall();
    prefs().setInt("hintsAmount", 0);
    startLevel("magicKingdom", 1);
    waitSeconds(2.5);
    tapWorld({0, 2});  // a miss mark, whose animation runs in game time
    const float before = controller().timeLeft();

    press(kHintButton);
    EXPECT_TRUE(isOpen(kGetHint));
    EXPECT_FALSE(isOpen("Main Camera/HitCanvas"));
    EXPECT_EQ(e().timeScale(), 0);
    waitSeconds(5);
    EXPECT_EQ(controller().timeLeft(), before);
    EXPECT_EQ(markers(false).size(), 1u) << "game-time animations stand still too";
    tapDifference("ObjFirst/" + differenceNames()[0]);  // the panel swallows it
    for (const std::string& name : differenceNames()) EXPECT_TRUE(collider("ObjFirst/" + name).enabled());

    press("Canvas/CanvasGetHint/VideoButton");  // no ad network yet: nothing happens
    EXPECT_TRUE(isOpen(kGetHint));
    EXPECT_EQ(store().hintsAmount, 0);

    press("Canvas/CanvasGetHint/CloseButton");
    EXPECT_FALSE(isOpen(kGetHint));
    EXPECT_TRUE(isOpen("Main Camera/HitCanvas"));
    EXPECT_EQ(e().timeScale(), 1);
    runUntil([&] { return controller().timeLeft() < before; });
    waitSeconds(1);
    EXPECT_TRUE(markers(false).empty());
}

// A hint on the last difference completes the level like a tap; on a completed level the
// button does nothing and keeps the hint.
TEST_F(Hints, LastDifferenceAndCompletedLevel) {
    startLevel("magicKingdom", 1);
    findAllButLast();
    press(kHintButton);
    EXPECT_TRUE(controller().levelCompleted());
    EXPECT_EQ(store().hintsAmount, 4);

    press(kHintButton);
    EXPECT_EQ(store().hintsAmount, 4);
    EXPECT_EQ(text(kHintCount), "4");

    runUntil([&] { return isOpen("Canvas/CanvasComplete"); });
    EXPECT_EQ(controller().starsAchieved(), 3);
}

// The no-ads title flashes for one real second while the game stands at time scale 0; each
// start hides it one second after its own start.
TEST_F(Hints, NoAdsTitleShowsForOneRealSecond) {
    freshInstall();
    prefs().setInt("hintsAmount", 0);
    startLevel("magicKingdom", 1);
    press(kHintButton);
    ASSERT_EQ(e().timeScale(), 0);

    controller().startRoutine("NoAdsTitle");
    EXPECT_TRUE(object(kNoAds).activeSelf());
    waitSeconds(0.5);
    controller().startRoutine("NoAdsTitle");
    waitSeconds(0.45);
    EXPECT_TRUE(object(kNoAds).activeSelf());
    waitSeconds(0.1);
    EXPECT_FALSE(object(kNoAds).activeSelf()) << "the first start hides it after its own second";
    EXPECT_TRUE(isOpen(kGetHint));
}

}  // namespace
}  // namespace play_test
