#include <gtest/gtest.h>

#include "platform/sdl/letterbox.h"

using dt::Rect;
using dt::Vec2;
using dt::sdl::Letterbox;

TEST(Letterbox, FitsTheGameScreenIntoAnyWindowShape) {
    struct Case {
        const char* name;
        Vec2 output;
        float scale;
        Rect viewport;
    } cases[] = {
        {"same shape, smaller", {1280, 720}, 1280.0f / 1920, {0, 0, 1280, 720}},
        {"4:3 gets bars above and below", {1024, 768}, 1024.0f / 1920, {0, 96, 1024, 576}},
        {"wide gets bars left and right", {2560, 720}, 720.0f / 1080, {640, 0, 1280, 720}},
        {"tall phone in portrait", {1080, 1920}, 1080.0f / 1920, {0, 656.25f, 1080, 607.5f}},
        {"exact size", {1920, 1080}, 1, {0, 0, 1920, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Letterbox box = Letterbox::fit({1920, 1080}, c.output);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_NEAR(box.viewport.x, c.viewport.x, 0.01);
        EXPECT_NEAR(box.viewport.y, c.viewport.y, 0.01);
        EXPECT_NEAR(box.viewport.w, c.viewport.w, 0.01);
        EXPECT_NEAR(box.viewport.h, c.viewport.h, 0.01);
    }
}

TEST(Letterbox, MapsWindowPointsToLogicalPixels) {
    // A 4:3 window of 800x600 points drawn at 1600x1200 pixels (high-DPI): the game
    // screen is 1600x900 pixels, 75 points below the top.
    const Letterbox box = Letterbox::fit({1920, 1080}, {1600, 1200}, {800, 600});
    const Vec2 topLeft = box.windowToLogical({0, 75});
    EXPECT_NEAR(topLeft.x, 0, 0.01);
    EXPECT_NEAR(topLeft.y, 0, 0.01);
    const Vec2 centre = box.windowToLogical({400, 300});
    EXPECT_NEAR(centre.x, 960, 0.01);
    EXPECT_NEAR(centre.y, 540, 0.01);
    const Vec2 bottomRight = box.windowToLogical({800, 525});
    EXPECT_NEAR(bottomRight.x, 1920, 0.01);
    EXPECT_NEAR(bottomRight.y, 1080, 0.01);
    // On the bar above the game screen: outside the logical screen, not clamped onto it.
    EXPECT_LT(box.windowToLogical({400, 20}).y, 0);
    // Touches arrive as fractions of the window.
    const Vec2 touch = box.normalizedToLogical({0.5f, 0.5f});
    EXPECT_NEAR(touch.x, 960, 0.01);
    EXPECT_NEAR(touch.y, 540, 0.01);
    // And back: logical to output pixels lands where the window point was.
    const Vec2 out = box.toOutput(Vec2{960, 540});
    EXPECT_NEAR(out.x, 800, 0.01);
    EXPECT_NEAR(out.y, 600, 0.01);
}

TEST(Letterbox, MinimisedWindowDoesNotDivideByZero) {
    const Letterbox box = Letterbox::fit({1920, 1080}, {0, 0}, {0, 0});
    EXPECT_EQ(box.scale, 0);
    const Vec2 p = box.windowToLogical({10, 10});
    EXPECT_FLOAT_EQ(p.x, 960);
    EXPECT_FLOAT_EQ(p.y, 540);
}
