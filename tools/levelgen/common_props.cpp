/*
 * Draws props with cairo in a frame whose origin is at the prop's foot and whose negative y runs
 * upwards. A painter builds a path, hands it to a fill or stroke helper and goes on to the next,
 * so the order of calls is back to front. look.part switches an extra detail on or off and leaves
 * the other calls the same. paintFlame takes a position and height instead of a Look, and the
 * lantern and the candle use it for their detail.
 */
#include "common_props.h"

#include <cmath>

#include "shapes.h"

namespace levelgen {
namespace {
const Rgb kWhite = {1, 1, 1};
const Rgb kFlame = {1.0, 0.78, 0.25};
}  // namespace

void paintFlame(cairo_t* cr, double cx, double baseY, double h) {
    glow(cr, cx, baseY - h * 0.5, h * 1.3, {1.0, 0.85, 0.4}, 0.35);
    // Two mirrored curves run from the tip down the right side and back up the left. The measures
    // are multiples of h, so the flame keeps its shape at any size.
    cairo_move_to(cr, cx, baseY - h);
    cairo_curve_to(cr, cx + h * 0.45, baseY - h * 0.45, cx + h * 0.35, baseY, cx, baseY);
    cairo_curve_to(cr, cx - h * 0.35, baseY, cx - h * 0.45, baseY - h * 0.45, cx, baseY - h);
    paintShape(cr, kFlame, {0.4, 0.1, 1.4});
    ellipsePath(cr, cx, baseY - h * 0.3, h * 0.12, h * 0.22);
    fillFlat(cr, {1, 1, 0.85}, 0.9);
}

void paintRoundTree(cairo_t* cr, const Look& look) {
    roundedRect(cr, -0.06, -0.45, 0.12, 0.46, 0.03);
    paintShape(cr, hex("#8a5a3b"), {0.2, 0.25});
    Rgb leaf = look.main;
    // Starts clean so that the path holds only the three ellipses of the crown. The crown reaches
    // down to -0.32 and so covers the top of the trunk at -0.45.
    cairo_new_path(cr);
    ellipsePath(cr, 0, -0.62, 0.33, 0.3);
    ellipsePath(cr, -0.2, -0.5, 0.2, 0.17);
    ellipsePath(cr, 0.21, -0.52, 0.19, 0.16);
    // The shadow has to come before the fill, or it would lie over the leaves.
    dropShadow(cr, 3, 4, 0.18);
    paintShape(cr, leaf, {0.3, 0.25});
    glint(cr, -0.1, -0.74, 0.12, 0.07, 0.35);
    if (look.part) {
        for (Pt p : {Pt{-0.14, -0.6}, Pt{0.12, -0.72}, Pt{0.17, -0.5}, Pt{-0.05, -0.46}}) {
            circlePath(cr, p.x, p.y, 0.045);
            paintShape(cr, look.accent, {0.3, 0.2, 1.4});
        }
    }
}

void paintPineTree(cairo_t* cr, const Look& look) {
    roundedRect(cr, -0.05, -0.14, 0.1, 0.15, 0.02);
    paintShape(cr, hex("#7a4e33"));
    for (int i = 0; i < 3; ++i) {
        // The tiers run from -1 to -0.55, -0.78 to -0.35 and -0.56 to -0.15, each wider than the
        // last. Each lower tier starts above the bottom edge of the one before, so they overlap
        // without a gap.
        double top = -1 + i * 0.22, bottom = -0.55 + i * 0.2, w = 0.22 + i * 0.08;
        polygonPath(cr, {{0, top}, {w, bottom}, {-w, bottom}});
        paintShape(cr, look.main, {0.25, 0.3});
    }
    if (look.part) {
        starPath(cr, 0, -0.98, 0.09, 0.04, 5);
        paintShape(cr, look.accent, {0.4, 0.1, 1.6});
    }
}

void paintBush(cairo_t* cr, const Look& look) {
    // The four lobes differ in size but all end at -0.02 or -0.01, which gives the bush an even
    // foot.
    cairo_new_path(cr);
    ellipsePath(cr, -0.22, -0.3, 0.26, 0.28);
    ellipsePath(cr, 0.16, -0.36, 0.3, 0.34);
    ellipsePath(cr, 0.38, -0.22, 0.2, 0.2);
    ellipsePath(cr, -0.45, -0.18, 0.16, 0.17);
    paintShape(cr, look.main, {0.3, 0.25});
    if (look.part) {
        for (Pt p : {Pt{-0.25, -0.42}, Pt{0.12, -0.55}, Pt{0.33, -0.3}, Pt{-0.05, -0.25}}) {
            starPath(cr, p.x, p.y, 0.07, 0.035, 5);
            paintShape(cr, look.accent, {0.3, 0.1, 1.2});
        }
    }
}

void paintCloud(cairo_t* cr, const Look& look) {
    Rgb c = lighten(look.main, 0.75);
    cairo_new_path(cr);
    ellipsePath(cr, -0.5, -0.3, 0.38, 0.28);
    ellipsePath(cr, 0.05, -0.52, 0.48, 0.45);
    ellipsePath(cr, 0.55, -0.32, 0.36, 0.3);
    // The bar gives the cloud a flat base at 0; its corner radius is half its height, so the ends
    // are round.
    roundedRect(cr, -0.85, -0.34, 1.75, 0.34, 0.17);
    paintShape(cr, c, {0.1, 0.12, 2});
    glint(cr, -0.1, -0.72, 0.25, 0.1, 0.5);
    if (look.part) {
        // The puff begins at 0.92, just past the right lobe's edge at 0.91, so it stands apart
        // from the cloud's body.
        ellipsePath(cr, 1.08, -0.15, 0.16, 0.13);
        paintShape(cr, c, {0.1, 0.12, 2});
    }
}

void paintCrescentMoon(cairo_t* cr, const Look& look) {
    glow(cr, 0, -0.5, 0.75, lighten(look.main, 0.4), 0.25);
    crescentPath(cr, 0, -0.5, 0.45, 0.2, -0.08, 0.38);
    paintShape(cr, look.main, {0.3, 0.15});
    if (look.part) {
        starPath(cr, 0.42, -0.12, 0.12, 0.05, 5);
        // Painted in main, not accent, so the star follows the moon's colour.
        paintShape(cr, look.main, {0.3, 0.1, 1.5});
    }
}

void paintSparkle(cairo_t* cr, const Look& look) {
    glow(cr, 0, -0.5, 0.5, look.main, 0.4);
    starPath(cr, 0, -0.5, 0.45, 0.1, 4);
    paintShape(cr, lighten(look.main, 0.3), {0.3, 0.1, 1.6});
    if (look.part) {
        starPath(cr, -0.38, -0.18, 0.14, 0.04, 4);
        paintShape(cr, lighten(look.main, 0.3), {0.3, 0.1, 1.2});
        starPath(cr, 0.36, -0.82, 0.11, 0.03, 4);
        paintShape(cr, lighten(look.main, 0.3), {0.3, 0.1, 1.2});
    }
}

void paintFlower(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 0.05, -0.3, -0.05, -0.5, 0, -0.7);
    strokeLine(cr, hex("#3f8f3a"), 3);
    if (look.part) {
        cairo_move_to(cr, 0.01, -0.3);
        cairo_curve_to(cr, 0.15, -0.42, 0.3, -0.36, 0.32, -0.3);
        cairo_curve_to(cr, 0.22, -0.22, 0.1, -0.22, 0.01, -0.3);
        paintShape(cr, hex("#4caf50"), {0.3, 0.2, 1.4});
    }
    // The variant adds petals: 0 gives five, 72 degrees apart, and 2 gives seven.
    for (int i = 0; i < 5 + look.variant; ++i) {
        double a = i * 2 * kPi / (5 + look.variant);
        ellipsePath(cr, 0.14 * std::cos(a), -0.78 + 0.14 * std::sin(a), 0.1, 0.1);
    }
    paintShape(cr, look.main, {0.3, 0.2, 1.6});
    // Petals come within 0.04 of the middle, so this disc of radius 0.08 covers the hole they
    // leave.
    circlePath(cr, 0, -0.78, 0.08);
    paintShape(cr, hex("#ffd54a"), {0.3, 0.2, 1.4});
}

