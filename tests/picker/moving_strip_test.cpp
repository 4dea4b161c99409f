// The moving strip drifts down 1.5 units a frame whatever the clock says; the loop puts it
// back up by its period so a repeating pattern looks endless.
#include "carousel_fixture.h"
#include "menus/moving_strip.h"
#include "menus/moving_strip_loop.h"

namespace picker_test {
namespace {

class StripTest : public dt::uitest::UiTest {
protected:
    StripTest() { game::registerGameComponents(); }
    SceneObject* strip(bool onCanvas) {
        SceneObject* o = onCanvas ? box(canvas(), "Strip", {40, 200}, {100, 1000}) : engine.createObject("Strip");
        if (!onCanvas) o->setLocalPosition({40, 200, 3});
        o->addComponent<game::MovingStrip>();
        return o;
    }
};

TEST_F(StripTest, DriftsOneAndAHalfUnitsAFrameWhateverTheClock) {
    struct Case {
        const char* what;
        bool onCanvas;
        float timeScale;
        double frameSeconds;
    };
    const Case cases[] = {
        {"a UI element at 60 frames a second", true, 1, 1.0 / 60},
        {"with the game paused", true, 0, 1.0 / 60},
        {"with long frames", true, 1, 0.5},
        {"a world object", false, 1, 1.0 / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* o = strip(c.onCanvas);
        engine.setTimeScale(c.timeScale);
        const Vec3 start = o->localPosition();
        for (int i = 0; i < 100; ++i) engine.frame(c.frameSeconds);
        EXPECT_FLOAT_EQ(o->localPosition().y, start.y - 150);
        EXPECT_EQ(o->localPosition().x, start.x);
        EXPECT_EQ(o->localPosition().z, start.z);
        engine.setTimeScale(1);
        engine.destroy(o);
        engine.frame();
    }
}

TEST_F(StripTest, TheLoopKeepsItWithinOnePeriodOfItsStart) {
    SceneObject* o = strip(true);
    o->addComponent<game::MovingStripLoop>()->period = 270;
    engine.frame();  // both start; the strip has moved once
    const float start = o->localPosition().y + 1.5f;
    float lowest = start;
    for (int i = 0; i < 600; ++i) {
        engine.frame();
        const float y = o->localPosition().y;
        EXPECT_GT(y, start - 270) << "frame " << i;
        EXPECT_LE(y, start);
        lowest = std::min(lowest, y);
    }
    EXPECT_LT(lowest, start - 268);  // it did go the whole period down
    // 180 frames are exactly one period: back where it was.
    const float y = o->localPosition().y;
    for (int i = 0; i < 180; ++i) engine.frame();
    EXPECT_NEAR(o->localPosition().y, y, 1e-3);
}

}  // namespace
}  // namespace picker_test
