/*
 * Counts the changed pixels of two surfaces inside an area and boxes them, leaving out whatever
 * lies beyond either surface.
 */
#include "pixel_change.h"

#include <algorithm>

namespace levelgen {

ChangeStats measureChange(const Surface& a, const Surface& b, const Rect& area) {
    Rect r = area.clipped({0, 0, std::min(a.width(), b.width()), std::min(a.height(), b.height())});
    ChangeStats s;
    // Starts inside out, so the first changed pixel sets all four sides; with no change, the
    // bounds keep their default.
    int x0 = r.right(), y0 = r.bottom(), x1 = r.x - 1, y1 = r.y - 1;
    for (int y = r.y; y < r.bottom(); ++y) {
        for (int x = r.x; x < r.right(); ++x) {
            PixelDelta d = comparePixels(a.pixel(x, y), b.pixel(x, y));
            if (!d.changed) continue;
            ++s.changed;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (s.changed) s.bounds = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return s;
}

}  // namespace levelgen
