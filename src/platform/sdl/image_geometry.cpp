/*
 * Works out which part of a picture lands on which part of the screen when it is sliced, partly
 * filled or fitted by its shape. The functions share no state: each result follows from the
 * arguments alone. Rectangles come back ready to draw, while the radial fan is in unit
 * coordinates, for the caller to scale.
 */
#include "image_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dt::sdl {

std::vector<Patch> nineSlice(Rect dst, Vec2 pictureSize, const float border[4], float unitScale,
                             float textureScale) {
    const float pl = border[0], pb = border[1], pr = border[2], pt = border[3];
    const float k = textureScale;
    // Screen sizes of the borders, shrunk together when they do not fit.
    float dl = pl * unitScale, dr = pr * unitScale, dt_ = pt * unitScale, db = pb * unitScale;
    // Each axis shrinks on its own. Borders of 20 and 40 in a width of 30 give f = 0.5, so 10 and
    // 20; the middle column is then left with no width and is dropped below.
    if (dl + dr > dst.w && dl + dr > 0) {
        const float f = dst.w / (dl + dr);
        dl *= f;
        dr *= f;
    }
    if (dt_ + db > dst.h && dt_ + db > 0) {
        const float f = dst.h / (dt_ + db);
        dt_ *= f;
        db *= f;
    }
    const float dxs[4] = {dst.x, dst.x + dl, dst.x + dst.w - dr, dst.x + dst.w};
    const float dys[4] = {dst.y, dst.y + dt_, dst.y + dst.h - db, dst.y + dst.h};
    // The source cuts keep the full borders even when the screen ones shrank, so corners are
    // scaled down, not cropped.
    const float sxs[4] = {0, pl * k, pictureSize.x - pr * k, pictureSize.x};
    const float sys[4] = {0, pt * k, pictureSize.y - pb * k, pictureSize.y};
    std::vector<Patch> out;
    out.reserve(9);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect d{dxs[col], dys[row], dxs[col + 1] - dxs[col], dys[row + 1] - dys[row]};
            const Rect s{sxs[col], sys[row], sxs[col + 1] - sxs[col], sys[row + 1] - sys[row]};
            if (d.w > 0 && d.h > 0 && s.w > 0 && s.h > 0) out.push_back({d, s});
        }
    return out;
}

Patch linearFill(Rect dst, Rect src, FillMethod method, int origin, float amount) {
    const float a = std::clamp(amount, 0.0f, 1.0f);
    if (method == FillMethod::Horizontal) {
        // Both rectangles are cut by the same fraction, so the picture is revealed, not squeezed.
        // With x = 100, w = 200, amount 0.25 and origin 1, the piece is 50 wide and starts at 250.
        const float dw = dst.w * a, sw = src.w * a;
        if (origin == 1) return {{dst.x + dst.w - dw, dst.y, dw, dst.h}, {src.x + src.w - sw, src.y, sw, src.h}};
        return {{dst.x, dst.y, dw, dst.h}, {src.x, src.y, sw, src.h}};
    }
    // Vertical: origin 0 is the bottom, which is the end of the y-down rectangles.
    const float dh = dst.h * a, sh = src.h * a;
    if (origin == 1) return {{dst.x, dst.y, dst.w, dh}, {src.x, src.y, src.w, sh}};
    return {{dst.x, dst.y + dst.h - dh, dst.w, dh}, {src.x, src.y + src.h - sh, src.w, sh}};
}

namespace {
// Where a ray from the centre at `deg` clockwise from straight up meets the unit square.
Vec2 squarePoint(double deg) {
    const double r = deg * std::numbers::pi / 180.0;
    const double dx = std::sin(r), dy = -std::cos(r);
    // Stretches the direction until its larger component reaches 0.5, the square's edge: 45
    // degrees gives (1, 0), 90 gives (1, 0.5).
    const double t = 0.5 / std::max(std::abs(dx), std::abs(dy));
    return {static_cast<float>(0.5 + dx * t), static_cast<float>(0.5 + dy * t)};
}
}  // namespace

std::vector<Vec2> radialFillFan(float amount) {
    // Written as a negation so that NaN gives an empty fan too.
    if (!(amount > 0)) return {};
    const double end = std::min(1.0f, amount) * 360.0;
    std::vector<Vec2> fan{{0.5f, 0.5f}, {0.5f, 0.0f}};
    // The square's corners lie at 45, 135, 225 and 315 degrees.
    for (double corner = 45; corner < end; corner += 90) fan.push_back(squarePoint(corner));
    // An end exactly on a corner is added only here, as the loop stops short of it. Amount 0.5
    // ends at 180: corners 45 and 135, then (0.5, 1).
    fan.push_back(end >= 360.0 ? Vec2{0.5f, 0.0f} : squarePoint(end));
    return fan;
}

Rect fitAspect(Rect dst, Vec2 pictureSize) {
    if (pictureSize.x <= 0 || pictureSize.y <= 0 || dst.w <= 0 || dst.h <= 0) return dst;
    const float k = std::min(dst.w / pictureSize.x, dst.h / pictureSize.y);
    const float w = pictureSize.x * k, h = pictureSize.y * k;
    return {dst.x + (dst.w - w) * 0.5f, dst.y + (dst.h - h) * 0.5f, w, h};
}

}  // namespace dt::sdl