void paintLantern(cairo_t* cr, const Look& look) {
    roundedRect(cr, -0.16, -0.06, 0.32, 0.06, 0.02);
    paintShape(cr, darken(look.main, 0.2));
    roundedRect(cr, -0.13, -0.62, 0.26, 0.56, 0.05);
    paintShape(cr, hex("#fff3c4"), {0.1, 0.25, 2});
    // Drawn after the glass and before the posts and roof, so that the flame appears inside the
    // lantern.
    if (look.part) paintFlame(cr, 0, -0.18, 0.3);
    for (double x : {-0.13, 0.13}) {
        // Each move starts a separate subpath, so one stroke draws both posts with no line between
        // them.
        cairo_move_to(cr, x, -0.62);
        cairo_line_to(cr, x, -0.06);
    }
    strokeLine(cr, outlineOf(look.main), 3.5);
    polygonPath(cr, {{-0.2, -0.62}, {0.2, -0.62}, {0.08, -0.78}, {-0.08, -0.78}});
    paintShape(cr, look.main);
    circlePath(cr, 0, -0.86, 0.07);
    strokeLine(cr, outlineOf(look.main), 3);
}

void paintPresent(cairo_t* cr, const Look& look) {
    roundedRect(cr, -0.42, -0.62, 0.84, 0.62, 0.04);
    dropShadow(cr, 3, 3, 0.2);
    paintShape(cr, look.main);
    roundedRect(cr, -0.47, -0.74, 0.94, 0.16, 0.04);
    paintShape(cr, lighten(look.main, 0.1));
    // The ribbon runs from the lid's top to the ground, so it must follow both box and lid.
    cairo_rectangle(cr, -0.07, -0.74, 0.14, 0.74);
    paintShape(cr, look.accent, {0.3, 0.2, 1.4});
    if (look.part) {
        cairo_new_path(cr);
        ellipsePath(cr, -0.16, -0.84, 0.16, 0.1);
        ellipsePath(cr, 0.16, -0.84, 0.16, 0.1);
        paintShape(cr, look.accent, {0.3, 0.2, 1.6});
        circlePath(cr, 0, -0.8, 0.06);
        paintShape(cr, look.accent);
    }
}

