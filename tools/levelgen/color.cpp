/*
 * Converts colours between RGB, HSL and hex text, blends them and measures them. hueShift and
 * withLightness go through HSL and back, which clamps saturation and lightness to 0..1, while mix,
 * lighten and darken work on the RGB channels directly and do not clamp.
 */
#include "color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace levelgen {
namespace {

struct Hsl {
    double h, s, l;
};

Hsl toHsl(Rgb c) {
    double mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    double l = (mx + mn) / 2, h = 0, s = 0;
    if (mx > mn) {
        double d = mx - mn;
        s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
        // Adding 6 keeps the hue from going negative when blue exceeds green: {1, 0, 0.5} gives
        // -0.5 + 6 = 5.5, which becomes 330 degrees.
        if (mx == c.r) h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
        else if (mx == c.g) h = (c.b - c.r) / d + 2;
        else h = (c.r - c.g) / d + 4;
        h *= 60;
    }
    return {h, s, l};
}

double hueChannel(double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

Rgb fromHsl(Hsl c) {
    // The double fmod brings negative and large angles into one turn, so -30 becomes 330 and then
    // about 0.917.
    double h = std::fmod(std::fmod(c.h, 360) + 360, 360) / 360;
    double l = std::clamp(c.l, 0.0, 1.0), s = std::clamp(c.s, 0.0, 1.0);
    if (s == 0) return {l, l, l};
    double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
    return {hueChannel(p, q, h + 1.0 / 3), hueChannel(p, q, h), hueChannel(p, q, h - 1.0 / 3)};
}

}  // namespace

Rgb hex(const char* text) {
    // Text without hex digits yields 0, which is black.
    unsigned long v = std::strtoul(text + (text[0] == '#' ? 1 : 0), nullptr, 16);
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb lighten(Rgb c, double amount) { return mix(c, {1, 1, 1}, amount); }
Rgb darken(Rgb c, double amount) { return mix(c, {0, 0, 0}, amount); }

Rgb hueShift(Rgb c, double degrees) {
    Hsl h = toHsl(c);
    h.h += degrees;
    return fromHsl(h);
}

Rgb withLightness(Rgb c, double l) {
    Hsl h = toHsl(c);
    h.l = l;
    return fromHsl(h);
}

double luma(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }
double lightness(Rgb c) { return toHsl(c).l; }
double saturation(Rgb c) { return toHsl(c).s; }
double colourDistance(Rgb a, Rgb b) {
    double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return std::sqrt((dr * dr + dg * dg + db * db) / 3);
}

std::string toHex(Rgb c) {
    auto ch = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    // Room for the # sign, six digits and the terminator; the clamp above holds each channel to
    // two digits.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", ch(c.r), ch(c.g), ch(c.b));
    return buf;
}

}  // namespace levelgen
