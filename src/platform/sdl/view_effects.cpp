/*
 * Turns the time since the last shake or notice into a view offset and an opacity. Both work from
 * the caller's clock alone and change no state, so they may be asked in any order and as often as
 * wanted.
 */
#include "view_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dt::sdl {

Vec2 ViewEffects::shakeOffset(double now) const {
    const double t = now - shakeStart_;
    if (t < 0 || t >= kShakeSeconds) return {};
    const double decay = 1.0 - t / kShakeSeconds;
    // Halfway through, at 0.175 s, decay is 0.5, so the sideways swing reaches at most 7 of its 14
    // logical pixels.
    const double wobble = std::sin(t * 2 * std::numbers::pi * 18.0);  // 18 swings a second
    return {static_cast<float>(kShakeLogicalPixels * decay * wobble),
            static_cast<float>(kShakeLogicalPixels * 0.35 * decay * std::cos(t * 2 * std::numbers::pi * 13.0))};
}

float ViewEffects::noticeAlpha(double now) const {
    const double t = now - noticeStart_;
    if (notice_.empty() || t < 0 || t >= kNoticeSeconds) return 0;
    // The smaller of the two ramps wins: at 0.15 s the fade-in gives 0.5, at 1.85 s the fade-out
    // gives 0.5, and in between both are capped at 1.
    const double in = std::min(1.0, t / kNoticeFadeSeconds);
    const double out = std::min(1.0, (kNoticeSeconds - t) / kNoticeFadeSeconds);
    return static_cast<float>(std::min(in, out));
}

}  // namespace dt::sdl
