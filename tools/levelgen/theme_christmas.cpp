// Christmas: a snowy village square, the toy workshop, a living room on Christmas Eve, a
// snowy forest, the Christmas market and the North Pole, with elves and children among
// pines, presents, snowmen, candy canes, lamp posts, sleds, gingerbread men and bells.
#include <cmath>

#include "backdrop.h"
#include "common_props.h"
#include "figures.h"
#include "scenery.h"
#include "shapes.h"
#include "themes_all.h"

namespace levelgen {
namespace {
// Paints a snowy scene and its objects with cairo and bundles them into one Theme value. Each
// object painter draws in a small space about one unit high, with y = 0 at the foot and negative y
// pointing up, and takes its colours and optional extra from the Look it is given.
// makeChristmasTheme stores these painters as function pointers next to their size and placement
// data, and its settings refer to them by name. The painters keep no state of their own, so what
// carries over between steps is the cairo context: its path, dash and pixels. Later shapes cover
// earlier ones, so statement order is depth order.
const Rgb kSnow = {0.97, 0.98, 1.0};

// Builds the village scene from back to front: sky, stars, roofs, two snow ridges, drift shadows,
// flakes, then the vignette. The random values come from one generator seeded with b.seed, so
// adding, removing or moving a draw changes everything placed after it.
void backdrop(cairo_t* cr, const Backdrop& b) {
    Rng rng(b.seed);
    skyGradient(cr, b);
    if (b.mood.night) starField(cr, b, rng, 70);
    // Distant village roofs.
    for (double x = -20; x < b.width; x += rng.range(50, 90)) {
        // With w = 60 and h = 40 the eaves sit 54 above the horizon and the roof peak another 27
        // higher, at 81.
        double w = rng.range(40, 70), h = rng.range(30, 60), base = b.horizon - 14;
        cairo_rectangle(cr, x, base - h, w, h);
        // The roof joins the wall rectangle before the single fill, so the house reads as one flat
        // silhouette. Its eaves stick out 6 on either side.
        polygonPath(cr, {{x - 6, base - h}, {x + w / 2, base - h - w * 0.45}, {x + w + 6, base - h}});
        fillFlat(cr, mix(b.mood.skyLow, hex("#5a6a8a"), 0.45));
        // The && skips the chance draw by day, so the same seed spaces the later houses
        // differently in day and night moods.
        if (b.mood.night && rng.chance(0.6)) {
            cairo_rectangle(cr, x + w * 0.35, base - h * 0.7, w * 0.3, h * 0.3);
            fillFlat(cr, hex("#ffd873"), 0.8);
        }
    }
    // The far ridge mixes in the low sky colour so that it recedes, while the nearer one below
    // uses the plain ground colour. Each ground fill starts lower than the ridge before it, which
    // leaves a strip of that ridge showing.
    hillBand(cr, b, rng, b.horizon - 4, 16, mix(kSnow, b.mood.skyLow, 0.35), 3);
    groundGradient(cr, b, b.horizon + 14);
    hillBand(cr, b, rng, b.horizon + 16, 8, b.mood.groundTop, 2);
    groundGradient(cr, b, b.horizon + 26);
    // Snow drifts' soft blue shadows and falling snow.
    for (int i = 0; i < 18; ++i) {
        // Keeps shadows at least 40 below the horizon, clear of the ridges. This expects b.height
        // to be larger than b.horizon + 40.
        double y = rng.range(b.horizon + 40, b.height);
        ellipsePath(cr, rng.range(0, b.width), y, rng.range(60, 140), rng.range(6, 14));
        fillFlat(cr, hex("#b8c8e8"), 0.3);
    }
    // The flakes cover the whole picture, ground included, so they must come after the scenery.
    // The count is fixed, so a larger canvas gets thinner snowfall.
    for (int i = 0; i < 160; ++i) {
        circlePath(cr, rng.range(0, b.width), rng.range(0, b.height), rng.range(1.2, 3.2));
        fillFlat(cr, {1, 1, 1}, rng.range(0.5, 0.9));
    }
    vignette(cr, b, b.mood.night ? 0.35 : 0.15);
}

// Draws a strip of snow with a flat top at y and four scallops hanging below it. The path starts
// with cairo_move_to, which adds to an existing path and does not clear it, so callers must have
// finished their previous shape.
void snowCap(cairo_t* cr, double x0, double x1, double y, double depth) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    int bumps = 4;
    // Runs from right to left because the top edge ended at x1; counting up would break the
    // continuous outline. Both control points lie 1.4 * depth below y, and a cubic curve reaches
    // three quarters of that, so the sag is 1.05 * depth. A depth of 0.03 hangs about 0.0315.
    for (int i = bumps; i > 0; --i) {
        double xa = x0 + (x1 - x0) * i / bumps, xb = x0 + (x1 - x0) * (i - 1) / bumps;
        cairo_curve_to(cr, xa, y + depth * 1.4, xb, y + depth * 1.4, xb, y);
    }
    cairo_close_path(cr);
    paintShape(cr, kSnow, {0.05, 0.12, 1.8});
}

void paintCottage(cairo_t* cr, const Look& look) {
    // The chimney goes first so the roof hides its lower end: it reaches down to -0.65, while the
    // roof edge above it lies between about -0.75 and -0.67.
    cairo_rectangle(cr, 0.18, -0.95, 0.1, 0.3);
    paintShape(cr, hex("#9a5a4a"), {0.2, 0.2, 2, true});
    cairo_rectangle(cr, -0.42, -0.5, 0.84, 0.5);
    // Works from the wall path just built and has to come before paintShape, so the wall covers
    // all but the offset edge of the shadow.
    dropShadow(cr, 4, 4, 0.2);
    paintShape(cr, look.main, {0.25, 0.25, 2.2});
    polygonPath(cr, {{-0.52, -0.48}, {0, -0.9}, {0.52, -0.48}});
    paintShape(cr, look.accent, {0.25, 0.25, 2.2});
    // A chevron of snow over both slopes, slightly wider than the roof. Its inner edge peaks at
    // -0.8, so the accent colour stays visible only in the gable below that, down to -0.48.
    polygonPath(cr, {{-0.55, -0.46}, {0, -0.92}, {0.55, -0.46}, {0.45, -0.44}, {0, -0.8}, {-0.45, -0.44}});
    paintShape(cr, kSnow, {0.05, 0.12, 1.8});
    roundedRect(cr, -0.08, -0.3, 0.16, 0.3, 0.04);
    paintShape(cr, hex("#6a3a2a"));
    circlePath(cr, 0, -0.38, 0.07);
    paintShape(cr, hex("#2f8a4a"), {0.3, 0.2, 1.4});
    for (double x : {-0.27, 0.27}) {
        // The halo is laid down before the pane and its bars, otherwise it would wash over them.
        glow(cr, x, -0.3, 0.18, hex("#ffd873"), 0.4);
        cairo_rectangle(cr, x - 0.08, -0.38, 0.16, 0.14);
        paintShape(cr, hex("#ffd873"), {0.2, 0.2, 1.6});
        cairo_move_to(cr, x, -0.38);
        cairo_line_to(cr, x, -0.24);
        cairo_move_to(cr, x - 0.08, -0.31);
        cairo_line_to(cr, x + 0.08, -0.31);
        strokeLine(cr, hex("#6a3a2a"), 1.5);
    }
    // Reaches 0.01 past the chimney on each side, so these numbers must move together with the
    // chimney rectangle at the top.
    snowCap(cr, 0.17, 0.29, -0.95, 0.03);
}

// Stacks four widening tiers from the top down, then adds bulbs and the star once all the tiers
// are in place, so no tier can cover them. look.part is not read, which matches hasPart = false in
// the theme table.
void paintBigTree(cairo_t* cr, const Look& look) {
    roundedRect(cr, -0.05, -0.12, 0.1, 0.13, 0.02);
    paintShape(cr, hex("#7a4e33"));
    for (int i = 0; i < 4; ++i) {
        // Each tier starts above the bottom of the one before, so no gap opens: the first ends at
        // -0.62 and the second begins at -0.78. Half-widths grow from 0.16 to 0.40. The gold line
        // is drawn per tier, so the next tier covers part of it.
        double top = -0.98 + i * 0.2, bottom = -0.62 + i * 0.17, w = 0.16 + i * 0.08;
        polygonPath(cr, {{0, top}, {w, bottom}, {-w, bottom}});
        paintShape(cr, look.main, {0.25, 0.3});
        cairo_move_to(cr, -w * 0.8, bottom - 0.03);
        cairo_curve_to(cr, -w * 0.3, bottom + 0.02, w * 0.3, bottom - 0.08, w * 0.8, bottom - 0.06);
        strokeLine(cr, hex("#ffd24a"), 2.5);
    }
    const Rgb bulbs[] = {hex("#ff4a4a"), hex("#4ab0ff"), hex("#ffd24a"), hex("#ff7ad8")};
    int k = 0;
    // Row i holds i + 2 bulbs centred on the trunk: the first has j = -1 and 1, the last j = -4,
    // -2, 0, 2, 4, making 14 in all. k runs on across rows, so the second row starts with the
    // third colour.
    for (int i = 0; i < 4; ++i)
        for (int j = -i - 1; j <= i + 1; j += 2) {
            double x = j * 0.05, y = -0.72 + i * 0.17;
            glow(cr, x, y, 0.04, bulbs[k % 4], 0.5);
            circlePath(cr, x, y, 0.018);
            // k advances only here, after the halo has used the same index, so a bulb and its glow
            // share a colour.
            fillFlat(cr, bulbs[k++ % 4]);
        }
    starPath(cr, 0, -0.98, 0.07, 0.03, 5);
    paintShape(cr, hex("#ffd24a"), {0.4, 0.1, 1.6});
}

void paintSnowman(cairo_t* cr, const Look& look) {
    // Stick arm (makes the snowman one-sided).
    cairo_move_to(cr, 0.15, -0.5);
    cairo_line_to(cr, 0.42, -0.68);
    cairo_move_to(cr, 0.34, -0.63);
    cairo_line_to(cr, 0.38, -0.74);
    strokeLine(cr, hex("#6a4a2a"), 3);
    // The balls overlap on purpose, by 0.09 at the waist and 0.06 at the neck, and each upper one
    // is painted over the lower.
    circlePath(cr, 0, -0.22, 0.24);
    paintShape(cr, kSnow, {0.05, 0.15, 2});
    circlePath(cr, 0, -0.55, 0.18);
    paintShape(cr, kSnow, {0.05, 0.15, 2});
    circlePath(cr, 0, -0.8, 0.13);
    paintShape(cr, kSnow, {0.05, 0.15, 2});
    for (double y : {-0.5, -0.6}) {
        circlePath(cr, 0, y, 0.02);
        fillFlat(cr, hex("#2a2a3a"));
    }
    for (double x : {-0.045, 0.045}) {
        circlePath(cr, x, -0.83, 0.018);
        fillFlat(cr, hex("#2a2a3a"));
    }
    polygonPath(cr, {{0, -0.8}, {0.14, -0.78}, {0, -0.76}});
    fillFlat(cr, hex("#f08a30"));
    // The scarf must follow the head, because it covers the lower part of the neck joint. The
    // second rectangle is its loose end, set to the right of centre.
    cairo_rectangle(cr, -0.15, -0.7, 0.3, 0.06);
    paintShape(cr, look.main, {0.3, 0.2, 1.5});
    cairo_rectangle(cr, 0.05, -0.7, 0.07, 0.18);
    paintShape(cr, look.main, {0.3, 0.2, 1.5});
    // The optional part is the hat. The crown is painted after the brim and overlaps it by 0.01,
    // and it rises to -1.08, beyond the nominal unit height.
    if (look.part) {
        cairo_rectangle(cr, -0.15, -0.93, 0.3, 0.03);
        paintShape(cr, hex("#2a2a3a"), {0.2, 0.1, 1.4});
        cairo_rectangle(cr, -0.1, -1.08, 0.2, 0.16);
        paintShape(cr, hex("#2a2a3a"), {0.2, 0.1, 1.4});
    }
}

void paintCandyCane(cairo_t* cr, const Look& look) {
    // Rebuilds the same hook for every pass so that strokes of different width and colour line up
    // exactly. A new layer should go through this lambda and not repeat the coordinates.
    auto caneStroke = [&](Rgb c, double w, const double* dash, int n) {
        cairo_move_to(cr, 0.1, 0);
        cairo_line_to(cr, 0.1, -0.7);
        // The arc begins where the shaft ends, at (0.1, -0.7). The negative direction carries it
        // over the top at -0.85 and down to (-0.2, -0.7); plain cairo_arc would swing below and
        // turn the hook upside down.
        cairo_arc_negative(cr, -0.05, -0.7, 0.15, 0, kPi);
        cairo_set_dash(cr, dash, n, 0);
        strokeLine(cr, c, w);
        // The dash pattern stays in the cairo context after a stroke, so it is cleared here; a
        // count of 0 means a solid line.
        cairo_set_dash(cr, nullptr, 0, 0);
    };
    // Width 13 under width 9 leaves an outline of 2 on each side.
    caneStroke(outlineOf(hex("#ffffff")), 13, nullptr, 0);
    caneStroke(hex("#ffffff"), 9, nullptr, 0);
    if (look.part) {
        // Equal on and off lengths let the white stroke underneath show between the coloured ones.
        // Without the part the cane stays plain white.
        const double dash[] = {0.07, 0.07};
        caneStroke(look.main, 9, dash, 2);
    }
}

// look.part means the lamp is lit: it adds the halo and also switches the glass from grey to warm
// yellow. The halo precedes the glass so the lantern stays crisp.
void paintLampPost(cairo_t* cr, const Look& look) {
    cairo_rectangle(cr, -0.03, -0.85, 0.06, 0.85);
    paintShape(cr, look.main, {0.3, 0.2, 1.8, true});
    roundedRect(cr, -0.1, -0.06, 0.2, 0.06, 0.02);
    paintShape(cr, look.main);
    if (look.part) glow(cr, 0, -0.9, 0.3, hex("#ffd873"), 0.5);
    polygonPath(cr, {{-0.1, -0.82}, {0.1, -0.82}, {0.13, -0.98}, {-0.13, -0.98}});
    paintShape(cr, look.part ? hex("#ffe8a0") : hex("#6a7a8a"), {0.2, 0.2, 1.8});
    polygonPath(cr, {{-0.16, -0.98}, {0.16, -0.98}, {0, -1.06}});
    paintShape(cr, look.main);
    snowCap(cr, -0.14, 0.14, -1.0, 0.02);
}

void paintSled(cairo_t* cr, const Look& look) {
    // One stroke forms the runner, flat along the ground and then curling up at the right, which
    // is what makes the sled one-sided.
    cairo_move_to(cr, -0.5, -0.04);
    cairo_line_to(cr, 0.35, -0.04);
    cairo_curve_to(cr, 0.5, -0.04, 0.55, -0.2, 0.45, -0.28);
    strokeLine(cr, hex("#5a5a6a"), 5);
    cairo_rectangle(cr, -0.48, -0.3, 0.85, 0.12);
    paintShape(cr, look.main, {0.3, 0.25, 2});
    // The struts span the gap from the deck's underside at -0.18 to the runner at -0.04. Both are
    // collected in the path and stroked once after the loop.
    for (double x : {-0.35, 0.2}) {
        cairo_move_to(cr, x, -0.18);
        cairo_line_to(cr, x, -0.04);
    }
    strokeLine(cr, hex("#5a5a6a"), 4);
    if (look.part) {
        // The optional rope starts at x = 0.37, the deck's front edge, so it has to move if the
        // deck is resized.
        cairo_move_to(cr, 0.37, -0.26);
        cairo_curve_to(cr, 0.6, -0.5, 0.4, -0.6, 0.55, -0.75);
        strokeLine(cr, hex("#c8a060"), 2.5);
    }
}

void paintGingerbread(cairo_t* cr, const Look& look) {
    Rgb c = look.main;
    // Head, torso and limbs gather in a single path that paintShape handles as one, so anything
    // left in the path beforehand would be painted as part of the body.
    cairo_new_path(cr);
    circlePath(cr, 0, -0.78, 0.17);
    roundedRect(cr, -0.17, -0.62, 0.34, 0.4, 0.1);
    cairo_save(cr);
    // s picks the side. Arms cover 0.1 to 0.42 and their mirror image, tucked into the torso edge
    // at 0.17; legs cover 0.02 to 0.20 and overlap the torso by 0.08. cairo_save does not include
    // the path, so the limbs remain in it after cairo_restore.
    for (double s : {-1.0, 1.0}) {
        roundedRect(cr, s > 0 ? 0.1 : -0.42, -0.58, 0.32, 0.12, 0.06);
        roundedRect(cr, s > 0 ? 0.02 : -0.2, -0.3, 0.18, 0.3, 0.08);
    }
    cairo_restore(cr);
    paintShape(cr, c, {0.25, 0.25, 2});
    cairo_move_to(cr, -0.36, -0.52);
    cairo_line_to(cr, -0.28, -0.52);
    cairo_move_to(cr, 0.28, -0.52);
    cairo_line_to(cr, 0.36, -0.52);
    strokeLine(cr, kSnow, 2.5);
    for (double x : {-0.06, 0.06}) {
        circlePath(cr, x, -0.8, 0.025);
        fillFlat(cr, hex("#2a1a14"));
    }
    // Positive angles turn downwards in cairo's y-down space, so going from 0.3 to pi - 0.3 curves
    // through the bottom and gives a smile. cairo_arc first draws a line from any current point,
    // so the path must be empty here.
    cairo_arc(cr, 0, -0.75, 0.07, 0.3, kPi - 0.3);
    strokeLine(cr, kSnow, 2);
    if (look.part)
        for (double y : {-0.52, -0.42}) {
            circlePath(cr, 0, y, 0.035);
            paintShape(cr, look.accent, {0.3, 0.2, 1.2});
        }
}

void paintBell(cairo_t* cr, const Look& look) {
    // The right curve mirrors the left one's control points, so a change to one side needs the
    // same change on the other. Closing the path draws the flat rim at -0.2.
    cairo_move_to(cr, -0.32, -0.2);
    cairo_curve_to(cr, -0.25, -0.3, -0.3, -0.8, 0, -0.8);
    cairo_curve_to(cr, 0.3, -0.8, 0.25, -0.3, 0.32, -0.2);
    cairo_close_path(cr);
    paintShape(cr, look.main, {0.45, 0.25, 2});
    circlePath(cr, 0, -0.16, 0.07);
    paintShape(cr, look.main);
    if (look.part) {
        // Starts afresh so that only the two loops of the bow are painted red. Centred at -0.15
        // and 0.15 with radius 0.15, they meet exactly at x = 0.
        cairo_new_path(cr);
        ellipsePath(cr, -0.15, -0.88, 0.15, 0.08);
        ellipsePath(cr, 0.15, -0.88, 0.15, 0.08);
        paintShape(cr, hex("#d8323a"), {0.3, 0.2, 1.6});
    }
}

// Draws the same six arms twice around (0, -0.5): a wide stroke in the outline colour, then a
// narrower one in the main colour. Both loops must keep identical geometry, or the border will no
// longer follow the arms.
void paintSnowflake(cairo_t* cr, const Look& look) {
    for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3;
        double ex = 0.45 * std::cos(a), ey = -0.5 + 0.45 * std::sin(a);
        cairo_move_to(cr, 0, -0.5);
        cairo_line_to(cr, ex, ey);
        if (look.part) {
            double mx = 0.28 * std::cos(a), my = -0.5 + 0.28 * std::sin(a);
            // Barbs leave the arm at 0.28 of its 0.45 length, turned by d * 1.6, which is 0.8
            // radians or about 46 degrees to either side.
            for (double d : {-0.5, 0.5}) {
                cairo_move_to(cr, mx, my);
                cairo_line_to(cr, mx + 0.12 * std::cos(a + d * 1.6), my + 0.12 * std::sin(a + d * 1.6));
            }
        }
    }
    // All the arms are stroked together, so no arm's outline cuts across another's fill. Width 6
    // under width 3 leaves 1.5 visible on each side.
    strokeLine(cr, outlineOf(look.main), 6);
    for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3;
        cairo_move_to(cr, 0, -0.5);
        cairo_line_to(cr, 0.45 * std::cos(a), -0.5 + 0.45 * std::sin(a));
        if (look.part) {
            double mx = 0.28 * std::cos(a), my = -0.5 + 0.28 * std::sin(a);
            for (double d : {-0.5, 0.5}) {
                cairo_move_to(cr, mx, my);
                cairo_line_to(cr, mx + 0.12 * std::cos(a + d * 1.6), my + 0.12 * std::sin(a + d * 1.6));
            }
        }
    }
    strokeLine(cr, look.main, 3);
}

