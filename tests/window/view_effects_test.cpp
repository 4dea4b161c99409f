/*
 * Drives the shake and the notice with made-up clock times in seconds, so the tests never wait.
 */
#include <gtest/gtest.h>

#include "platform/sdl/view_effects.h"

using dt::Vec2;
using dt::sdl::ViewEffects;

TEST(ViewEffects, ShakeMovesTheViewBrieflyThenRests) {
    ViewEffects fx;
    EXPECT_EQ(fx.shakeOffset(10.0), Vec2{});
    fx.shake(10.0);
    float largest = 0;
    // Steps of a sixtieth of a second follow the swing, since a single moment could catch it near
    // zero.
    for (double t = 10.0; t < 10.0 + ViewEffects::kShakeSeconds; t += 1.0 / 60)
        largest = std::max(largest, std::abs(fx.shakeOffset(t).x));
    // The lower bound makes a barely visible shake fail too.
    EXPECT_GT(largest, ViewEffects::kShakeLogicalPixels * 0.5f);
    EXPECT_LE(largest, ViewEffects::kShakeLogicalPixels);
    EXPECT_EQ(fx.shakeOffset(10.0 + ViewEffects::kShakeSeconds + 1e-3), Vec2{});
    EXPECT_FALSE(fx.active(11.0));
}

TEST(ViewEffects, NoticeFadesInStaysAndFadesOut) {
    ViewEffects fx;
    EXPECT_EQ(fx.noticeAlpha(0), 0);
    fx.showNotice("Link copied", 5.0);
    EXPECT_EQ(fx.notice(), "Link copied");
    EXPECT_EQ(fx.noticeAlpha(5.0), 0);
    EXPECT_GT(fx.noticeAlpha(5.1), 0);
    EXPECT_LT(fx.noticeAlpha(5.1), 1);
    EXPECT_EQ(fx.noticeAlpha(6.0), 1);
    EXPECT_GT(fx.noticeAlpha(5.0 + ViewEffects::kNoticeSeconds - 0.1), 0);
    EXPECT_EQ(fx.noticeAlpha(5.0 + ViewEffects::kNoticeSeconds), 0);
    EXPECT_TRUE(fx.active(6.0));
    // Three seconds after the notice began, nothing is left to animate.
    EXPECT_FALSE(fx.active(8.0));
}
