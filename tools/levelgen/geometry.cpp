#include "geometry.h"

#include <cmath>

namespace levelgen {

// Grows r to at least minW x minH around its centre, then shifts it inside bounds.
Rect fitInside(Rect r, int minW, int minH, const Rect& bounds) {
    if (r.w < minW) {
        r.x -= (minW - r.w) / 2;
        r.w = minW;
    }
    if (r.h < minH) {
        r.y -= (minH - r.h) / 2;
        r.h = minH;
    }
    r.x = std::clamp(r.x, bounds.x, std::max(bounds.x, bounds.right() - r.w));
    r.y = std::clamp(r.y, bounds.y, std::max(bounds.y, bounds.bottom() - r.h));
    return r.clipped(bounds);
}

int WorldMapping::minTapWidth() const {
    return static_cast<int>(std::ceil(kMinTap * pictureWidth / kWidth - 1e-9));
}

int WorldMapping::minTapHeight() const {
    return static_cast<int>(std::ceil(kMinTap * pictureHeight / kHeight - 1e-9));
}

}  // namespace levelgen
