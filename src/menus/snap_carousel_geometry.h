#pragma once
// The snap carousel's arithmetic, free of scene objects.
#include <cmath>
#include <vector>

namespace game::carousel {

// Snap window i holds positions with s_i - halfStep - 1 < p <= s_i + halfStep. Windows are
// tried in index order and the first that holds p wins, so a position at or just below a
// midpoint goes to the lower index. -1 when no window holds p.
inline int snapWindowOf(const std::vector<float>& snapPositions, float halfStep, float p) {
    for (int i = 0; i < static_cast<int>(snapPositions.size()); ++i) {
        const float s = snapPositions[static_cast<std::size_t>(i)];
        if (p > s - halfStep - 1 && p <= s + halfStep) return i;
    }
    return -1;
}

// The scale of a card `offset` away from its resting position, with `step` between
// neighbouring resting positions: focused at its own resting position, falling linearly to
// unfocused one step away, never below unfocused.
inline float focusScale(float offset, float step, float focused, float unfocused) {
    const float v = std::fabs(std::fabs(offset) * (focused - unfocused) / std::fabs(step) - focused);
    return v <= unfocused ? unfocused : v;
}

// The brightness of a card `offset` away from its resting position: 1 there, `shade` one
// step away (and on down further out; no floor).
inline float focusBrightness(float offset, float step, float shade) {
    return std::fabs(std::fabs(offset) * (1 - shade) / std::fabs(step) - 1);
}

}  // namespace game::carousel
