#pragma once
// Pixel rectangles and the mapping from the left picture's pixels to world units.
#include <algorithm>

namespace levelgen {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;

    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    int area() const { return empty() ? 0 : w * h; }
    bool contains(int px, int py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    bool overlaps(const Rect& o) const {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    Rect grown(int by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        int nx = std::min(x, o.x), ny = std::min(y, o.y);
        return {nx, ny, std::max(right(), o.right()) - nx, std::max(bottom(), o.bottom()) - ny};
    }
    Rect clipped(const Rect& to) const {
        int nx = std::max(x, to.x), ny = std::max(y, to.y);
        return {nx, ny, std::max(0, std::min(right(), to.right()) - nx),
                std::max(0, std::min(bottom(), to.bottom()) - ny)};
    }
    bool operator==(const Rect&) const = default;
};

// Grows r to at least minW x minH around its centre, then shifts it inside bounds.
Rect fitInside(Rect r, int minW, int minH, const Rect& bounds);

// Where the left picture sits in the world: x -9.5..-0.1, y 5.3 (top) .. -4.13 (bottom).
struct WorldMapping {
    static constexpr double kLeft = -9.5, kTop = 5.3, kWidth = 9.4, kHeight = 9.43;
    // The smallest tap area of a difference, in world units on each side.
    static constexpr double kMinTap = 0.8;

    int pictureWidth = 1024, pictureHeight = 1027;

    double x(double px) const { return kLeft + px * kWidth / pictureWidth; }
    double y(double py) const { return kTop - py * kHeight / pictureHeight; }
    double w(double pw) const { return pw * kWidth / pictureWidth; }
    double h(double ph) const { return ph * kHeight / pictureHeight; }
    // The smallest region in pixels that still gives the minimum tap area.
    int minTapWidth() const;
    int minTapHeight() const;
};

}  // namespace levelgen
