// The perceptual change measure: CIELAB values a colour scientist would recognise, and
// counts that mean the same at any picture width.
#include <gtest/gtest.h>

#include "pair_fixture.h"
#include "perceptual_change.h"

namespace levelgen {
namespace {

using namespace levelgen::testing;

TEST(PerceptualChange, ConvertsSrgbToCielab) {
    struct Case {
        std::uint32_t argb;
        Lab lab;
    };
    const Case cases[] = {
        {0xFFFFFFFFu, {100, 0, 0}},
        {0xFF000000u, {0, 0, 0}},
        {0xFFFF0000u, {53.24, 80.09, 67.20}},
        {0xFF0000FFu, {32.30, 79.19, -107.86}},
        {0xFF808080u, {53.59, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argb);
        Lab got = toLab(c.argb);
        EXPECT_NEAR(got.l, c.lab.l, 0.05);
        EXPECT_NEAR(got.a, c.lab.a, 0.05);
        EXPECT_NEAR(got.b, c.lab.b, 0.05);
    }
    EXPECT_NEAR(deltaE76(toLab(0xFFFFFFFFu), toLab(0xFF000000u)), 100, 1e-3);
}

TEST(PerceptualChange, CountsOnlyVisibleChangesInsideTheAreaScaledToTheReferenceWidth) {
    // Left grey; right: a dark square (seen), a faint square (dE 4.7, not seen) and a
    // hue-only square (seen, lightness the same).
    for (int width : {512, 1024, 2048}) {
        SCOPED_TRACE(width);
        Surface a(width, 64, false), b(width, 64, false);
        fill(a, {0, 0, width, 64}, kGrey);
        fill(b, {0, 0, width, 64}, kGrey);
        fill(b, {10, 10, 20, 20}, kDark);
        fill(b, {40, 10, 20, 20}, 0xFF8C8C8Cu);
        fill(b, {70, 10, 20, 20}, 0xFFB07088u);
        PerceptualChange all = measurePerceptualChange(a, b, {0, 0, width, 64});
        EXPECT_EQ(all.pixels, 800);
        EXPECT_EQ(all.lightPixels, 400);
        EXPECT_EQ(all.bounds, (Rect{10, 10, 80, 20}));
        const double scale = (1024.0 / width) * (1024.0 / width);
        EXPECT_DOUBLE_EQ(all.scaled, 800 * scale);
        EXPECT_DOUBLE_EQ(all.lightScaled, 400 * scale);
        EXPECT_NEAR(all.largestDeltaE, 41.33, 0.05);

        PerceptualChange part = measurePerceptualChange(a, b, {0, 0, 20, 20});
        EXPECT_EQ(part.pixels, 100);
        EXPECT_EQ(part.bounds, (Rect{10, 10, 10, 10}));
        // An area reaching out of the pictures is clipped to them.
        EXPECT_EQ(measurePerceptualChange(a, b, {-50, -50, 80, 80}).pixels, 400);
    }
}

}  // namespace
}  // namespace levelgen
