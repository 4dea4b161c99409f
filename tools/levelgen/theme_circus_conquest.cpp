// Circus: the big top grounds under bunting, the ring inside the tent, the midway, the
// backstage, the fairground at night and the circus train, with clowns, ringmasters and
// children among balloons, podiums, popcorn, juggling pins, cannons and candy floss.
#include <cmath>

#include "backdrop.h"
#include "common_props.h"
#include "figures.h"
#include "scenery.h"
#include "shapes.h"
#include "themes_all.h"

namespace levelgen {
namespace {

// Hangs a cord from (x0, y) to (x1, y) in canvas pixels and spaces flags along it. As y grows
// downwards, a positive sag lowers the cord. It takes one draw from the caller's rng, for the
// first colour.
void bunting(cairo_t* cr, double x0, double x1, double y, double sag, Rng& rng) {
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y + sag, x0 + 2 * (x1 - x0) / 3, y + sag, x1, y);
    strokeLine(cr, hex("#6a4a3a"), 2);
    const Rgb flags[] = {hex("#e84a4a"), hex("#ffd24a"), hex("#3a9ae8"), hex("#4cc05a"), hex("#f06ab0")};
    // One step per 34 pixels, rounded down: a span of 340 gives n = 10 and nine flags, as the loop
    // leaves out both ends. Under 68 pixels n is 1 or less, so no flag is drawn and the division
    // by n is never reached.
    int n = static_cast<int>((x1 - x0) / 34);
    int k = rng.between(0, 4);
    for (int i = 1; i < n; ++i) {
        double t = static_cast<double>(i) / n;
        // With both control points sag lower, the cord's height works out as y + 3 * sag * t * (1
        // - t), and 0.75 * 4 is that 3. For sag 60 at t = 0.5 a flag hangs 45 below y. Changing
        // the control points means changing this formula too.
        double x = x0 + (x1 - x0) * t, yy = y + sag * 0.75 * 4 * t * (1 - t) * 1.0;
        polygonPath(cr, {{x - 10, yy}, {x + 10, yy}, {x, yy + 22}});
        paintShape(cr, flags[k++ % 5], {0.2, 0.2, 1.2});
    }
}

// Paints the open-air scene from back to front in canvas pixels; later layers cover earlier ones,
// so moving a call changes what shows. The generator is seeded from b.seed and used in sequence,
// so adding or dropping a draw alters the random choices after it.
void backdrop(cairo_t* cr, const Backdrop& b) {
    Rng rng(b.seed);
    skyGradient(cr, b);
    if (b.mood.night) starField(cr, b, rng, 60);
    else
        for (int i = 0; i < 4; ++i)
            farCloud(cr, rng.range(0, b.width), rng.range(40, b.horizon * 0.5), rng.range(120, 200), 0.5);
    hillBand(cr, b, rng, b.horizon - 10, 20, mix(b.mood.skyLow, b.mood.groundTop, 0.5), 2);
    groundGradient(cr, b, b.horizon + 8);
    // The sawdust ring.
    ellipsePath(cr, b.width / 2.0, b.horizon + (b.height - b.horizon) * 0.62, b.width * 0.55, (b.height - b.horizon) * 0.34);
    // The ellipse is 1.1 canvas widths across, so its sides run off the picture. It spans 0.62 -
    // 0.34 = 28% to 96% of the ground's depth, which keeps it clear of the horizon. The red border
    // repeats the same four numbers.
    paintShape(cr, hex("#f2d29a"), {0.1, 0.15, 0});
    ellipsePath(cr, b.width / 2.0, b.horizon + (b.height - b.horizon) * 0.62, b.width * 0.55, (b.height - b.horizon) * 0.34);
    strokeLine(cr, hex("#d8323a"), 10);
    bunting(cr, -10, b.width + 10, 28, 60, rng);
    // The first string sags to 28 + 45 = 73 at mid-span and its flags end at 95, so a second one
    // starting at y = 120 stays below it.
    if (b.variant > 0) bunting(cr, -10, b.width * 0.6, 120, 50, rng);
    vignette(cr, b, b.mood.night ? 0.35 : 0.15);
}

// Paints the tent in the units the painters here share: x runs either side of 0, y = 0 is the
// ground, and negative y goes up to about -1. Line widths such as 2.2 are far larger than these
// units, so they are on another scale than the coordinates.
void paintBigTop(cairo_t* cr, const Look& look) {
    Rgb a = look.main, b = look.accent;
    // Walls in stripes.
    for (int i = 0; i < 8; ++i) {
        // Eight strips of 0.125 fill the wall exactly, from -0.5 to 0.5, so a new count needs a
        // new width.
        double x0 = -0.5 + i * 0.125;
        cairo_rectangle(cr, x0, -0.42, 0.125, 0.42);
        paintShape(cr, i % 2 ? b : a, {0.15, 0.25, 0});
    }
    // The frame is stroked after all the stripes, because a later fill would cover part of an
    // outline drawn earlier.
    cairo_rectangle(cr, -0.5, -0.42, 1.0, 0.42);
    strokeLine(cr, outlineOf(a), 2.2);
    // Roof in stripes.
    for (int i = 0; i < 8; ++i) {
        // Strips of 0.14 make the eaves 1.12 wide, 0.06 past the wall on each side, and they all
        // meet at the one peak.
        double x0 = -0.56 + i * 0.14, x1 = x0 + 0.14;
        polygonPath(cr, {{x0, -0.42}, {x1, -0.42}, {0, -0.9}});
        paintShape(cr, i % 2 ? b : a, {0.3, 0.15, 0});
    }
    polygonPath(cr, {{-0.56, -0.42}, {0.56, -0.42}, {0, -0.9}});
    strokeLine(cr, outlineOf(a), 2.2);
    for (int i = 0; i < 8; ++i) {
        // Adding 0.07, half a roof strip, centres a ball on each stripe, from -0.49 to 0.49.
        // Coming after walls and roof, the balls sit over the line where the two meet.
        double x = -0.56 + i * 0.14 + 0.07;
        circlePath(cr, x, -0.42, 0.035);
        paintShape(cr, hex("#ffd24a"), {0.3, 0.2, 1.2});
    }
    polygonPath(cr, {{-0.1, 0}, {0, -0.3}, {0.1, 0}});
    fillFlat(cr, hex("#3a1a1a"));
    cairo_move_to(cr, 0, -0.9);
    cairo_line_to(cr, 0, -1.02);
    strokeLine(cr, hex("#5a3a2a"), 3);
    polygonPath(cr, {{0, -1.02}, {0.1, -0.98}, {0, -0.94}});
    paintShape(cr, look.extra);
}

// Works from the back forward, starting with the wall. dropShadow comes between a path and its
// paintShape, and the path is not laid again, so paintShape depends on it still being there.
void paintBooth(cairo_t* cr, const Look& look) {
    cairo_rectangle(cr, -0.4, -0.7, 0.8, 0.7);
    dropShadow(cr, 4, 4, 0.2);
    paintShape(cr, look.main, {0.25, 0.25, 2.2});
    roundedRect(cr, -0.28, -0.58, 0.56, 0.3, 0.05);
    paintShape(cr, hex("#fff3d0"), {0.1, 0.2, 1.8});
    for (int i = 0; i < 6; ++i) {
        double x0 = -0.48 + i * 0.16;
        cairo_move_to(cr, x0, -0.72);
        cairo_line_to(cr, x0 + 0.16, -0.72);
        cairo_line_to(cr, x0 + 0.16, -0.82);
        cairo_arc(cr, x0 + 0.08, -0.72, 0.08, 0, kPi);
        cairo_close_path(cr);
        paintShape(cr, i % 2 ? hex("#ffffff") : look.accent, {0.2, 0.2, 1.5});
    }
    polygonPath(cr, {{-0.5, -0.82}, {0.5, -0.82}, {0, -1.0}});
    paintShape(cr, look.accent);
    // A ticket over the counter.
    roundedRect(cr, -0.16, -0.24, 0.32, 0.13, 0.02);
    paintShape(cr, hex("#ffd24a"), {0.3, 0.2, 1.6});
    // The ticket runs from -0.24 to -0.11, so -0.175 is its middle; move the two together.
    starPath(cr, 0, -0.175, 0.04, 0.018, 5);
    fillFlat(cr, look.accent);
}

// Frame, spokes, rim and cars come before the hub, which then covers the point where legs and
// spokes meet. A centre 0.56 up and a radius of 0.4 leave the rim 0.16 above the ground.
void paintFerrisWheel(cairo_t* cr, const Look& look) {
    const double cx = 0, cy = -0.56, r = 0.4;
    // The A-frame.
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, s * 0.3, 0);
    }
    // A wide dark stroke under a narrower coloured one makes an outlined bar: 9 under 5 leaves a
    // margin of 2 on each side. The rim below uses the same pair.
    strokeLine(cr, outlineOf(look.main), 9);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, s * 0.3, 0);
    }
    strokeLine(cr, look.main, 5);
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    strokeLine(cr, lighten(look.main, 0.4), 2);
    circlePath(cr, cx, cy, r);
    strokeLine(cr, outlineOf(look.main), 9);
    circlePath(cr, cx, cy, r);
    strokeLine(cr, look.main, 5);
    const Rgb cars[] = {hex("#e84a4a"), hex("#ffd24a"), hex("#3a8ae8"), hex("#4cc05a")};
    for (int i = 0; i < 8; ++i) {
        // The extra pi / 8, half a step, puts each car midway between two spokes.
        double a = i * kPi / 4 + kPi / 8;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        cairo_move_to(cr, x, y);
        // Cars drop straight down from the rim whatever the angle, so they hang upright. The
        // lowest attach at about -0.19 and end near -0.08, still off the ground.
        cairo_line_to(cr, x, y + 0.04);
        strokeLine(cr, hex("#5a4a3a"), 2);
        roundedRect(cr, x - 0.05, y + 0.04, 0.1, 0.07, 0.025);
        paintShape(cr, cars[i % 4], {0.3, 0.2, 1.6});
    }
    circlePath(cr, cx, cy, 0.04);
    paintShape(cr, hex("#ffd24a"), {0.3, 0.2, 1.8});
}