void paintSnowPine(cairo_t* cr, const Look& look) {
    paintPineTree(cr, look);
    // Adds three snow chevrons over the finished tree, with tips at -1, -0.78 and -0.56 and
    // half-widths of 0.077, 0.105 and 0.133. The notch at top + 0.1 keeps them thin in the middle.
    for (int i = 0; i < 3; ++i) {
        double top = -1 + i * 0.22, w = 0.22 + i * 0.08;
        polygonPath(cr, {{0, top}, {w * 0.35, top + 0.14}, {0, top + 0.1}, {-w * 0.35, top + 0.14}});
        fillFlat(cr, kSnow, 0.95);
    }
}

}  // namespace

// Fills in the theme step by step and returns it by value. The order matters in one place: the
// village square copies t.moods, so the moods have to be set before the settings. Prop and
// landmark names are plain strings repeated in the settings, so renaming an entry means updating
// those lists too.
Theme makeChristmasTheme() {
    Theme t;
    t.id = "christmas";
    // The values are positional, so two swapped colours would still compile and simply recolour
    // the scene.
    t.moods = {
        {hex("#1e2a5a"), hex("#4a5a9a"), hex("#eef3ff"), hex("#c8d6f0"), true},
        {hex("#8ab8e8"), hex("#e8f2ff"), hex("#f8fbff"), hex("#d0def2"), false},
        {hex("#3a2a6a"), hex("#c88ab0"), hex("#f4f0ff"), hex("#cfd0ea"), true},
    };
    t.mains = {hex("#d8323a"), hex("#2f8a4a"), hex("#3a6ad8"), hex("#f0b030"), hex("#9a4ad8"), hex("#f06aa0")};
    t.accents = {hex("#ffd24a"), hex("#ffffff"), hex("#d8323a"), hex("#2f8a4a")};
    // Two entries share the name cottage but differ in size and wall colours, so a name does not
    // identify a single entry. For the painters defined above, hasPart agrees with whether they
    // read look.part; keep the two in step when editing either.
    t.landmarks = {
        tableProp({hex("#a8744a"), hex("#8a5a3a")}),
        fireplaceProp({hex("#b85a4a"), hex("#a86a5a")}),
        bookcaseProp({hex("#8a5a3a"), hex("#a8744a")}),
        stallProp({hex("#d8323a"), hex("#2f8a4a"), hex("#f0b030")}),
        {.name = "cottage", .paint = paintCottage, .aspect = 1.05, .minHeight = 260, .maxHeight = 330, .place = Place::Ground, .mirrorShows = true, .hasPart = false, .mains = {hex("#c86a4a"), hex("#d8a070"), hex("#8a9ab8")}},
        {.name = "big tree", .paint = paintBigTree, .aspect = 0.65, .minHeight = 330, .maxHeight = 420, .place = Place::Ground, .mirrorShows = false, .hasPart = false, .mains = {hex("#2f8a4a"), hex("#3a9a5a")}},
        {.name = "cottage", .paint = paintCottage, .aspect = 1.05, .minHeight = 230, .maxHeight = 290, .place = Place::Ground, .mirrorShows = true, .hasPart = false, .mains = {hex("#b85a5a"), hex("#e0b080")}},
    };
    // Designated initializers must follow the order in which the members are declared, so a new
    // field has to go in its proper place. Lamp post, gingerbread, bell and snowflake are
    // symmetrical and set mirrorShows to false, while snowman, candy cane and sled are one-sided
    // and set it to true.
    t.props = {
        personProp("elf", paintElf, {hex("#2f8a4a"), hex("#d8323a"), hex("#3a9a5a")}),
        personProp("child", paintChild, {hex("#d8323a"), hex("#3a6ad8"), hex("#f0b030"), hex("#9a4ad8")}),
        {.name = "pine", .paint = paintSnowPine, .aspect = 0.6, .minHeight = 120, .maxHeight = 180, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#2f8a4a"), hex("#3a7a5a"), hex("#2a9a6a")}},
        {.name = "present", .paint = paintPresent, .aspect = 0.95, .minHeight = 40, .maxHeight = 62, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .handheld = true},
        {.name = "snowman", .paint = paintSnowman, .aspect = 0.8, .minHeight = 100, .maxHeight = 140, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#d8323a"), hex("#3a6ad8"), hex("#2f8a4a")}},
        {.name = "candy cane", .paint = paintCandyCane, .aspect = 0.5, .minHeight = 45, .maxHeight = 66, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#d8323a"), hex("#2f8a4a")}, .handheld = true},
        {.name = "lamp post", .paint = paintLampPost, .aspect = 0.35, .minHeight = 130, .maxHeight = 180, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#3a3a4a"), hex("#2a4a3a")}},
        {.name = "sled", .paint = paintSled, .aspect = 1.1, .minHeight = 45, .maxHeight = 65, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#d8323a"), hex("#c8803a")}, .handheld = true},
        {.name = "gingerbread", .paint = paintGingerbread, .aspect = 0.85, .minHeight = 45, .maxHeight = 65, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#b8733a"), hex("#a8632a")}, .handheld = true},
        {.name = "bell", .paint = paintBell, .aspect = 0.75, .minHeight = 45, .maxHeight = 70, .place = Place::Wall, .mirrorShows = false, .hasPart = true, .mains = {hex("#f0c040"), hex("#e0b030")}},
        {.name = "snowflake", .paint = paintSnowflake, .aspect = 1.0, .minHeight = 40, .maxHeight = 65, .place = Place::Sky, .mirrorShows = false, .hasPart = true, .mains = {hex("#dff0ff"), hex("#ffffff")}},
        {.name = "star", .paint = paintStarShape, .aspect = 1.0, .minHeight = 40, .maxHeight = 60, .place = Place::Sky, .mirrorShows = false, .hasPart = true, .mains = {hex("#ffd24a"), hex("#fff0a0")}},
    };
    // Where a centrepiece is named, it also appears in that setting's landmarks. The forest has an
    // empty landmark list and matching limits of 0 and 0, so the limits need raising if a landmark
    // is added there.
    t.settings = {
        {.name = "village square", .backdrop = backdrop, .moods = t.moods, .landmarks = {"cottage", "big tree"},
         .props = {"elf", "child", "pine", "present", "snowman", "candy cane", "lamp post", "sled", "gingerbread", "snowflake", "star"},
         .minLandmarks = 2, .maxLandmarks = 3, .horizonMin = 0.48, .horizonMax = 0.6},
        {.name = "toy workshop",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // The backdrop lambdas capture nothing, so each picture depends only on the Backdrop
             // passed in and the constants written here.
             paintRoom(cr, b, {.wall = Wall::Planks, .floor = Floor::Planks, .windows = 2, .beams = true, .lamps = 2});
         },
         .moods = {{hex("#a8744a"), hex("#c8946a"), hex("#b8845a"), hex("#7a5230"), false},
                   {hex("#7a4a3a"), hex("#9a6a50"), hex("#8a6a48"), hex("#5a3a28"), true}},
         .landmarks = {"table", "bookcase", "fireplace"},
         .props = {"present", "gingerbread", "candy cane", "elf", "child", "sled", "bell", "pine"},
         .minLandmarks = 2, .maxLandmarks = 3, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.08, .glow = 0.2, .vignette = 0.3}); },
         .centrepiece = "table"},
        {.name = "living room",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             paintRoom(cr, b, {.wall = Wall::Stripes, .floor = Floor::Planks, .windows = 1, .curtains = true, .curtain = hex("#b8283a"),
                               .rug = true, .rugColour = hex("#2f6a4a"), .lamps = 1});
         },
         .moods = {{hex("#c8a070"), hex("#e8c890"), hex("#a8744a"), hex("#6a4a30"), true},
                   {hex("#6a8a6a"), hex("#8aa88a"), hex("#a8744a"), hex("#6a4a30"), true}},
         .landmarks = {"fireplace", "big tree", "table"},
         .props = {"present", "candy cane", "gingerbread", "child", "bell", "elf", "pine"},
         .minLandmarks = 2, .maxLandmarks = 3, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.06, .glow = 0.25, .glowColour = hex("#ffb050"), .vignette = 0.3}); },
         .centrepiece = "table"},
        {.name = "snowy forest",
         .backdrop = [](cairo_t* cr, const Backdrop& b) { paintForest(cr, b, {.foliage = hex("#2f6a4a"), .snow = true, .ground = Ground::Snow}); },
         .moods = {{hex("#8ab8e0"), hex("#e8f4ff"), hex("#f4f8ff"), hex("#c8d8f0"), false},
                   {hex("#1a2a5a"), hex("#4a5a9a"), hex("#c8d0f0"), hex("#8a98c8"), true}},
         .landmarks = {},
         .props = {"pine", "snowman", "sled", "child", "elf", "present", "snowflake", "lamp post"},
         .minLandmarks = 0, .maxLandmarks = 0, .horizonMin = 0.48, .horizonMax = 0.54,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.25, .fog = 0.2, .fogColour = hex("#f0f8ff")}); }},
        {.name = "Christmas market",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             paintStreet(cr, b, {.fronts = {hex("#e8d0b0"), hex("#d8a890"), hex("#c8d8e8")}, .snow = true, .ground = Ground::Snow});
         },
         .moods = {{hex("#1a2050"), hex("#4a4a8a"), hex("#e8eef8"), hex("#a8b8d8"), true},
                   {hex("#8ab0e0"), hex("#e0f0ff"), hex("#f0f4ff"), hex("#c0d0e8"), false}},
         .landmarks = {"stall"},
         .props = {"present", "gingerbread", "candy cane", "child", "elf", "lamp post", "bell", "star", "snowman"},
         .minLandmarks = 2, .maxLandmarks = 3, .horizonMin = 0.52, .horizonMax = 0.58,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.15, .glow = 0.2, .glowColour = hex("#ffd070")}); },
         .skyDepth = 0.42,
         .centrepiece = "stall"},
        {.name = "North Pole",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             paintLand(cr, b, {.far = Far::Mountains, .ground = Ground::Snow, .clouds = 2, .moon = true});
         },
         .moods = {{hex("#1a1a4a"), hex("#3a6a9a"), hex("#f0f4ff"), hex("#b8c8e8"), true},
                   {hex("#7ab0e8"), hex("#f0f8ff"), hex("#f4f8ff"), hex("#c8d4ec"), false}},
         .landmarks = {"cottage"},
         .props = {"elf", "present", "sled", "snowman", "pine", "candy cane", "star", "snowflake"},
         .minLandmarks = 1, .maxLandmarks = 2, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.25, .fog = 0.12, .fogColour = hex("#f0f8ff")}); }},
    };
    return t;
}

}  // namespace levelgen