void paintBalloon(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, 0, -0.38);
    cairo_curve_to(cr, 0.08, -0.28, -0.08, -0.12, 0.02, 0);
    strokeLine(cr, hex("#6b6b6b"), 1.6);
    cairo_new_path(cr);
    ellipsePath(cr, 0, -0.68, 0.24, 0.3);
    paintShape(cr, look.main, {0.35, 0.25});
    // The knot covers the spot at -0.38 where string and balloon meet.
    polygonPath(cr, {{0, -0.39}, {0.05, -0.34}, {-0.05, -0.34}});
    paintShape(cr, look.main);
    if (look.part) {
        cairo_move_to(cr, -0.13, -0.78);
        cairo_curve_to(cr, -0.12, -0.86, -0.06, -0.9, 0.0, -0.92);
        strokeLine(cr, kWhite, 4, 0.8);
    }
}

void paintCandle(cairo_t* cr, const Look& look) {
    roundedRect(cr, -0.13, -0.62, 0.26, 0.62, 0.03);
    paintShape(cr, look.main, {0.35, 0.2, 2, true});
    cairo_move_to(cr, 0.06, -0.62);
    cairo_curve_to(cr, 0.09, -0.52, 0.05, -0.48, 0.08, -0.42);
    strokeLine(cr, lighten(look.main, 0.4), 4);
    cairo_move_to(cr, 0, -0.62);
    cairo_line_to(cr, 0, -0.68);
    strokeLine(cr, hex("#3a2a22"), 2);
    // The flame stands at -0.67, just below the wick's tip at -0.68, so the two join.
    if (look.part) paintFlame(cr, 0, -0.67, 0.3);
}

void paintStarShape(cairo_t* cr, const Look& look) {
    starPath(cr, 0, -0.5, 0.5, 0.24, 5);
    dropShadow(cr, 2, 3, 0.2);
    paintShape(cr, look.main, {0.35, 0.2, 2.4});
    if (look.part) {
        circlePath(cr, -0.09, -0.52, 0.035);
        circlePath(cr, 0.09, -0.52, 0.035);
        fillFlat(cr, hex("#3a2a22"));
        // Angles in cairo grow towards positive y, which is down here, so this arc is the lower
        // half of a circle and reads as a smile.
        cairo_arc(cr, 0, -0.44, 0.07, 0.2, kPi - 0.2);
        strokeLine(cr, hex("#3a2a22"), 2);
    }
}

}  // namespace levelgen