// A drum with straight sides and a bowed foot. The lid ellipse is centred on the body's flat top
// edge at -0.6 and is just as wide, so it hides that edge only while the numbers agree.
void paintPodium(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.45, -0.6);
    cairo_line_to(cr, -0.45, -0.08);
    cairo_curve_to(cr, -0.45, 0.04, 0.45, 0.04, 0.45, -0.08);
    cairo_line_to(cr, 0.45, -0.6);
    cairo_close_path(cr);
    dropShadow(cr, 3, 3, 0.2);
    paintShape(cr, look.main, {0.3, 0.25, 2.2, true});
    cairo_move_to(cr, -0.45, -0.2);
    cairo_curve_to(cr, -0.45, -0.1, 0.45, -0.1, 0.45, -0.2);
    strokeLine(cr, hex("#ffd24a"), 5);
    ellipsePath(cr, 0, -0.6, 0.45, 0.1);
    paintShape(cr, lighten(look.main, 0.15), {0.3, 0.2, 2});
    // look.part switches an optional detail on. The painters in this file that read it are
    // registered with hasPart = true; the three landmark painters above ignore it and are
    // registered with false.
    if (look.part) {
        starPath(cr, 0, -0.36, 0.14, 0.06, 5);
        paintShape(cr, hex("#ffd24a"), {0.4, 0.2, 1.5});
    }
}

