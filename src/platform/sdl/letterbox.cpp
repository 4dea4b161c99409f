/*
 * Works out the scale and viewport in fit(); the conversions only read them. Drawing goes from
 * logical to output pixels, pointer positions come back from window points through output pixels.
 */
#include "letterbox.h"

#include <algorithm>

namespace dt::sdl {

Letterbox Letterbox::fit(Vec2 logicalSize, Vec2 outputSize, Vec2 windowSize) {
    Letterbox lb;
    lb.logicalSize = logicalSize;
    lb.outputSize = outputSize;
    lb.windowSize = windowSize;
    if (logicalSize.x <= 0 || logicalSize.y <= 0 || outputSize.x <= 0 || outputSize.y <= 0) {
        lb.scale = 0;
        lb.viewport = {0, 0, 0, 0};
        return lb;
    }
    // The smaller ratio wins, so both sides fit: 1920x1080 in 1280x1024 gives 2/3, a 1280x720
    // viewport and bars of 152 above and below.
    lb.scale = std::min(outputSize.x / logicalSize.x, outputSize.y / logicalSize.y);
    const float w = logicalSize.x * lb.scale, h = logicalSize.y * lb.scale;
    lb.viewport = {(outputSize.x - w) * 0.5f, (outputSize.y - h) * 0.5f, w, h};
    return lb;
}

Vec2 Letterbox::toOutput(Vec2 logical) const {
    return {viewport.x + logical.x * scale, viewport.y + logical.y * scale};
}

Rect Letterbox::toOutput(Rect logical) const {
    const Vec2 p = toOutput(Vec2{logical.x, logical.y});
    return {p.x, p.y, logical.w * scale, logical.h * scale};
}

Vec2 Letterbox::windowToLogical(Vec2 windowPoint) const {
    // Guards the divisions below.
    if (scale <= 0 || windowSize.x <= 0 || windowSize.y <= 0)
        return {logicalSize.x * 0.5f, logicalSize.y * 0.5f};
    // Window points to output pixels first (high-DPI: one point may be two pixels).
    const Vec2 out{windowPoint.x * outputSize.x / windowSize.x, windowPoint.y * outputSize.y / windowSize.y};
    return {(out.x - viewport.x) / scale, (out.y - viewport.y) / scale};
}

Vec2 Letterbox::normalizedToLogical(Vec2 normalized) const {
    // Goes through window points so that touch and mouse share one conversion and its fallback.
    return windowToLogical({normalized.x * windowSize.x, normalized.y * windowSize.y});
}

}  // namespace dt::sdl
