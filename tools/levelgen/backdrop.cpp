/*
 * Paints backdrop layers with cairo, placing them by the picture's size and horizon and colouring
 * many of them from its mood. Layers cover what was painted before, so callers must work from back
 * to front. Sky and ground seed their own generators from the backdrop's seed, while stars, hills
 * and speckles draw from the caller's, so changing how many numbers those take shifts whatever the
 * caller draws next.
 */
#include "backdrop.h"

#include <cmath>

#include "shapes.h"

namespace levelgen {

namespace {

// Fills the picture from `from` down to its foot, shading from `top` at `from` to `low` at `to`.
void verticalGradient(cairo_t* cr, const Backdrop& b, double from, double to, Rgb top, Rgb low) {
    // Cairo pads a linear gradient by default, so everything below `to` keeps the colour `low`.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, from, 0, to);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, low.r, low.g, low.b);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, from, b.width, b.height - from);
    cairo_fill(cr);
    // The context holds its own reference to the pattern; this gives up ours.
    cairo_pattern_destroy(g);
}

}  // namespace

// The sky's shading ends at the horizon but fills the whole picture, so a ridge dipping
// below the horizon never shows bare canvas.
// Streaks and soft banks of cloud keep a wide sky from reading as one empty patch.
void skyGradient(cairo_t* cr, const Backdrop& b) {
    verticalGradient(cr, b, 0, b.horizon, b.mood.skyTop, b.mood.skyLow);
    // The changed seed gives the clouds a sequence of their own.
    Rng rng(b.seed ^ 0x51e5u);
    const Rgb wisp = b.mood.night ? lighten(b.mood.skyTop, 0.25) : lighten(b.mood.skyLow, 0.6);
    for (int i = 0; i < 26; ++i) {
        double y = rng.range(20, b.horizon * 0.85), w = rng.range(140, 420);
        ellipsePath(cr, rng.range(-60, b.width + 60.0), y, w / 2, rng.range(5, 14));
        fillFlat(cr, wisp, rng.range(0.18, 0.32));
    }
    for (int i = 0; i < 10; ++i) {
        double y = rng.range(30, b.horizon * 0.8), r = rng.range(50, 110);
        double x = rng.range(0, b.width);
        // Three overlapping ellipses share one path and one fill, so the overlaps do not turn more
        // opaque than the rest of the bank.
        cairo_new_path(cr);
        ellipsePath(cr, x - r * 0.6, y, r * 0.7, r * 0.4);
        ellipsePath(cr, x, y - r * 0.2, r * 0.8, r * 0.5);
        ellipsePath(cr, x + r * 0.7, y, r * 0.6, r * 0.35);
        fillFlat(cr, wisp, rng.range(0.12, 0.22));
    }
}

void starField(cairo_t* cr, const Backdrop& b, Rng& rng, int count) {
    for (int i = 0; i < count; ++i) {
        double x = rng.range(0, b.width), y = rng.range(0, b.horizon * 0.8);
        double r = rng.range(0.8, 2.2);
        double a = rng.range(0.35, 0.9);
        // Radii run from 0.8 to 2.2, so only the largest become star shapes; a radius of 2 gives
        // 4.8 and 1.6.
        if (r > 1.9) {
            starPath(cr, x, y, r * 2.4, r * 0.8, 4);
            fillFlat(cr, {1, 1, 0.9}, a);
        } else {
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
            fillFlat(cr, {1, 1, 0.95}, a);
        }
    }
}

// The ridge is the sum of two sine waves whose weights, 0.65 and 0.35, add up to 1, so it stays
// within `amplitude` of `baseY`: 400 and 50 keep it between 350 and 450.
void hillBand(cairo_t* cr, const Backdrop& b, Rng& rng, double baseY, double amplitude, Rgb colour,
              double waves) {
    double p1 = rng.range(0, 2 * kPi), p2 = rng.range(0, 2 * kPi);
    // With `waves` at 3, the broad wave repeats 1.2 to 1.8 times across the picture and the fine
    // one 3.15 to 4.35 times.
    double f1 = waves * rng.range(0.8, 1.2), f2 = waves * rng.range(2.1, 2.9);
    cairo_move_to(cr, 0, b.height);
    for (int x = 0; x <= b.width; x += 8) {
        double u = static_cast<double>(x) / b.width * 2 * kPi;
        double y = baseY - amplitude * (0.65 * std::sin(u * f1 / 2 + p1) + 0.35 * std::sin(u * f2 / 2 + p2));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, b.width, b.height);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, baseY - amplitude, 0, baseY + amplitude * 2);
    Rgb top = lighten(colour, 0.12), low = darken(colour, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, low.r, low.g, low.b);
    cairo_set_source(cr, g);
    // Keeps the path, which the outline below strokes again.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 2);
    setColour(cr, darken(colour, 0.25), 0.5);
    cairo_stroke(cr);
}

