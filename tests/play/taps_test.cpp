// Taps in a level: a find marks the pair on both pictures, a miss costs time and leaves a
// short-lived mark, and taps over UI or after completion change nothing.
#include <map>

#include "game_fixture.h"
#include "platform/draw_list.h"
#include "play/ring_fit.h"

namespace play_test {
namespace {

using Taps = GameFixture;
using game::GameController;

TEST_F(Taps, FindOnEitherPictureMarksThePairOnBoth) {
    for (const char* side : {"ObjFirst", "ObjSecond"}) {
        SCOPED_TRACE(side);
        freshInstall();
        startLevel("magicKingdom", 1);
        takeSounds();
        const std::string name = differenceNames()[2];
        const dt::Vec3 tapped = object(std::string(side) + "/" + name).worldPosition();
        const float twinX = tapped.x > 0 ? tapped.x - 9.6f : tapped.x + 9.6f;

        tapDifference(std::string(side) + "/" + name);

        EXPECT_FALSE(collider("ObjFirst/" + name).enabled());
        EXPECT_FALSE(collider("ObjSecond/" + name).enabled());
        EXPECT_EQ(text("Canvas/CanvasMain/FoundedCounterHolder/CounterText"), "14/15");
        EXPECT_EQ(controller().objectsLeft(), 14);
        EXPECT_EQ(controller().timeLeft(), 180);
        auto sounds = takeSounds();
        EXPECT_EQ(count(sounds, kFound), 1);
        EXPECT_EQ(count(sounds, kMissed), 0);
        auto hits = markers(true);
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_TRUE(near(markerWorld(*hits[0]), tapped.xy())) << markerWorld(*hits[0]).x;
        EXPECT_TRUE(near(markerWorld(*hits[1]), {twinX, tapped.y})) << markerWorld(*hits[1]).x;
        EXPECT_TRUE(markers(false).empty());
    }
}

// A tap on a found difference is a miss like any other: 15 s, a miss mark that removes
// itself, the miss sound, and a vibration only with the switch on.
TEST_F(Taps, TapOnFoundDifferenceIsAMiss) {
    struct Case { bool vibration; int vibrations; };
    for (Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.vibration);
        freshInstall();
        prefs().setInt("isVibrationOn", c.vibration ? 1 : 0);
        startLevel("magicKingdom", 1);
        const std::string first = "ObjFirst/" + differenceNames()[0];
        tapDifference(first);
        takeSounds();
        const dt::Vec2 at = collider(first).worldBox().center();

        tapWorld(at);

        EXPECT_EQ(controller().timeLeft(), GameController::kGameDuration - GameController::kMissPenalty);
        EXPECT_EQ(controller().objectsLeft(), 14);
        EXPECT_EQ(e().effects().vibrations, c.vibrations);
        auto sounds = takeSounds();
        EXPECT_EQ(count(sounds, kMissed), 1);
        EXPECT_EQ(count(sounds, kFound), 0);
        auto misses = markers(false);
        ASSERT_EQ(misses.size(), 1u);
        EXPECT_TRUE(near(markerWorld(*misses[0]), at));
        EXPECT_EQ(markers(true).size(), 2u);  // the find's marks stay

        waitSeconds(1);
        EXPECT_TRUE(markers(false).empty()) << "the miss mark removes itself after its animation";
        EXPECT_EQ(markers(true).size(), 2u);
    }
}

// Misses between two ticks add up and are not clamped; the bar shows the time at its tick.
TEST_F(Taps, MissesAddUpBetweenTicks) {
    startLevel("magicKingdom", 1);
    const dt::Vec2 p = emptyPoint(e());
    const int misses = 13;  // one more than the whole countdown holds
    for (int i = 0; i < misses; ++i) tapWorld(p);
    EXPECT_EQ(controller().timeLeft(), GameController::kGameDuration - misses * GameController::kMissPenalty);
    EXPECT_LT(controller().timeLeft(), 0);
}

// Taps that land on UI are dropped without trace: no verdict, no penalty, no marker.
TEST_F(Taps, TapsOverUiChangeNothing) {
    struct Case { const char* what; const char* openFirst; const char* tapAt; };
    const Case cases[] = {
        {"the counter", nullptr, "Canvas/CanvasMain/FoundedCounterHolder"},
        {"the bottom strip", nullptr, "Canvas/CanvasMain/HudStrip"},
        {"the open pause panel over a difference", "Canvas/CanvasMain/PauseButton", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshInstall();
        startLevel("magicKingdom", 1);
        takeSounds();
        const std::string first = "ObjFirst/" + differenceNames()[0];
        if (c.openFirst) press(c.openFirst);
        if (c.tapAt) press(c.tapAt);
        else tapDifference(first);

        EXPECT_TRUE(collider(first).enabled());
        EXPECT_EQ(controller().timeLeft(), 180);
        EXPECT_EQ(controller().objectsLeft(), 15);
        EXPECT_TRUE(markers(true).empty());
        EXPECT_TRUE(markers(false).empty());
        EXPECT_TRUE(takeSounds().empty());
        EXPECT_EQ(e().effects().vibrations, 0);
    }
}

TEST_F(Taps, TapsAfterTheLastFindChangeNothing) {
    startLevel("magicKingdom", 1);
    for (const std::string& name : differenceNames()) tapDifference("ObjFirst/" + name);
    ASSERT_TRUE(controller().levelCompleted());
    ASSERT_EQ(text("Canvas/CanvasMain/FoundedCounterHolder/CounterText"), "0/15");
    ASSERT_FALSE(isOpen("Canvas/CanvasComplete")) << "the panel waits for the countdown's next tick";
    takeSounds();

    tapWorld(emptyPoint(e()));

    EXPECT_EQ(controller().timeLeft(), 180);
    EXPECT_TRUE(markers(false).empty());
    EXPECT_TRUE(takeSounds().empty());
}

// Marker mirroring uses the side of x = 0: an object exactly on it is a left-picture one.
TEST_F(Taps, ObjectAtZeroGetsItsTwinMarkToTheRight) {
    startLevel("magicKingdom", 1);
    const std::string first = "ObjFirst/" + differenceNames()[0];
    object(first).setWorldPosition({0, 1, 0});
    tapWorld({0, 1});
    auto hits = markers(true);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_TRUE(near(markerWorld(*hits[0]), {0, 1}));
    EXPECT_TRUE(near(markerWorld(*hits[1]), {9.6f, 1}));
}

// Markers land over their world point whatever the canvas size, since they are placed from
// the viewport fraction times the root canvas's size.
TEST_F(Taps, MarkersLandOverTheirWorldPointForAnyCanvasSize) {
    const dt::Vec2 sizes[] = {{1920, 1080}, {1280, 720}, {2560, 1440}, {1000, 1000}};
    const dt::Vec2 points[] = {{-9.0f, 4.8f}, {-4.8f, 0.585f}, {0, 0}, {3.3f, -3.9f}, {9.2f, 5.0f}};
    for (dt::Vec2 size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        freshInstall();
        startLevel("magicKingdom", 1);
        for (const char* canvas : {"Canvas", "Main Camera/HitCanvas"}) {
            object(canvas).getComponent<dt::Canvas>()->referenceResolution = size;
            object(canvas).rect().sizeDelta = size;
        }
        for (dt::Vec2 p : points) controller().ObjectHitAnimationPlay(dt::Vec3(p));
        frames(1);
        auto hits = markers(true);
        ASSERT_EQ(hits.size(), std::size(points));
        for (std::size_t i = 0; i < hits.size(); ++i)
            EXPECT_TRUE(near(markerWorld(*hits[i]), points[i])) << i << ": " << markerWorld(*hits[i]).x << ","
                                                                << markerWorld(*hits[i]).y;
    }
}

// Only the left objects are placed by hand: a right one authored anywhere moves one picture
// offset right of its twin and takes the twin's collider size and offset.
// A ring is as wide as its difference (the template's ring at least, a share of the picture
// at most) and is drawn inward where the difference touches the picture's edge.
TEST(RingFit, SizedFromTheBoxAndKeptInsideThePicture) {
    const dt::Rect picture{-5, -5, 10, 10};  // world units; 100 canvas units each
    struct Case { const char* what; dt::Vec2 box, at; dt::Rect picture; float diameter; dt::Vec2 shift; };
    const Case cases[] = {
        {"a small difference keeps the template's ring", {0.2f, 0.4f}, {0, 0}, picture, 116, {0, 0}},
        {"a wide one gets a ring around it", {2, 1}, {1, 1}, picture, 230, {0, 0}},
        {"at the left edge it moves right", {2, 1}, {-4.5f, 0}, picture, 230, {65, 0}},
        {"in the top right corner it moves in both ways", {2, 2}, {4.8f, 4.9f}, picture, 230, {-95, -105}},
        {"a huge one is held to a share of the picture", {9, 9}, {0, 0}, picture, 450, {0, 0}},
        {"off every picture nothing moves", {2, 1}, {-4.5f, 0}, dt::Rect{}, 230, {0, 0}},
    };
    for (const Case& c : cases) {
        const game::RingFit fit = game::fitRing(c.box, c.at, c.picture, 100, 116);
        EXPECT_NEAR(fit.diameter, c.diameter, 0.01f) << c.what;
        EXPECT_NEAR(fit.shift.x, c.shift.x, 0.01f) << c.what;
        EXPECT_NEAR(fit.shift.y, c.shift.y, 0.01f) << c.what;
    }
}

// On a real level: every ring, on both pictures, covers its difference's box and lies inside
// the picture it marks.
TEST_F(Taps, RingsCoverTheirDifferenceAndStayInsideThePicture) {
    startLevel("magicKingdom", 2);
    findAllButLast();
    waitSeconds(0.6);  // the rings have popped in
    std::map<const dt::SceneObject*, dt::Rect> drawn;
    for (const dt::DrawItem& item : dt::buildDrawList(e()))
        if (item.object) drawn[item.object] = item.screenRect;
    const dt::Rect pictures[2] = {drawn.at(&object("PictureLeft")), drawn.at(&object("PictureRight"))};
    const std::vector<dt::SceneObject*> hits = markers(true);
    const std::vector<std::string> names = differenceNames();
    ASSERT_EQ(hits.size(), 2 * (names.size() - 1));
    const dt::Camera& camera = *e().mainCamera();
    for (std::size_t i = 0; i + 1 < names.size(); ++i)
        for (const char* side : {"ObjFirst/", "ObjSecond/"}) {
            SCOPED_TRACE(side + names[i]);
            const dt::Rect box = collider(side + names[i]).worldBox();
            const dt::Vec2 a = camera.worldToScreen({box.x, box.y, 0}), b = camera.worldToScreen({box.x + box.w, box.y + box.h, 0});
            const dt::Rect onScreen{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
            const dt::SceneObject* marker = hits[2 * i + (side[3] == 'S' ? 1 : 0)];
            const dt::Rect ring = drawn.at(marker->find("Ring"));
            const dt::Rect& picture = pictures[onScreen.center().x < pictures[1].x ? 0 : 1];
            EXPECT_TRUE(ring.contains(onScreen.center()));
            EXPECT_GE(ring.w + 1, std::min(std::max(onScreen.w, onScreen.h), std::min(picture.w, picture.h) * 0.45f));
            EXPECT_GE(ring.x + 1, picture.x);
            EXPECT_GE(ring.y + 1, picture.y);
            EXPECT_LE(ring.x + ring.w, picture.x + picture.w + 1);
            EXPECT_LE(ring.y + ring.h, picture.y + picture.h + 1);
        }
}

TEST_F(Taps, RightPictureObjectAlignsItselfWithItsTwin) {
    freshInstall();
    e().catalogue().add(dt::SceneEntry{"MisplacedPair", "scenes/play_misplaced_pair.json", {}, false});
    start("MisplacedPair");
    dt::SceneObject& right = object("ObjSecond/Crown");
    EXPECT_EQ(right.worldPosition(), dt::Vec3(-3 + 9.6f, 1.5f, 0));
    auto* box = right.getComponent<dt::BoxCollider2D>();
    EXPECT_EQ(box->size, dt::Vec2(1.2f, 0.8f));
    EXPECT_EQ(box->offset, dt::Vec2(0.1f, -0.2f));
}

}  // namespace
}  // namespace play_test