void paintPopcorn(cairo_t* cr, const Look& look) {
    if (look.part)
        for (Pt p : {Pt{-0.2, -0.78}, Pt{0.0, -0.86}, Pt{0.2, -0.78}, Pt{-0.1, -0.92}, Pt{0.12, -0.94}}) {
            circlePath(cr, p.x, p.y, 0.11);
            paintShape(cr, hex("#fff6d8"), {0.1, 0.2, 1.6});
        }
    polygonPath(cr, {{-0.32, -0.78}, {0.32, -0.78}, {0.24, 0}, {-0.24, 0}});
    paintShape(cr, hex("#ffffff"), {0.1, 0.15, 2});
    for (double x : {-0.16, 0.0, 0.16}) {
        // The carton narrows from 0.32 to 0.24, a factor of 0.75, and the stripe centres follow
        // it: 0.16 at the rim becomes 0.12 at the foot, so the stripes lean with the sides.
        polygonPath(cr, {{x - 0.05, -0.78}, {x + 0.05, -0.78}, {x * 0.75 + 0.04, 0}, {x * 0.75 - 0.04, 0}});
        fillFlat(cr, look.main);
    }
    // Outlined again because the flat stripes cover parts of the first outline at the rim and
    // foot.
    polygonPath(cr, {{-0.32, -0.78}, {0.32, -0.78}, {0.24, 0}, {-0.24, 0}});
    strokeLine(cr, outlineOf(look.main), 2);
}

