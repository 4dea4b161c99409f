// The classic tap verdict: finds counted once through the digit counter, misses inside the
// playing area costing 20 s with a marker and a vibration, nothing outside it, and the hit
// markers on both pictures.
#include <gmock/gmock.h>

#include "classic_fixture.h"

namespace classic_test {
namespace {

class ClassicTaps : public ClassicFixture {
protected:
    // Moves a difference pair so that its left object sits at `left` (its twin one picture
    // offset to the right), and checks that the point hits that object alone.
    void placePair(const std::string& name, dt::Vec2 left) {
        object("ObjFirst/" + name).setWorldPosition(dt::Vec3(left.x, left.y, 0));
        object("ObjSecond/" + name).setWorldPosition(dt::Vec3(left.x + 9.6f, left.y, 0));
    }
    dt::SceneObject* colliderAt(dt::Vec2 world) {
        dt::BoxCollider2D* c = dt::overlapPoint(e(), world);
        return c ? &c->object() : nullptr;
    }
    std::vector<float> hitMarkerXs() {
        std::vector<float> xs;
        for (dt::SceneObject* m : hitMarkers()) xs.push_back(markerWorld(*m).x);
        return xs;
    }
};

MATCHER_P(NearX, x, "") { return std::fabs(arg - x) < 0.02f; }

// The marker on the other picture sits one picture offset away, on the other side of 0; an
// object at exactly 0 counts as the left picture.
TEST_F(ClassicTaps, HitMarkersOnBothPictures) {
    struct Case { const char* tapped; dt::Vec2 leftPlace; dt::Vec2 tap; float first, second; };
    const Case cases[] = {
        {"right picture", {-5.6f, 1}, {4.0f, 1}, 4.0f, -5.6f},
        {"left picture", {-5.6f, 1}, {-5.6f, 1}, -5.6f, 4.0f},
        {"left picture at x = 0", {0, 1}, {0, 1}, 0, 9.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        freshInstall();
        startClassic(8);
        const std::string name = differenceNames().front();
        placePair(name, c.leftPlace);
        dt::SceneObject* target = colliderAt(c.tap);
        ASSERT_TRUE(target && target->name() == name);

        tapWorld(c.tap);
        EXPECT_THAT(hitMarkerXs(), testing::ElementsAre(NearX(c.first), NearX(c.second)));
        EXPECT_EQ(manager().differencesLeft(), 14);
    }
}

// A pair is found once, by either half: the counter and its digit picture go down by one,
// and a tap on either half afterwards is a miss inside the playing area.
TEST_F(ClassicTaps, AFoundPairCountsOnceAndIsThenAMiss) {
    startClassic(4);
    EXPECT_EQ(sprite("Canvas/Hud/CounterHolder/Digits"), picture("count_15"));
    const std::string name = differenceNames()[2];
    tapDifference("ObjFirst/" + name);
    EXPECT_EQ(manager().differencesLeft(), 14);
    EXPECT_EQ(sprite("Canvas/Hud/CounterHolder/Digits"), picture("count_14"));
    const int timeAfterFind = manager().timeLeft();

    const dt::Vec2 twin = collider("ObjSecond/" + name).worldBox().center();
    tapWorld(twin);
    EXPECT_EQ(manager().differencesLeft(), 14) << "the twin of a found difference counts nothing";
    EXPECT_EQ(manager().timeLeft(), timeAfterFind - 20);
    ASSERT_EQ(missMarkers().size(), 1u);
    EXPECT_TRUE(play_test::near(missMarkers()[0]->worldPosition().xy(), twin));
    EXPECT_EQ(e().effects().vibrations, 1);
}

// All fifteen found in a row end the level; later counting (a stray SetScore) changes
// nothing and the panel opens once.
TEST_F(ClassicTaps, TheLastFindEndsTheLevelOnce) {
    startClassic(6);
    for (const std::string& name : differenceNames()) tapDifference("ObjSecond/" + name);
    EXPECT_EQ(manager().differencesLeft(), 0);
    EXPECT_EQ(sprite("Canvas/Hud/CounterHolder/Digits"), picture("count_00"));
    EXPECT_TRUE(manager().gameFinished());
    e().find("GameManager")->getComponent<game::GameManager>()->callOperation("SetScore");
    EXPECT_EQ(manager().differencesLeft(), 0);

    runUntilGameOver();
    EXPECT_EQ(manager().result(), 3);
    waitSeconds(5);
    EXPECT_FLOAT_EQ(object(kCrown).localRotation(), 0);
    EXPECT_EQ(litStars(), 3);
}

// Only taps inside the playing area (x -9.5..9.5, y -4.13..5.3) that hit nothing cost time.
TEST_F(ClassicTaps, MissesCountOnlyInsideThePlayingArea) {
    struct Case { const char* where; dt::Vec2 world; bool penalised; };
    const Case cases[] = {
        {"between the pictures", {0, 2}, true},
        {"near the left edge", {-9.45f, -4.05f}, true},
        {"near the top right", {9.45f, 5.25f}, true},
        {"the right edge of the view", {9.6f, 0}, false},
        {"above the pictures", {0, 5.36f}, false},
        {"on the HUD strip", {0, -4.2f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        freshInstall();
        startClassic(9);
        ASSERT_EQ(colliderAt(c.world), nullptr);
        const int before = manager().timeLeft();
        tapWorld(c.world);
        EXPECT_EQ(manager().timeLeft(), c.penalised ? before - 20 : before);
        EXPECT_EQ(missMarkers().size(), c.penalised ? 1u : 0u);
        EXPECT_EQ(e().effects().vibrations, c.penalised ? 1 : 0);
        EXPECT_TRUE(hitMarkers().empty());
    }
}

// A miss that takes the time to zero ends the level at once; the failure panel follows a
// second later.
TEST_F(ClassicTaps, AMissWithFifteenSecondsLeftEndsTheLevel) {
    startClassic(10);
    runUntilClassicTimeLeft(15);
    tapWorld({0, 2});
    EXPECT_EQ(manager().timeLeft(), 0);
    EXPECT_TRUE(manager().gameFinished());
    waitSeconds(0.9);
    EXPECT_FALSE(object(kPanel).activeSelf());
    waitSeconds(0.2);
    EXPECT_TRUE(object(kPanel).activeSelf());
    EXPECT_EQ(manager().result(), 0);
    EXPECT_TRUE(shown(kButtons));
    EXPECT_EQ(prefs().getInt("LevelScore10", -1), 0);

    tapWorld({0, 2});
    EXPECT_EQ(e().effects().vibrations, 1) << "taps after the end are not judged";
}

}  // namespace
}  // namespace classic_test
