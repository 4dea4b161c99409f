/*
 * Evaluates each easing curve as a closed formula on the clamped time, and looks curves up by
 * their exact, case-sensitive name.
 */
#include "easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dt {

float ease(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
    case Ease::Linear:
        return t;
    case Ease::In:
        return t * t * t;
    case Ease::Out: {
        const float u = 1 - t;
        return 1 - u * u * u;
    }
    case Ease::InOut:
        // The halves meet at t = 0.5, where both give 0.5.
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::OutBack: {
        constexpr float c1 = 1.70158f, c3 = c1 + 1;
        const float u = t - 1;
        return 1 + c3 * u * u * u + c1 * u * u;
    }
    case Ease::OutElastic: {
        // The formula misses the end slightly, giving about 1.0005 at t = 1, so the ends are
        // returned as they are.
        if (t <= 0 || t >= 1) return t;
        constexpr float c4 = 2 * std::numbers::pi_v<float> / 3;
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    }
    case Ease::OutBounce: {
        constexpr float n1 = 7.5625f, d1 = 2.75f;
        if (t < 1 / d1) return n1 * t * t;
        // Shifts t so the parabola's low point, 0.75, falls mid-bounce at 1.5 / 2.75.
        if (t < 2 / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
        if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
        t -= 2.625f / d1;
        return n1 * t * t + 0.984375f;
    }
    }
    return t;
}

std::optional<Ease> easeNamed(std::string_view name) {
    // The index becomes the enum value, so kEaseNames must keep the enum's order.
    for (int i = 0; i < static_cast<int>(std::size(kEaseNames)); ++i)
        if (name == kEaseNames[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace dt