// Mottled patches, larger towards the front, keep the ground from one flat colour.
void groundGradient(cairo_t* cr, const Backdrop& b, double fromY) {
    verticalGradient(cr, b, fromY, b.height, b.mood.groundTop, b.mood.groundLow);
    // Mixing in the start height gives grounds that begin at different heights different patches.
    Rng rng(b.seed ^ static_cast<std::uint64_t>(fromY * 131));
    for (int i = 0; i < 110; ++i) {
        // `d` grows from 0.3 at the top of the ground to 1 at the foot. The `max` avoids dividing
        // by zero when the ground has no height.
        double y = rng.range(fromY + 6, b.height), d = 0.3 + 0.7 * (y - fromY) / std::max(1.0, b.height - fromY);
        ellipsePath(cr, rng.range(-40, b.width + 40.0), y, rng.range(40, 110) * d, rng.range(6, 16) * d);
        Rgb c = rng.chance(0.5) ? lighten(b.mood.groundTop, 0.14) : darken(b.mood.groundLow, 0.12);
        fillFlat(cr, c, rng.range(0.25, 0.45));
    }
}

void groundSpeckles(cairo_t* cr, const Backdrop& b, Rng& rng, Rgb colour, int count) {
    for (int i = 0; i < count; ++i) {
        double y = rng.range(b.horizon + 20, b.height - 4);
        // Halfway between horizon and foot the depth is 0.75, so `s` is 5.25 and the strokes are
        // 1.5 wide.
        double depth = 0.5 + 0.5 * (y - b.horizon) / (b.height - b.horizon);
        double x = rng.range(0, b.width), s = 7 * depth;
        cairo_move_to(cr, x - s, y);
        cairo_line_to(cr, x - s * 0.4, y - s * 1.2);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + s * 0.2, y - s * 1.5);
        cairo_move_to(cr, x + s * 0.9, y);
        cairo_line_to(cr, x + s * 0.6, y - s * 1.1);
        strokeLine(cr, colour, 2 * depth, 0.45);
    }
}

void farCloud(cairo_t* cr, double cx, double cy, double w, double alpha) {
    cairo_new_path(cr);
    ellipsePath(cr, cx - w * 0.25, cy, w * 0.28, w * 0.14);
    ellipsePath(cr, cx + w * 0.05, cy - w * 0.08, w * 0.26, w * 0.18);
    ellipsePath(cr, cx + w * 0.3, cy + w * 0.01, w * 0.22, w * 0.12);
    fillFlat(cr, {1, 1, 1}, alpha);
}

// Like the sky, the wall's shading ends at the horizon but fills the whole picture.
void roomWall(cairo_t* cr, const Backdrop& b, Rgb top, Rgb low) { verticalGradient(cr, b, 0, b.horizon, top, low); }

void plankFloor(cairo_t* cr, const Backdrop& b, Rgb top, Rgb low, int boards) {
    verticalGradient(cr, b, b.horizon, b.height, top, low);
    // Boards converge towards a vanishing point above the middle of the picture.
    double vx = b.width / 2.0, vy = b.horizon - (b.height - b.horizon) * 1.6;
    // Boards start well outside both edges because the lines draw together upwards. With 0 to
    // `boards` alone, the seams would cover only about 19% to 81% of the width at the horizon.
    for (int i = -boards; i <= 2 * boards; ++i) {
        double xb = b.width * (i / static_cast<double>(boards));
        // With `vy` set as above, this is 1.6 / 2.6, about 0.62, for any horizon above the foot.
        double t = (b.horizon - vy) / (b.height - vy);
        cairo_move_to(cr, vx + (xb - vx) * t, b.horizon);
        cairo_line_to(cr, xb, b.height);
    }
    strokeLine(cr, darken(low, 0.35), 2, 0.5);
    cairo_move_to(cr, 0, b.horizon);
    cairo_line_to(cr, b.width, b.horizon);
    strokeLine(cr, darken(top, 0.45), 5, 0.8);
}

void vignette(cairo_t* cr, const Backdrop& b, double alpha) {
    // `r` reaches from the centre to a corner. Darkening starts at 0.55 of it and would be
    // complete at 1.05, so corners get 90% of `alpha`: 0.27 for 0.3.
    double cx = b.width / 2.0, cy = b.height / 2.0, r = std::hypot(cx, cy);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.55, cx, cy, r * 1.05);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, alpha);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

}  // namespace levelgen