void paintPins(cairo_t* cr, const Look& look) {
    auto pin = [&](double angle, double dx, Rgb c) {
        cairo_save(cr);
        // Translating before rotating makes the pin turn about its own foot at (dx, -0.1); the
        // other way round, the offset itself would be turned. Save and restore keep one pin's tilt
        // out of the next.
        cairo_translate(cr, dx, -0.1);
        cairo_rotate(cr, angle);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -0.14, -0.1, -0.14, -0.4, -0.05, -0.55);
        cairo_curve_to(cr, -0.1, -0.65, -0.08, -0.78, 0, -0.8);
        cairo_curve_to(cr, 0.08, -0.78, 0.1, -0.65, 0.05, -0.55);
        cairo_curve_to(cr, 0.14, -0.4, 0.14, -0.1, 0, 0);
        cairo_close_path(cr);
        paintShape(cr, hex("#fbfbff"), {0.1, 0.2, 1.8});
        // The body is about 0.11 either side of its axis at this height, so a band of 0.1 leaves
        // the outline showing.
        cairo_rectangle(cr, -0.1, -0.38, 0.2, 0.07);
        fillFlat(cr, c);
        cairo_restore(cr);
    };
    pin(-0.35, -0.18, look.main);
    pin(0.1, 0.05, look.accent);
    if (look.part) pin(0.5, 0.26, look.main);
}

void paintCannon(cairo_t* cr, const Look& look) {
    cairo_save(cr);
    cairo_translate(cr, -0.05, -0.3);
    // About 29 degrees anticlockwise, which lifts the +x end: the muzzle, 0.6 along the barrel,
    // ends up near (0.48, -0.59).
    cairo_rotate(cr, -0.5);
    roundedRect(cr, -0.15, -0.16, 0.75, 0.32, 0.1);
    paintShape(cr, look.main, {0.35, 0.3, 2.2});
    for (double x : {0.1, 0.35}) {
        cairo_rectangle(cr, x, -0.17, 0.05, 0.34);
        fillFlat(cr, hex("#ffd24a"));
    }
    ellipsePath(cr, 0.6, 0, 0.05, 0.16);
    paintShape(cr, hex("#2a2a30"));
    cairo_restore(cr);
    circlePath(cr, -0.1, -0.2, 0.2);
    paintShape(cr, hex("#8a5a3b"), {0.3, 0.3, 2});
    circlePath(cr, -0.1, -0.2, 0.05);
    fillFlat(cr, hex("#ffd24a"));
    if (look.part) {
        // The fuse is drawn outside the rotated group, so its start is set by hand near the
        // breech's upper rear corner. A new barrel angle means moving these points too.
        cairo_move_to(cr, -0.25, -0.32);
        cairo_curve_to(cr, -0.35, -0.4, -0.3, -0.5, -0.42, -0.56);
        strokeLine(cr, hex("#5a4a3a"), 2);
        starPath(cr, -0.43, -0.58, 0.08, 0.03, 6);
        paintShape(cr, hex("#ffb030"), {0.4, 0.1, 1.2});
    }
}

