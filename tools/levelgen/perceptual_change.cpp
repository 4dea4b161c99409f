/*
 * Compares two pictures pixel by pixel in CIELAB and counts the changes large enough to see. toLab
 * takes a colour through linear light and XYZ, deltaE76 gives the distance between two such
 * colours, and measurePerceptualChange totals the pixels and their bounds. The totals are then
 * multiplied by referenceAreaScale, so pictures of different widths can be compared.
 */
#include "perceptual_change.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace levelgen {
namespace {

// sRGB channel (0..255) to linear light, once per value.
const std::array<double, 256>& linearOf() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            double c = i / 255.0;
            t[static_cast<std::size_t>(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

double labCurve(double t) {
    // Cube root above e and a straight line below, so black (t = 0) gives 16/116 and toLab's 116 *
    // fy - 16 comes out as 0.
    constexpr double e = 216.0 / 24389.0, k = 24389.0 / 27.0;
    return t > e ? std::cbrt(t) : (k * t + 16) / 116;
}

}  // namespace

Lab toLab(std::uint32_t argb) {
    const auto& lin = linearOf();
    double r = lin[(argb >> 16) & 255u], g = lin[(argb >> 8) & 255u], b = lin[argb & 255u];
    // Linear sRGB to XYZ, each divided by the D65 white.
    double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    double fx = labCurve(x), fy = labCurve(y), fz = labCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double deltaE76(const Lab& p, const Lab& q) {
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

double referenceAreaScale(int width) {
    // A width of 512 gives 2 * 2 = 4 and 2048 gives 0.25; the max keeps a width of 0 from dividing
    // by zero.
    double f = static_cast<double>(kReferenceWidth) / std::max(1, width);
    return f * f;
}

PerceptualChange measurePerceptualChange(const Surface& a, const Surface& b, const Rect& area) {
    PerceptualChange c;
    Rect r = area.clipped({0, 0, std::min(a.width(), b.width()), std::min(a.height(), b.height())});
    a.flush();
    b.flush();
    // Starts inside out, so the first counted pixel sets all four sides; left unused when nothing
    // is counted.
    int x0 = r.right(), y0 = r.bottom(), x1 = r.x - 1, y1 = r.y - 1;
    for (int y = r.y; y < r.bottom(); ++y) {
        for (int x = r.x; x < r.right(); ++x) {
            std::uint32_t pa = a.pixel(x, y) & 0xFFFFFFu, pb = b.pixel(x, y) & 0xFFFFFFu;
            if (pa == pb) continue;
            Lab la = toLab(pa), lb = toLab(pb);
            double d = deltaE76(la, lb);
            c.largestDeltaE = std::max(c.largestDeltaE, d);
            if (d <= kVisibleDeltaE) continue;
            ++c.pixels;
            if (std::abs(la.l - lb.l) > kVisibleLightnessDelta) ++c.lightPixels;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (c.pixels) c.bounds = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    // The scale follows the width of a itself, not of the area, so a cropped surface is scaled by
    // its crop.
    const double s = referenceAreaScale(a.width());
    c.scaled = static_cast<double>(c.pixels) * s;
    c.lightScaled = static_cast<double>(c.lightPixels) * s;
    return c;
}

}  // namespace levelgen
