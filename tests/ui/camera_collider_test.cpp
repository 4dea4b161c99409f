// The orthographic camera's conversions between screen, world and viewport, and the 2D
// point query against box colliders.
#include "platform/camera.h"
#include "platform/collider.h"
#include "ui_fixture.h"

namespace dt::uitest {
namespace {

// One point given in three systems: screen pixels from the top left with y down, world units, and
// the viewport from 0 to 1 from the bottom left with y up.
struct CameraCase {
    const char* what;
    Vec2 screen;
    Vec3 world;
    Vec2 viewport;
};

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

TEST_F(UiTest, CameraConvertsBetweenScreenWorldAndViewport) {
    struct Setup {
        Vec3 position;
        float size, aspect;
        std::vector<CameraCase> cases;
    };
    // The size is half the view's height, and half the width is size times aspect: 5.4 x 16/9 =
    // 9.6. In the second setup these are 2 and 4 around (2, 1), so the view spans x -2..6 and y
    // -1..3. The screen point (480, 810) lies a quarter across and three quarters down, which
    // gives -2 + 2 = 0 and 3 - 3 = 0.
    const Setup setups[] = {
        {{0, 0, -10}, 5.4f, 16.0f / 9.0f,
         {{"top left", {0, 0}, {-9.6f, 5.4f, -10}, {0, 1}},
          {"bottom right", {1920, 1080}, {9.6f, -5.4f, -10}, {1, 0}},
          {"bottom left", {0, 1080}, {-9.6f, -5.4f, -10}, {0, 0}},
          {"top right", {1920, 0}, {9.6f, 5.4f, -10}, {1, 1}},
          {"centre", {960, 540}, {0, 0, -10}, {0.5f, 0.5f}}}},
        // A moved camera with another view shape still fills the screen with its view.
        {{2, 1, 3}, 2, 2,
         {{"top left", {0, 0}, {-2, 3, 3}, {0, 1}},
          {"centre", {960, 540}, {2, 1, 3}, {0.5f, 0.5f}},
          {"quarter", {480, 810}, {0, 0, 3}, {0.25f, 0.25f}}}},
    };
    for (const Setup& s : setups) {
        SceneObject* o = engine.createObject("Main Camera");
        o->setLocalPosition(s.position);
        Camera* cam = o->addComponent<Camera>();
        cam->orthographicSize = s.size;
        cam->aspect = s.aspect;
        // Stops the test here if a camera from the previous setup is still the main one.
        ASSERT_EQ(engine.mainCamera(), cam);
        for (const CameraCase& c : s.cases) {
            SCOPED_TRACE(c.what);
            const Vec3 w = cam->screenToWorld(c.screen);
            EXPECT_NEAR(w.x, c.world.x, 1e-3);
            EXPECT_NEAR(w.y, c.world.y, 1e-3);
            // Compared exactly: the result takes the camera's own z, with no arithmetic on it.
            EXPECT_EQ(w.z, s.position.z);
            expectNear(cam->worldToViewport(c.world), c.viewport);
            expectNear(cam->worldToScreen(c.world), c.screen);
            expectNear(cam->worldToScreen(cam->screenToWorld(c.screen)), c.screen);
        }
        engine.destroy(o);
        // Runs a frame after the destroy so that the next setup starts without this camera.
        engine.frame();
    }
}

TEST_F(UiTest, TheMainCameraIsTheFirstEnabledOneMarkedMain) {
    Camera* side = engine.createObject("Side")->addComponent<Camera>();
    side->main = false;
    Camera* off = engine.createObject("Off")->addComponent<Camera>();
    off->setEnabled(false);
    // One camera is not marked main and the other is disabled; with no candidate left the result
    // is null.
    EXPECT_EQ(engine.mainCamera(), nullptr);
    Camera* main = engine.createObject("Main")->addComponent<Camera>();
    EXPECT_EQ(engine.mainCamera(), main);
    off->setEnabled(true);
    // The choice is not kept from the earlier call: Off comes before Main in the hierarchy, so it
    // takes over as soon as it is enabled.
    EXPECT_EQ(engine.mainCamera(), off);
}

TEST_F(UiTest, PointQueriesHitOnlyEnabledCollidersOnActiveObjects) {
    SceneObject* pictures = engine.createObject("ObjFirst");
    SceneObject* a = engine.createObject("Diff01", pictures);
    a->setLocalPosition({-4, 1, 0});
    BoxCollider2D* ca = a->addComponent<BoxCollider2D>();
    // Centred on (-4, 1), this box covers x -5..-3 and y 0..2.
    ca->size = {2, 2};
    SceneObject* b = engine.createObject("Diff02", pictures);  // overlaps Diff01 on x -3.5..-3
    b->setLocalPosition({-2.5f, 1, 0});
    b->setLocalScale({2, 1, 1});
    BoxCollider2D* cb = b->addComponent<BoxCollider2D>();
    cb->offset = {0, 0.5f};

    // The default size of 1 by 1 is scaled to 2 by 1, and the offset lifts the centre to (-2.5,
    // 1.5). That gives x -3.5..-1.5 and y 1..2; the Rect holds the lower left corner and the size.
    EXPECT_EQ(cb->worldBox(), (Rect{-3.5f, 1, 2, 1}));  // scaled size, offset from the position
    EXPECT_EQ(overlapPoint(engine, {-4, 1}), ca);
    EXPECT_EQ(overlapPoint(engine, {-3.2f, 1.5f}), ca);  // both contain it: the first in hierarchy order
    EXPECT_EQ(overlapPoint(engine, {-2, 1.5f}), cb);
    EXPECT_EQ(overlapPoint(engine, {-2, 0.5f}), nullptr);  // below Diff02's offset box

    ca->setEnabled(false);  // a found difference
    EXPECT_EQ(overlapPoint(engine, {-4, 1}), nullptr);
    // The disabled collider no longer hides the one behind it at the shared point.
    EXPECT_EQ(overlapPoint(engine, {-3.2f, 1.5f}), cb);
    // Deactivating the common parent takes Diff02 out of the query, though its collider is still
    // enabled.
    pictures->setActive(false);
    EXPECT_EQ(overlapPoint(engine, {-3.2f, 1.5f}), nullptr);
}

}  // namespace
}  // namespace dt::uitest