void paintBeachBall(cairo_t* cr, const Look& look) {
    circlePath(cr, 0, -0.5, 0.48);
    dropShadow(cr, 3, 3, 0.2);
    paintShape(cr, hex("#ffffff"), {0.1, 0.2, 2});
    // The clip trims the wedges to the ball, and their radius of 0.5 overshoots its 0.48 so that
    // no gap is left at the edge. A cairo clip can only shrink, so the restore is what frees the
    // outline and glint from it.
    cairo_save(cr);
    circlePath(cr, 0, -0.5, 0.48);
    cairo_clip(cr);
    for (int i = 0; i < (look.part ? 3 : 2); ++i) {
        // Wedges are 0.55 wide and start 1.1 apart, so white gaps of equal width lie between them:
        // -0.6 to -0.05, then 0.5 to 1.05, and so on.
        double a = -0.6 + i * 1.1;
        cairo_move_to(cr, 0, -0.5);
        cairo_arc(cr, 0, -0.5, 0.5, a, a + 0.55);
        cairo_close_path(cr);
        fillFlat(cr, i % 2 ? look.accent : look.main);
    }
    cairo_restore(cr);
    circlePath(cr, 0, -0.5, 0.48);
    strokeLine(cr, outlineOf(look.main), 2);
    glint(cr, -0.18, -0.72, 0.14, 0.08, 0.6);
}

void paintCandyFloss(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -0.45);
    strokeLine(cr, hex("#f0e0c0"), 5);
    cairo_new_path(cr);
    ellipsePath(cr, -0.12, -0.62, 0.2, 0.18);
    ellipsePath(cr, 0.12, -0.66, 0.2, 0.2);
    ellipsePath(cr, 0, -0.8, 0.2, 0.18);
    paintShape(cr, look.main, {0.35, 0.15});
    if (look.part) glint(cr, -0.08, -0.84, 0.1, 0.06, 0.7);
}

void paintJuggleBalls(cairo_t* cr, const Look& look) {
    cairo_arc(cr, 0, -0.35, 0.4, kPi * 1.1, kPi * 1.9);
    const double dash[] = {0.05, 0.05};
    cairo_set_dash(cr, dash, 2, 0);
    strokeLine(cr, hex("#ffffff"), 2, 0.7);
    // Dashes belong to the cairo state and stay on until changed; a count of 0 brings back solid
    // lines for the balls.
    cairo_set_dash(cr, nullptr, 0, 0);
    std::vector<Pt> balls = {{-0.36, -0.5}, {0.0, -0.76}};
    if (look.part) balls.push_back({0.36, -0.5});
    // Indexed alongside balls, which holds three at most; a fourth ball would need a fourth colour
    // here.
    Rgb colours[] = {look.main, look.accent, look.extra};
    for (std::size_t i = 0; i < balls.size(); ++i) {
        circlePath(cr, balls[i].x, balls[i].y, 0.12);
        paintShape(cr, colours[i], {0.4, 0.25, 1.8});
    }
}

}  // namespace

