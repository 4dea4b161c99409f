// Zoom and pan of a level's pictures: taps judged at the world point they show at 1x, 2x and
// 3x on both pictures, near the pictures' edges and while panned; drags never taps; markers
// on their objects; the HUD where it was; both pictures showing the same part.
#include <algorithm>
#include <cmath>

#include "game_fixture.h"
#include "platform/sprite_renderer.h"
#include "play/picture_zoom.h"

namespace play_test {
namespace {

using game::PictureZoom;

constexpr const char* kCounter = "Canvas/CanvasMain/FoundedCounterHolder/CounterText";

class ZoomTest : public GameFixture {
protected:
    PictureZoom& zoom() { return *e().findByType<PictureZoom>(); }
    // The screen point where a world point of a picture shows now.
    dt::Vec2 screenOf(dt::Vec3 world) {
        std::optional<dt::Vec3> shown = zoom().shownAt(world);
        EXPECT_TRUE(shown.has_value()) << world.x << "," << world.y << " is out of view";
        return e().mainCamera()->worldToScreen(shown.value_or(world));
    }
    // A tap, then long enough for a zoomed tap to be judged (its double-tap window).
    void tapAndSettle(dt::Vec2 screen) {
        tapScreen(screen);
        waitSeconds(PictureZoom::kDoubleTapSeconds + 0.1);
    }
    // A press dragged in steps to `to` and let go there (steps 0: the whole move comes with
    // the release, as a quick flick between two frames does).
    void drag(dt::Vec2 from, dt::Vec2 to, int steps = 8) {
        dt::InputState& in = e().injectInput();
        in.primaryPosition = from;
        in.primaryFingerId = -1;
        in.primaryDown = in.primaryHeld = true;
        frames(1);
        in.primaryDown = false;
        for (int i = 1; i <= steps; ++i) {
            in.primaryPosition = {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
            frames(1);
        }
        in.primaryPosition = to;
        in.primaryHeld = false;
        in.primaryUp = true;
        frames(1);
        in.primaryUp = false;
    }
    dt::Vec3 centreOf(const std::string& path) {
        const dt::Vec2 c = collider(path).worldBox().center();
        return {c.x, c.y, 0};
    }
};

// Zooming about a point beside a difference and tapping where the difference now shows finds
// it. The differences nearest their picture's middle are used, so every zoom keeps them in view.
TEST_F(ZoomTest, TapsAreJudgedAtTheWorldPointTheyShow) {
    struct Case { float zoom; const char* side; std::size_t nearest; };
    const Case cases[] = {{1, "ObjFirst", 0}, {2, "ObjFirst", 1}, {3, "ObjFirst", 2},
                          {1, "ObjSecond", 0}, {2, "ObjSecond", 1}, {3, "ObjSecond", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " at " << c.zoom << "x");
        freshInstall();
        startLevel("magicKingdom", 3);
        const dt::Vec3 middle = object(std::string(c.side) == "ObjFirst" ? "PictureLeft" : "PictureRight").worldPosition();
        std::vector<std::pair<float, std::string>> byDistance;
        for (const std::string& name : differenceNames()) {
            const dt::Vec3 at = centreOf(std::string(c.side) + "/" + name);
            byDistance.push_back({std::hypot(at.x - middle.x, at.y - middle.y), name});
        }
        std::sort(byDistance.begin(), byDistance.end());
        const std::string path = std::string(c.side) + "/" + byDistance[c.nearest].second;
        const dt::Vec3 at = centreOf(path);
        // Zoom about a point beside the difference, so it moves on screen.
        const dt::Vec2 pointer = e().mainCamera()->worldToScreen(dt::Vec3(at.x + 0.5f, at.y - 0.35f, 0));
        zoom().zoomAbout(pointer, c.zoom);
        EXPECT_FLOAT_EQ(zoom().zoom(), c.zoom);
        const dt::Vec2 shown = screenOf(at), unzoomed = e().mainCamera()->worldToScreen(at);
        if (c.zoom > 1) {
            EXPECT_GT(std::hypot(shown.x - unzoomed.x, shown.y - unzoomed.y), 20) << "the difference did not move";
        }
        tapAndSettle(shown);
        EXPECT_FALSE(collider(path).enabled());
        EXPECT_EQ(text(kCounter), "14/15");
        EXPECT_GT(controller().timeLeft(), 170) << "no miss";
        for (dt::SceneObject* m : markers(true)) EXPECT_FLOAT_EQ(m->localScale().x, c.zoom);
    }
}

// Panned into each corner at 3x the view stops at the picture's edge, the same part on both
// pictures; a tap just inside the frame's corner means the picture's own corner, and a
// difference in that corner's view is found where it shows.
TEST_F(ZoomTest, NearTheEdgesTheViewStopsAtThePictureAndTapsLandRight) {
    startLevel("magicKingdom", 3);
    dt::SceneObject& pic = object("PictureLeft");
    const dt::Vec2 size = pic.getComponent<dt::SpriteRenderer>()->size;
    const dt::Rect left{pic.worldPosition().x - size.x / 2, pic.worldPosition().y - size.y / 2, size.x, size.y};
    const dt::SpriteRenderer& l = *pic.getComponent<dt::SpriteRenderer>();
    const dt::SpriteRenderer& r = *object("PictureRight").getComponent<dt::SpriteRenderer>();
    zoom().zoomAbout(e().mainCamera()->worldToScreen(dt::Vec3(left.x + left.w / 2, left.y + left.h / 2, 0)), 3);
    int found = 0;
    struct Corner { float dx, dy; float partX, partY; dt::Vec2 inside; const char* side; };
    const Corner corners[] = {
        {4000, 4000, 0, 0, {left.x + 0.03f, left.y + left.h - 0.03f}, "ObjFirst"},                // top left
        {-4000, 4000, 2 / 3.0f, 0, {left.x + left.w - 0.03f, left.y + left.h - 0.03f}, "ObjSecond"},  // top right
        {4000, -4000, 0, 2 / 3.0f, {left.x + 0.03f, left.y + 0.03f}, "ObjSecond"},               // bottom left
        {-4000, -4000, 2 / 3.0f, 2 / 3.0f, {left.x + left.w - 0.03f, left.y + 0.03f}, "ObjFirst"},  // bottom right
    };
    for (const Corner& c : corners) {
        SCOPED_TRACE(testing::Message() << c.partX << "," << c.partY);
        zoom().panBy({c.dx, c.dy});
        EXPECT_EQ(l.shownPart, r.shownPart);
        EXPECT_NEAR(l.shownPart.x, c.partX, 1e-5f);
        EXPECT_NEAR(l.shownPart.y, c.partY, 1e-5f);
        // 0.03 world units inside the frame's corner is 0.01 inside the picture's own.
        const dt::Vec2 corner = zoom().worldAt(e().mainCamera()->worldToScreen(dt::Vec3(c.inside.x, c.inside.y, 0)));
        EXPECT_NEAR(corner.x, c.inside.x > left.x + left.w / 2 ? left.x + left.w - 0.01f : left.x + 0.01f, 0.002f);
        EXPECT_NEAR(corner.y, c.inside.y > left.y + left.h / 2 ? left.y + left.h - 0.01f : left.y + 0.01f, 0.002f);
        for (const std::string& name : differenceNames()) {
            const dt::Vec3 at = centreOf(std::string(c.side) + "/" + name);
            if (!collider("ObjFirst/" + name).enabled() || !zoom().shownAt(at)) continue;
            tapAndSettle(screenOf(at));
            EXPECT_FALSE(collider("ObjFirst/" + name).enabled()) << name;
            ++found;
            break;
        }
    }
    EXPECT_GE(found, 2) << "too few differences in the corners' views to judge";
    EXPECT_EQ(text(kCounter), std::to_string(15 - found) + "/15");
    EXPECT_GE(controller().timeLeft(), 170) << "a corner tap was taken as a miss";
}

// A drag pans (the picture follows the pointer) and is never taken as a tap; a tap after it
// is judged where the panned view shows.
TEST_F(ZoomTest, DragPansAndIsNeverATap) {
    startLevel("magicKingdom", 3);
    // Zoomed about the picture's middle there is room to pan every way.
    zoom().zoomAbout(e().mainCamera()->worldToScreen(object("PictureLeft").worldPosition()), 2);
    // The difference shown nearest the middle of the view, so the drag keeps it in view.
    std::string path;
    float best = 1e9f;
    const dt::Vec2 middle = e().mainCamera()->worldToScreen(object("PictureLeft").worldPosition());
    for (const std::string& name : differenceNames()) {
        const std::optional<dt::Vec3> shown = zoom().shownAt(centreOf("ObjFirst/" + name));
        if (!shown) continue;
        const dt::Vec2 p = e().mainCamera()->worldToScreen(*shown);
        if (const float d = std::hypot(p.x - middle.x, p.y - middle.y); d < best) {
            best = d;
            path = "ObjFirst/" + name;
        }
    }
    ASSERT_FALSE(path.empty());
    const dt::Vec3 at = centreOf(path);
    const dt::Vec2 before = screenOf(at);
    drag(before, {before.x + 120, before.y + 60});
    EXPECT_NEAR(screenOf(at).x, before.x + 120, 1);
    EXPECT_NEAR(screenOf(at).y, before.y + 60, 1);
    const dt::Vec2 dragged = screenOf(at);
    drag(dragged, {dragged.x - 60, dragged.y}, 0);
    EXPECT_NEAR(screenOf(at).x, dragged.x - 60, 1) << "a flick seen only at its release did not pan";
    waitSeconds(0.5);
    EXPECT_EQ(controller().timeLeft() >= 179, true) << "the drag was taken as a miss";
    EXPECT_TRUE(collider(path).enabled()) << "the drag was taken as a find";
    EXPECT_TRUE(markers(false).empty());
    tapAndSettle(screenOf(at));
    EXPECT_FALSE(collider(path).enabled());

    // At 1x there is nothing to pan: a drag is a press like any other, judged as it goes down.
    zoom().ZoomOut();
    drag(e().mainCamera()->worldToScreen(dt::Vec3(emptyPoint(e()))), {200, 200});
    EXPECT_EQ(markers(false).size(), 1u);
}

// Markers stay on what they mark as the view moves, grow with it and hide out of view; the
// HUD stays where it was.
TEST_F(ZoomTest, MarkersFollowTheViewAndTheHudStays) {
    startLevel("magicKingdom", 3);
    const std::string name = differenceNames()[5];
    tapDifference("ObjFirst/" + name);
    const dt::Vec2 hud = e().uiObjectScreenCenter(object("Canvas/CanvasMain/FillBarHolder"));
    const dt::Vec3 left = object("ObjFirst/" + name).worldPosition(), right = object("ObjSecond/" + name).worldPosition();
    zoom().zoomAbout(e().mainCamera()->worldToScreen(left), 2.5f);
    auto hits = markers(true);
    ASSERT_EQ(hits.size(), 2u);
    // The find marks the tapped object first, then its twin's place.
    const dt::Vec3 marked[2] = {left, right};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(zoom().shownAt(marked[i]).has_value());
        EXPECT_TRUE(near(markerWorld(*hits[i]), zoom().shownAt(marked[i])->xy())) << i;
        EXPECT_FLOAT_EQ(hits[i]->localScale().x, 2.5f);
    }
    // Panned far away, the marks leave the view and hide.
    zoom().panBy({-4000, 4000});
    for (dt::SceneObject* m : hits) EXPECT_EQ(m->activeSelf(), zoom().shownAt(left).has_value());
    EXPECT_TRUE(near(e().uiObjectScreenCenter(object("Canvas/CanvasMain/FillBarHolder")), hud, 0.01f));
    // Back at 1x every mark is where the level put it.
    press("Canvas/CanvasMain/ZoomOutButton");
    EXPECT_EQ(zoom().zoom(), 1);
    for (dt::SceneObject* m : hits) {
        EXPECT_TRUE(m->activeSelf());
        EXPECT_FLOAT_EQ(m->localScale().x, 1);
    }
    EXPECT_TRUE(near(markerWorld(*hits[0]), left.xy()));
    EXPECT_TRUE(near(markerWorld(*hits[1]), right.xy()));
}

// A double tap while zoomed goes back to 1x and judges neither tap; the wheel zooms about
// the pointer; the zoom-out button shows only while zoomed.
TEST_F(ZoomTest, DoubleTapWheelAndTheZoomOutButton) {
    startLevel("magicKingdom", 3);
    EXPECT_FALSE(object("Canvas/CanvasMain/ZoomOutButton").activeSelf());
    const dt::Vec2 p = e().mainCamera()->worldToScreen(dt::Vec3(emptyPoint(e())));
    dt::InputState& in = e().injectInput();
    in.primaryPosition = p;
    in.wheel = 3;
    frames(1);
    in.wheel = 0;
    EXPECT_NEAR(zoom().zoom(), std::pow(PictureZoom::kWheelStep, 3.0f), 1e-4f);
    EXPECT_TRUE(object("Canvas/CanvasMain/ZoomOutButton").activeSelf());
    EXPECT_TRUE(near(zoom().worldAt(p), e().mainCamera()->screenToWorld(p).xy())) << "the point under the wheel stays";

    tapScreen(p);
    frames(3);
    tapScreen({p.x + 10, p.y});
    waitSeconds(0.5);
    EXPECT_EQ(zoom().zoom(), 1);
    EXPECT_TRUE(markers(false).empty());
    EXPECT_GE(controller().timeLeft(), 179);
    EXPECT_FALSE(object("Canvas/CanvasMain/ZoomOutButton").activeSelf());
}

}  // namespace
}  // namespace play_test
