#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/image_geometry.h"

using dt::FillMethod;
using dt::Rect;
using dt::Vec2;
using namespace dt::sdl;

namespace {
void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.w, want.w, 1e-3);
    EXPECT_NEAR(got.h, want.h, 1e-3);
}
float polygonArea(const std::vector<Vec2>& fan) {
    float a = 0;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vec2 u = fan[i] - fan[0], v = fan[i + 1] - fan[0];
        a += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
    }
    return a;
}
}  // namespace

TEST(NineSlice, CornersKeepTheirSizeAndTheMiddleStretches) {
    // A 30x30 picture with 10-pixel borders (left, bottom, right, top), drawn at 2 screen
    // pixels per picture pixel into 200x100.
    const float border[4] = {10, 10, 10, 10};
    const auto patches = nineSlice({0, 0, 200, 100}, {30, 30}, border, 2);
    ASSERT_EQ(patches.size(), 9u);
    expectRect(patches[0].dst, {0, 0, 20, 20});      // top left corner
    expectRect(patches[0].src, {0, 0, 10, 10});
    expectRect(patches[4].dst, {20, 20, 160, 60});   // middle
    expectRect(patches[4].src, {10, 10, 10, 10});
    expectRect(patches[8].dst, {180, 80, 20, 20});   // bottom right corner
    expectRect(patches[8].src, {20, 20, 10, 10});
}

TEST(NineSlice, AReducedPictureKeepsItsBordersOnScreen) {
    // The 30x30 picture held at half size (15x15): the sources shrink, the screen pieces not.
    const float border[4] = {10, 10, 10, 10};
    const auto patches = nineSlice({0, 0, 200, 100}, {15, 15}, border, 2, 0.5f);
    ASSERT_EQ(patches.size(), 9u);
    expectRect(patches[0].dst, {0, 0, 20, 20});
    expectRect(patches[0].src, {0, 0, 5, 5});
    expectRect(patches[8].src, {10, 10, 5, 5});
}

TEST(NineSlice, BordersShrinkTogetherWhenTheRectangleIsTooSmall) {
    // Borders left 20, right 10 at scale 1 into a 15 wide rectangle: 10 and 5.
    const float border[4] = {20, 0, 10, 0};
    const auto patches = nineSlice({0, 0, 15, 40}, {40, 40}, border, 1);
    ASSERT_EQ(patches.size(), 2u) << "no middle column is left, and no top or bottom rows exist";
    expectRect(patches[0].dst, {0, 0, 10, 40});
    expectRect(patches[1].dst, {10, 0, 5, 40});
    expectRect(patches[1].src, {30, 0, 10, 40});
}

TEST(LinearFill, ShowsThePartFromTheOrigin) {
    const Rect dst{100, 200, 400, 100}, src{0, 0, 64, 32};
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        float amount;
        Rect dst, src;
    } cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, 0.25f, {100, 200, 100, 100}, {0, 0, 16, 32}},
        {"horizontal from the right", FillMethod::Horizontal, 1, 0.25f, {400, 200, 100, 100}, {48, 0, 16, 32}},
        {"vertical from the bottom", FillMethod::Vertical, 0, 0.5f, {100, 250, 400, 50}, {0, 16, 64, 16}},
        {"vertical from the top", FillMethod::Vertical, 1, 0.5f, {100, 200, 400, 50}, {0, 0, 64, 16}},
        {"over 1 is full", FillMethod::Horizontal, 0, 3.0f, dst, src},
        {"under 0 is empty", FillMethod::Horizontal, 0, -1.0f, {100, 200, 0, 100}, {0, 0, 0, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Patch p = linearFill(dst, src, c.method, c.origin, c.amount);
        expectRect(p.dst, c.dst);
        expectRect(p.src, c.src);
    }
}

TEST(RadialFill, FanStartsAtTheTopAndCoversTheFilledShare) {
    EXPECT_TRUE(radialFillFan(0).empty());
    EXPECT_TRUE(radialFillFan(-0.5f).empty());

    const auto quarter = radialFillFan(0.25f);
    ASSERT_EQ(quarter.size(), 4u);
    EXPECT_NEAR(quarter[0].x, 0.5, 1e-5);  // centre
    EXPECT_NEAR(quarter[1].x, 0.5, 1e-5);  // top middle
    EXPECT_NEAR(quarter[1].y, 0.0, 1e-5);
    EXPECT_NEAR(quarter[2].x, 1.0, 1e-5);  // top right corner
    EXPECT_NEAR(quarter[2].y, 0.0, 1e-5);
    EXPECT_NEAR(quarter[3].x, 1.0, 1e-5);  // right middle: clockwise on a y-down screen
    EXPECT_NEAR(quarter[3].y, 0.5, 1e-5);

    // The fan covers the filled share of the square, also off the corners.
    for (float amount : {0.05f, 0.125f, 0.3f, 0.5f, 0.61f, 0.875f, 0.99f, 1.0f, 2.0f}) {
        SCOPED_TRACE(amount);
        const float expected = amount >= 1 ? 1.0f : amount;
        // Not linear in the angle except at the eighths: check the eighths exactly and the
        // rest for lying between their neighbours.
        const float area = polygonArea(radialFillFan(amount));
        const float lo = std::floor(expected * 8) / 8, hi = std::ceil(expected * 8) / 8;
        EXPECT_GE(area, lo - 1e-4);
        EXPECT_LE(area, hi + 1e-4);
        if (expected * 8 == std::floor(expected * 8)) {
            EXPECT_NEAR(area, expected, 1e-4);
        }
    }
}

TEST(FitAspect, CentresThePictureShape) {
    expectRect(fitAspect({0, 0, 200, 100}, {50, 50}), {50, 0, 100, 100});
    expectRect(fitAspect({0, 0, 100, 200}, {100, 50}), {0, 75, 100, 50});
    expectRect(fitAspect({0, 0, 100, 200}, {0, 0}), {0, 0, 100, 200});
}