// Assembles the theme as data. Settings refer to landmarks and props by their name strings, so a
// rename has to be made in both places.
Theme makeCircusConquestTheme() {
    Theme t;
    t.id = "circusConquest";
    t.moods = {
        {hex("#5ab0f0"), hex("#e0f4ff"), hex("#8fd16a"), hex("#5a9e43"), false},
        {hex("#2a2a6a"), hex("#8a4a9a"), hex("#6a9a5a"), hex("#3a5a3a"), true},
        {hex("#f08a6a"), hex("#ffe0b0"), hex("#a0d070"), hex("#609a48"), false},
    };
    t.mains = {hex("#e84a4a"), hex("#3a8ae8"), hex("#ffb020"), hex("#4cc05a"), hex("#b04ad8"), hex("#f06ab0")};
    t.accents = {hex("#ffffff"), hex("#ffd24a"), hex("#e84a4a"), hex("#3a8ae8")};
    t.backdropVariants = 2;
    t.landmarks = {
        tableProp({hex("#e84a4a"), hex("#3a8ae8"), hex("#ffb020")}),
        stallProp({hex("#e84a4a"), hex("#3a8ae8"), hex("#4cc05a"), hex("#ffb020")}),
        {.name = "big top", .paint = paintBigTop, .aspect = 1.15, .minHeight = 320, .maxHeight = 400, .place = Place::Ground, .mirrorShows = false, .hasPart = false, .mains = {hex("#e84a4a"), hex("#3a6ad8"), hex("#b04ad8")}},
        {.name = "ticket booth", .paint = paintBooth, .aspect = 0.8, .minHeight = 200, .maxHeight = 250, .place = Place::Ground, .mirrorShows = false, .hasPart = false, .mains = {hex("#3a8ae8"), hex("#4cc05a"), hex("#f0a020")}},
        {.name = "ferris wheel", .paint = paintFerrisWheel, .aspect = 0.9, .minHeight = 330, .maxHeight = 400, .place = Place::Ground, .mirrorShows = false, .hasPart = false, .mains = {hex("#e84a4a"), hex("#3a6ad8"), hex("#b04ad8")}},
    };
    // paintBalloon is registered twice, for the sky and, slightly larger, for the ground; separate
    // names let a setting list either or both.
    t.props = {
        personProp("clown", paintClown, {hex("#e84a4a"), hex("#3a8ae8"), hex("#ffb020"), hex("#4cc05a"), hex("#b04ad8")}),
        personProp("ringmaster", paintRingmaster, {hex("#c8283a"), hex("#8a1a2a")}),
        personProp("child", paintChild, {hex("#3a8ae8"), hex("#f06ab0"), hex("#4cc05a"), hex("#ffb020")}),
        {.name = "balloon", .paint = paintBalloon, .aspect = 0.5, .minHeight = 70, .maxHeight = 110, .place = Place::Sky, .mirrorShows = true, .hasPart = true},
        {.name = "podium", .paint = paintPodium, .aspect = 0.95, .minHeight = 70, .maxHeight = 100, .place = Place::Ground, .mirrorShows = false, .hasPart = true},
        {.name = "popcorn", .paint = paintPopcorn, .aspect = 0.65, .minHeight = 45, .maxHeight = 65, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#e84a4a"), hex("#3a8ae8")}, .handheld = true},
        {.name = "pins", .paint = paintPins, .aspect = 0.8, .minHeight = 55, .maxHeight = 75, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .handheld = true},
        {.name = "cannon", .paint = paintCannon, .aspect = 0.9, .minHeight = 70, .maxHeight = 100, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#3a3a4a"), hex("#d8323a"), hex("#3a6ad8")}},
        {.name = "beach ball", .paint = paintBeachBall, .aspect = 1.0, .minHeight = 45, .maxHeight = 70, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .handheld = true},
        {.name = "candy floss", .paint = paintCandyFloss, .aspect = 0.6, .minHeight = 50, .maxHeight = 70, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#ff9ad0"), hex("#9ad8ff"), hex("#d0a0ff")}, .handheld = true},
        {.name = "juggling balls", .paint = paintJuggleBalls, .aspect = 1.0, .minHeight = 50, .maxHeight = 75, .place = Place::Sky, .mirrorShows = true, .hasPart = true},
        {.name = "ground balloon", .paint = paintBalloon, .aspect = 0.5, .minHeight = 80, .maxHeight = 120, .place = Place::Ground, .mirrorShows = true, .hasPart = true},
        {.name = "star", .paint = paintStarShape, .aspect = 1.0, .minHeight = 40, .maxHeight = 60, .place = Place::Sky, .mirrorShows = false, .hasPart = true, .mains = {hex("#ffd24a"), hex("#ff9ad0")}},
    };
    // The first entry copies t.moods, so this must run after that list is filled or it would copy
    // an empty one. Landmark counts stay within the number listed, for example 2 of 3 for the
    // grounds and 0 of 0 for the ring.
    t.settings = {
        {.name = "big top grounds", .backdrop = backdrop, .moods = t.moods, .landmarks = {"big top", "ticket booth", "ferris wheel"}, .minLandmarks = 2, .maxLandmarks = 2, .horizonMin = 0.5, .horizonMax = 0.58},
        {.name = "the ring",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // The lamps use the same cream as the glow in this setting's air, so recolour both
             // together.
             paintRoom(cr, b, {.wall = Wall::Stripes, .floor = Floor::Straw, .windows = 0, .lamps = 3, .lampGlow = hex("#fff0b0")});
         },
         .moods = {{hex("#a8283a"), hex("#e84a4a"), hex("#e8c890"), hex("#b8905a"), true},
                   {hex("#2a3a8a"), hex("#4a6ad8"), hex("#e8c890"), hex("#b8905a"), true}},
         .landmarks = {},
         .props = {"clown", "ringmaster", "pins", "beach ball", "podium", "cannon", "juggling balls", "balloon", "star"},
         .minLandmarks = 0, .maxLandmarks = 0, .horizonMin = 0.44, .horizonMax = 0.5,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.06, .rays = 0.14, .glow = 0.25, .glowColour = hex("#fff0b0"), .vignette = 0.4}); }},
        {.name = "midway",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // The front colours are fixed while the moods below give one day and one night, so
             // they have to suit both.
             paintStreet(cr, b, {.fronts = {hex("#f8e8c0"), hex("#c8e8f8"), hex("#f8c8d8"), hex("#d8f0c8")}, .ground = Ground::Dirt});
         },
         .moods = {{hex("#5ab8f0"), hex("#e0f4ff"), hex("#d8b880"), hex("#a8844a"), false},
                   {hex("#2a1a5a"), hex("#8a3a8a"), hex("#b89870"), hex("#6a5038"), true}},
         .landmarks = {"stall", "ticket booth"},
         .props = {"popcorn", "candy floss", "balloon", "clown", "child", "beach ball", "ground balloon", "star"},
         .minLandmarks = 2, .maxLandmarks = 2, .horizonMin = 0.52, .horizonMax = 0.58,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.18}); },
         .skyDepth = 0.42,
         .centrepiece = "stall"},
        {.name = "backstage",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             paintRoom(cr, b, {.wall = Wall::Planks, .floor = Floor::Planks, .windows = 1, .curtains = true, .curtain = hex("#c8283a"), .lamps = 3});
         },
         .moods = {{hex("#7a5a48"), hex("#9a7a60"), hex("#8a6a48"), hex("#5a4028"), true},
                   {hex("#5a4a6a"), hex("#7a6a8a"), hex("#7a6048"), hex("#4a3828"), true}},
         .landmarks = {"table"},
         .props = {"clown", "pins", "juggling balls", "beach ball", "cannon", "podium", "popcorn", "ringmaster"},
         .minLandmarks = 1, .maxLandmarks = 1, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.08, .glow = 0.2, .vignette = 0.35}); },
         .centrepiece = "table"},
        {.name = "fairground at night",
         .backdrop = [](cairo_t* cr, const Backdrop& b) { paintLand(cr, b, {.far = Far::Skyline, .ground = Ground::Grass, .moon = true}); },
         .moods = {{hex("#14144a"), hex("#5a2a7a"), hex("#3a6a4a"), hex("#1f3a2a"), true},
                   {hex("#2a1440"), hex("#8a3a6a"), hex("#4a6a3a"), hex("#223a1f"), true}},
         .landmarks = {"ferris wheel", "big top"},
         .props = {"balloon", "clown", "popcorn", "candy floss", "star", "child", "ground balloon", "beach ball"},
         .minLandmarks = 2, .maxLandmarks = 2, .horizonMin = 0.52, .horizonMax = 0.58,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.15, .glow = 0.25, .glowColour = hex("#ffb0e0"), .vignette = 0.35}); }},
        {.name = "circus train",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             paintLand(cr, b, {.far = Far::Hills, .ground = Ground::Dirt, .path = true, .pathColour = hex("#a88a6a")});
         },
         .moods = {{hex("#6ec3f4"), hex("#f0f8ff"), hex("#a8c070"), hex("#6a8040"), false},
                   {hex("#ff9a6a"), hex("#ffe0b0"), hex("#b0b070"), hex("#707040"), false}},
         .landmarks = {"ticket booth"},
         .props = {"cannon", "podium", "beach ball", "clown", "ringmaster", "ground balloon", "popcorn", "balloon", "pins"},
         .minLandmarks = 1, .maxLandmarks = 1, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.25}); }},
    };
    return t;
}

}  // namespace levelgen
