// Spooky night: a haunted hill under a big moon, a graveyard, the pumpkin patch, a witch's
// kitchen, a haunted street and the spooky woods, with witches and trick-or-treaters among
// pumpkins, ghosts, bats, graves, witch hats, cauldrons, candies and lanterns.
#include <cmath>

#include "backdrop.h"
#include "common_props.h"
#include "figures.h"
#include "scenery.h"
#include "shapes.h"
#include "themes_all.h"

namespace levelgen {
namespace {

// Layers go on from back to front: sky, stars, moon, far hill with its fence, ground, mist,
// speckles, vignette. Each call paints over the ones before it, so the order decides what hides
// what. One generator, seeded from b.seed, feeds the stars, hills, fence, mist and speckles in
// turn, so adding or removing a random draw changes everything drawn from it afterwards, even for
// the same seed.
void backdrop(cairo_t* cr, const Backdrop& b) {
    Rng rng(b.seed);
    skyGradient(cr, b);
    starField(cr, b, rng, 60);
    // The variant moves the moon sideways: at a width of 1000 it stands at x 250 for variant 0,
    // 720 for variant 1 and 500 for any other value. Its height follows the horizon, so a horizon
    // at 500 puts the centre at y 210.
    double mx = b.width * (b.variant == 0 ? 0.25 : b.variant == 1 ? 0.72 : 0.5), my = b.horizon * 0.42;
    // The halo goes down before the disc, so only the part beyond the disc's radius of 130 shows
    // at full strength around the edge.
    glow(cr, mx, my, 260, hex("#fff1c0"), 0.35);
    circlePath(cr, mx, my, 130);
    paintShape(cr, hex("#fbe9b0"), {0.15, 0.1, 0});
    for (int i = 0; i < 6; ++i) {
        // An offset of 80 on both axes is about 113 from the middle, so each spot has its centre
        // within the disc's radius of 130. Raising the 80 much further would put spots in the open
        // sky.
        circlePath(cr, mx + rng.range(-80, 80), my + rng.range(-80, 80), rng.range(10, 24));
        fillFlat(cr, hex("#e8d090"), 0.5);
    }
    hillBand(cr, b, rng, b.horizon - 30, 30, mix(b.mood.skyLow, hex("#2a1a3a"), 0.5), 2);
    // A crooked fence on the far hill.
    for (double x = 10; x < b.width; x += 34) {
        // Each picket takes its own height, which gives the fence its ragged top.
        double h = rng.range(26, 40);
        // A picket is 14 wide with a point 6 above its shoulders, and the step of 34 leaves a gap
        // of 20. With the horizon at 400 and h at 30, the foot is at 394, the shoulders are at 364
        // and the tip is at 358.
        polygonPath(cr, {{x, b.horizon - 6}, {x, b.horizon - 6 - h}, {x + 7, b.horizon - 12 - h}, {x + 14, b.horizon - 6 - h},
                         {x + 14, b.horizon - 6}});
        fillFlat(cr, hex("#1e1428"));
    }
    // The rail climbs by 2 from left to right. Even the shortest picket has its shoulders 32 above
    // the horizon, so the rail crosses every picket below its point.
    cairo_move_to(cr, 0, b.horizon - 26);
    cairo_line_to(cr, b.width, b.horizon - 28);
    strokeLine(cr, hex("#1e1428"), 5);
    // The ground is laid twice with a low hill band in between. The second pass starts 24 below
    // the horizon, 14 lower than the band's own level, and has to come after the band to cover its
    // lower part.
    groundGradient(cr, b, b.horizon);
    hillBand(cr, b, rng, b.horizon + 10, 10, b.mood.groundTop, 3);
    groundGradient(cr, b, b.horizon + 24);
    // Low mist.
    for (int i = 0; i < 10; ++i) {
        // Each patch is very faint, and overlapping patches add up: two layers at 0.12 cover about
        // 23 percent, since 1 - 0.88 * 0.88 is 0.2256.
        ellipsePath(cr, rng.range(0, b.width), b.horizon + rng.range(10, 120), rng.range(120, 240), rng.range(14, 26));
        fillFlat(cr, hex("#c8b8e8"), 0.12);
    }
    groundSpeckles(cr, b, rng, darken(b.mood.groundTop, 0.4), 60);
    // The vignette comes last so that it lies over every layer, mist and speckles included.
    vignette(cr, b, 0.45);
}

// Like the other prop painters here, this draws in unit space: y 0 is the ground, negative y is
// up, and the shape is roughly one unit tall. Stroke widths and shadow offsets such as 3 or 4 are
// on another scale and must not be mixed with the coordinates. Glow radii do follow the
// coordinates, hence 0.1 here against 260 in backdrop.
void paintHauntedHouse(cairo_t* cr, const Look& look) {
    Rgb wall = look.main;
    cairo_rectangle(cr, -0.38, -0.55, 0.76, 0.55);
    dropShadow(cr, 4, 4, 0.25);
    paintShape(cr, wall, {0.2, 0.3, 2.2});
    // The eaves sit at -0.53 while the wall top is at -0.55, so the roof overlaps the wall by 0.02
    // and no gap can show. The ridge is left of centre, at x -0.05, which gives the house its
    // lopsided look.
    polygonPath(cr, {{-0.46, -0.53}, {-0.05, -0.88}, {0.36, -0.53}});
    paintShape(cr, darken(wall, 0.35), {0.2, 0.3, 2.2});
    // The tower is painted after the main roof so that it covers the right-hand slope. It reaches
    // down to -0.52, just past the wall top, and so stands on the house without a seam.
    cairo_rectangle(cr, 0.16, -0.88, 0.2, 0.36);
    paintShape(cr, lighten(wall, 0.05), {0.2, 0.3, 2});
    polygonPath(cr, {{0.12, -0.86}, {0.26, -1.05}, {0.4, -0.86}});
    paintShape(cr, darken(wall, 0.35), {0.2, 0.3, 2});
    Rgb lit = hex("#ffcf4a");
    // Two windows are in the main wall, one is centred in the tower (0.16 plus half of 0.2 is
    // 0.26) and one is in the roof. Moving the tower means moving its window and its pointed roof
    // as well.
    for (Pt p : {Pt{-0.24, -0.36}, Pt{0.02, -0.36}, Pt{0.26, -0.72}, Pt{-0.06, -0.64}}) {
        // The glow is painted before the pane, so the halo spreads over the wall while the pane
        // and its bar stay crisp.
        glow(cr, p.x, p.y, 0.1, lit, 0.35);
        cairo_rectangle(cr, p.x - 0.05, p.y - 0.06, 0.1, 0.12);
        paintShape(cr, lit, {0.2, 0.2, 1.6});
        cairo_move_to(cr, p.x, p.y - 0.06);
        cairo_line_to(cr, p.x, p.y + 0.06);
        strokeLine(cr, hex("#3a2a1a"), 1.5);
    }
    roundedRect(cr, 0.18, -0.2, 0.12, 0.2, 0.05);
    paintShape(cr, hex("#3a2418"));
    // Loose boards.
    cairo_move_to(cr, -0.34, -0.1);
    cairo_line_to(cr, -0.12, -0.16);
    strokeLine(cr, darken(wall, 0.4), 3);
}

void paintDeadTree(cairo_t* cr, const Look& look) {
    // Trunk and branches form one path of separate strokes, rebuilt on each call, so both passes
    // below follow exactly the same lines.
    auto branch = [&](double w) {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 0.04, -0.3, -0.06, -0.5, 0.0, -0.7);
        cairo_move_to(cr, -0.01, -0.45);
        cairo_curve_to(cr, -0.15, -0.55, -0.22, -0.6, -0.3, -0.82);
        cairo_move_to(cr, 0.0, -0.58);
        cairo_curve_to(cr, 0.12, -0.7, 0.25, -0.72, 0.32, -0.92);
        cairo_move_to(cr, 0.0, -0.7);
        cairo_line_to(cr, 0.05, -0.98);
        cairo_move_to(cr, -0.2, -0.65);
        cairo_line_to(cr, -0.1, -0.85);
        // The width also picks the colour: above 20 is the outline pass, 20 or less is the bark.
        // Changing the widths below without this limit can give both passes the same colour.
        strokeLine(cr, w > 20 ? outlineOf(look.main) : look.main, w);
    };
    // The wide pass must come first. The 20 wide bark then covers its middle and leaves a rim of 3
    // on each side, and because the whole outline is down before any bark, no dark line cuts
    // across a fork.
    branch(26);
    branch(20);
    (void)kPi;
}

// The stem is stroked first, so the body hides its lower end: it starts at -0.68, inside the
// middle lobe, which reaches up to -0.72.
void paintPumpkin(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, 0, -0.68);
    cairo_curve_to(cr, 0.02, -0.8, 0.08, -0.85, 0.12, -0.88);
    strokeLine(cr, hex("#3a6a2a"), 6);
    // The body starts from an empty path, so no point left from the stem can become part of it.
    cairo_new_path(cr);
    ellipsePath(cr, -0.24, -0.35, 0.24, 0.34);
    ellipsePath(cr, 0.24, -0.35, 0.24, 0.34);
    // The three lobes share one path, so shadow and shading are applied to the body once instead
    // of lobe by lobe. Together they span x -0.48 to 0.48.
    ellipsePath(cr, 0, -0.36, 0.26, 0.36);
    dropShadow(cr, 3, 3, 0.25);
    paintShape(cr, look.main, {0.3, 0.3});
    // These narrow ellipses are only stroked, which turns their sides into the curved ribs between
    // the lobes.
    for (double x : {-0.14, 0.14}) {
        ellipsePath(cr, x, -0.36, 0.07, 0.3);
        strokeLine(cr, darken(look.main, 0.3), 1.5);
    }
    // look.part adds the carved face; without it the pumpkin stays whole. The painters here that
    // read look.part have hasPart set to true in the theme's table, while the house and the tree
    // ignore it and have false.
    if (look.part) {
        glow(cr, 0, -0.35, 0.3, hex("#ffd24a"), 0.3);
        polygonPath(cr, {{-0.2, -0.45}, {-0.1, -0.55}, {-0.05, -0.42}});
        polygonPath(cr, {{0.2, -0.45}, {0.1, -0.55}, {0.05, -0.42}});
        fillFlat(cr, hex("#ffdc5a"));
        cairo_move_to(cr, -0.24, -0.28);
        // The lower lip is one curve that sags to y -0.16 in the middle. The lines after it run
        // back from right to left in a zigzag between -0.22 and -0.28, which makes the teeth; at x
        // 0 the mouth is open from -0.22 to -0.16.
        cairo_curve_to(cr, -0.1, -0.12, 0.1, -0.12, 0.24, -0.28);
        cairo_line_to(cr, 0.12, -0.24);
        cairo_line_to(cr, 0.06, -0.28);
        cairo_line_to(cr, 0, -0.22);
        cairo_line_to(cr, -0.06, -0.28);
        cairo_line_to(cr, -0.12, -0.24);
        cairo_close_path(cr);
        fillFlat(cr, hex("#ffdc5a"));
    }
}

void paintGhost(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.35, -0.05);
    cairo_line_to(cr, -0.35, -0.6);
    cairo_curve_to(cr, -0.35, -1.05, 0.35, -1.05, 0.35, -0.6);
    cairo_line_to(cr, 0.35, -0.05);
    for (int i = 0; i < 4; ++i) {
        // The hem runs from right to left in four scallops, with x ending at 0.175, 0, -0.175 and
        // -0.35. The last one lands on the starting corner, so the loop count and the 0.175 must
        // change together to keep covering the width of 0.7.
        double x = 0.35 - (i + 1) * 0.175;
        cairo_curve_to(cr, x + 0.13, 0.05, x + 0.05, 0.05, x, -0.05);
    }
    cairo_close_path(cr);
    // One arm waving out to the side.
    cairo_move_to(cr, 0.3, -0.5);
    cairo_curve_to(cr, 0.5, -0.55, 0.55, -0.7, 0.5, -0.8);
    cairo_curve_to(cr, 0.42, -0.65, 0.35, -0.62, 0.3, -0.62);
    cairo_close_path(cr);
    paintShape(cr, look.main, {0.1, 0.2, 2});
    for (double x : {-0.12, 0.1}) {
        ellipsePath(cr, x, -0.66, 0.05, 0.08);
        fillFlat(cr, hex("#2a1a3a"));
    }
    // The open mouth is the optional part; the eyes are always drawn.
    if (look.part) {
        ellipsePath(cr, 0, -0.45, 0.07, 0.09);
        fillFlat(cr, hex("#2a1a3a"));
    }
}

// The outline starts between the wings, goes round the left one, along the scalloped lower edge
// and back over the right one to the same point. The wings differ on purpose of shape: the left
// tip is at -0.55, -0.7 and the right one at 0.58, -0.76, so a mirrored bat looks different.
void paintBat(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, 0, -0.55);
    cairo_curve_to(cr, -0.2, -0.75, -0.4, -0.8, -0.55, -0.7);
    cairo_curve_to(cr, -0.45, -0.6, -0.42, -0.5, -0.44, -0.4);
    cairo_curve_to(cr, -0.35, -0.45, -0.28, -0.45, -0.22, -0.38);
    cairo_curve_to(cr, -0.15, -0.45, -0.08, -0.45, 0, -0.4);
    cairo_curve_to(cr, 0.1, -0.45, 0.16, -0.45, 0.24, -0.38);
    cairo_curve_to(cr, 0.3, -0.45, 0.38, -0.48, 0.46, -0.42);
    cairo_curve_to(cr, 0.45, -0.55, 0.48, -0.68, 0.58, -0.76);
    cairo_curve_to(cr, 0.4, -0.82, 0.2, -0.75, 0, -0.55);
    cairo_close_path(cr);
    paintShape(cr, look.main, {0.25, 0.2, 1.8});
    ellipsePath(cr, 0, -0.52, 0.1, 0.12);
    paintShape(cr, look.main);
    if (look.part) {
        // The ears have their bases inside the head, whose top is at -0.64, and only the tips at
        // -0.72 stand clear of it.
        polygonPath(cr, {{-0.08, -0.6}, {-0.06, -0.72}, {-0.02, -0.62}});
        polygonPath(cr, {{0.08, -0.6}, {0.06, -0.72}, {0.02, -0.62}});
        paintShape(cr, look.main, {0.25, 0.2, 1.4});
    }
    for (double x : {-0.035, 0.035}) {
        circlePath(cr, x, -0.54, 0.02);
        fillFlat(cr, hex("#ffdc5a"));
    }
}

void paintGrave(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.35, 0);
    cairo_line_to(cr, -0.35, -0.6);
    // The control points at -0.98 are not reached: the arch peaks at about -0.885, a quarter of
    // -0.6 plus three quarters of -0.98.
    cairo_curve_to(cr, -0.35, -0.98, 0.35, -0.98, 0.35, -0.6);
    cairo_line_to(cr, 0.35, 0);
    cairo_close_path(cr);
    dropShadow(cr, 3, 3, 0.25);
    paintShape(cr, look.main, {0.25, 0.3, 2.2});
    if (look.part) {
        // The cross ends at -0.4, above the first inscription line at -0.28, so the lines fit with
        // or without it.
        cairo_move_to(cr, 0, -0.75);
        cairo_line_to(cr, 0, -0.4);
        cairo_move_to(cr, -0.12, -0.63);
        cairo_line_to(cr, 0.12, -0.63);
        strokeLine(cr, darken(look.main, 0.4), 5);
    }
    for (double y : {-0.28, -0.18}) {
        cairo_move_to(cr, -0.2, y);
        cairo_line_to(cr, 0.2, y);
    }
    strokeLine(cr, darken(look.main, 0.3), 2.5);
    // A tuft of grass at one corner.
    cairo_move_to(cr, -0.38, 0);
    // The tuft grows at the left corner only, so it shows whether the stone is mirrored.
    cairo_line_to(cr, -0.42, -0.1);
    cairo_move_to(cr, -0.34, 0);
    cairo_line_to(cr, -0.32, -0.14);
    strokeLine(cr, hex("#4a7a3a"), 3);
}

// Brim, cone, band and buckle go on in that order. The cone's base at -0.14 lies within the brim,
// which spans -0.2 to 0, so the cone must come second to stand on it.
void paintWitchHat(cairo_t* cr, const Look& look) {
    ellipsePath(cr, 0, -0.1, 0.5, 0.1);
    paintShape(cr, look.main, {0.25, 0.3});
    cairo_move_to(cr, -0.28, -0.14);
    cairo_curve_to(cr, -0.18, -0.5, -0.05, -0.7, 0.05, -0.85);
    cairo_curve_to(cr, 0.15, -0.95, 0.3, -0.9, 0.38, -0.8);
    cairo_curve_to(cr, 0.2, -0.78, 0.12, -0.6, 0.28, -0.14);
    cairo_close_path(cr);
    paintShape(cr, look.main, {0.25, 0.3});
    cairo_move_to(cr, -0.26, -0.2);
    cairo_curve_to(cr, -0.1, -0.26, 0.1, -0.26, 0.27, -0.2);
    strokeLine(cr, look.accent, 7);
    if (look.part) {
        // The buckle is an open frame around the middle of the band, which runs at about y -0.245
        // there, so the accent colour shows through it.
        cairo_rectangle(cr, -0.06, -0.28, 0.12, 0.1);
        strokeLine(cr, hex("#ffd24a"), 3);
    }
}

// look.main colours the brew, its glow and the bubbles; the pot and legs keep fixed dark colours.
void paintCauldron(cairo_t* cr, const Look& look) {
    for (double x : {-0.25, 0.25}) {
        cairo_move_to(cr, x, -0.15);
        // The factor 1.3 splays the legs: a leg that starts at x 0.25 meets the ground at 0.325.
        // Their upper ends are hidden by the pot painted later.
        cairo_line_to(cr, x * 1.3, 0);
    }
    strokeLine(cr, hex("#2a2a30"), 5);
    if (look.part) {
        // Glow and bubbles come before the pot and the brew's surface, which then cover their
        // lower parts. The surface reaches up to -0.7, so the bubble centred there is half sunk
        // while the one at -0.82 floats free.
        glow(cr, 0, -0.7, 0.35, look.main, 0.4);
        for (Pt p : {Pt{-0.12, -0.74}, Pt{0.08, -0.82}, Pt{0.18, -0.7}}) {
            circlePath(cr, p.x, p.y, 0.06);
            paintShape(cr, lighten(look.main, 0.2), {0.3, 0.2, 1.4});
        }
    }
    cairo_move_to(cr, -0.42, -0.62);
    cairo_curve_to(cr, -0.5, -0.2, -0.3, -0.08, 0, -0.08);
    cairo_curve_to(cr, 0.3, -0.08, 0.5, -0.2, 0.42, -0.62);
    cairo_close_path(cr);
    paintShape(cr, hex("#3a3a44"), {0.25, 0.3, 2.2});
    ellipsePath(cr, 0, -0.62, 0.44, 0.08);
    paintShape(cr, look.main, {0.3, 0.2, 2});
}

void paintCandy(cairo_t* cr, const Look& look) {
    // The sign s mirrors one wrapper twist to both sides. The inner tips at 0.2 lie under the
    // sweet, which is 0.24 wide each way and is painted afterwards.
    for (double s : {-1.0, 1.0}) {
        polygonPath(cr, {{s * 0.2, -0.3}, {s * 0.48, -0.45}, {s * 0.48, -0.15}});
        paintShape(cr, look.main, {0.3, 0.2, 1.6});
    }
    ellipsePath(cr, 0, -0.3, 0.24, 0.2);
    paintShape(cr, look.main, {0.4, 0.25, 2});
    if (look.part) {
        // All four stripe ends lie inside the ellipse, so the stripes need no clipping. Shrinking
        // the sweet means shortening them too.
        cairo_move_to(cr, -0.12, -0.45);
        cairo_line_to(cr, 0.06, -0.14);
        cairo_move_to(cr, 0.04, -0.48);
        cairo_line_to(cr, 0.18, -0.22);
        strokeLine(cr, look.accent, 4);
    }
}

}  // namespace

// Builds the whole theme as data: palettes, landmark and prop tables, then settings that pick from
// those tables by name. The names are plain strings, so renaming an entry means changing it in
// each setting that lists it, as the compiler will not notice a mismatch.
Theme makeSpookyHelloweenTheme() {
    Theme t;
    t.id = "spookyHelloween";
    t.moods = {
        {hex("#1a1040"), hex("#6a3a8a"), hex("#3a4a3a"), hex("#1e2a22"), true},
        {hex("#2a1030"), hex("#c8603a"), hex("#4a3a2a"), hex("#2a1e16"), true},
        {hex("#101a3a"), hex("#4a5a9a"), hex("#34403a"), hex("#1a221e"), true},
    };
    t.mains = {hex("#f08a2a"), hex("#8a4ad8"), hex("#5ac05a"), hex("#e84a4a"), hex("#f0d040")};
    t.accents = {hex("#8a4ad8"), hex("#5ac05a"), hex("#f08a2a"), hex("#ffffff")};
    t.landmarks = {
        tableProp({hex("#5a3a4a"), hex("#4a3a30")}),
        fireplaceProp({hex("#6a5a6a"), hex("#5a4a5a")}),
        bookcaseProp({hex("#4a3040"), hex("#3a2a30")}),
        {.name = "haunted house", .paint = paintHauntedHouse, .aspect = 0.95, .minHeight = 300, .maxHeight = 380, .place = Place::Ground, .mirrorShows = true, .hasPart = false, .mains = {hex("#6a5a7a"), hex("#5a6a6a"), hex("#7a6258")}},
        {.name = "dead tree", .paint = paintDeadTree, .aspect = 0.7, .minHeight = 300, .maxHeight = 400, .place = Place::Ground, .mirrorShows = true, .hasPart = false, .mains = {hex("#2a1e24"), hex("#3a2a2a")}},
    };
    // Designated initialisers must follow the order in which the fields are declared, which is why
    // handheld stands after mains. Ghosts and bats are the two entries placed in the sky.
    t.props = {
        personProp("witch", paintWitch, {hex("#3a2a5a"), hex("#2a3a2a"), hex("#5a2a4a")}),
        personProp("trick-or-treater", paintChild, {hex("#f08a2a"), hex("#8a4ad8"), hex("#5ac05a"), hex("#e84a4a")}),
        {.name = "pumpkin", .paint = paintPumpkin, .aspect = 1.0, .minHeight = 60, .maxHeight = 100, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#f08a2a"), hex("#f0a03a"), hex("#e8702a")}},
        {.name = "ghost", .paint = paintGhost, .aspect = 0.9, .minHeight = 70, .maxHeight = 110, .place = Place::Sky, .mirrorShows = true, .hasPart = true, .mains = {hex("#f4f0ff"), hex("#e0f0ff")}},
        {.name = "bat", .paint = paintBat, .aspect = 1.1, .minHeight = 40, .maxHeight = 60, .place = Place::Sky, .mirrorShows = true, .hasPart = true, .mains = {hex("#3a2a4a"), hex("#2a2a3a"), hex("#4a2a3a")}},
        {.name = "grave", .paint = paintGrave, .aspect = 0.7, .minHeight = 70, .maxHeight = 110, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#9a9aa8"), hex("#8a8a9a"), hex("#a8a49a")}},
        {.name = "candle", .paint = paintCandle, .aspect = 0.3, .minHeight = 50, .maxHeight = 80, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#f0e6c8"), hex("#c8b0e0")}, .handheld = true},
        {.name = "witch hat", .paint = paintWitchHat, .aspect = 1.0, .minHeight = 45, .maxHeight = 65, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#3a2a5a"), hex("#2a2a3a"), hex("#4a2a4a")}, .handheld = true},
        {.name = "cauldron", .paint = paintCauldron, .aspect = 1.0, .minHeight = 60, .maxHeight = 90, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#6af05a"), hex("#c05af0"), hex("#f0c040")}},
        {.name = "candy", .paint = paintCandy, .aspect = 1.0, .minHeight = 40, .maxHeight = 60, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .handheld = true},
        {.name = "lantern", .paint = paintLantern, .aspect = 0.45, .minHeight = 60, .maxHeight = 90, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#4a4a52"), hex("#6a3a2a")}, .handheld = true},
        {.name = "bramble", .paint = paintBush, .aspect = 1.1, .minHeight = 40, .maxHeight = 70, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#3a5a3a"), hex("#4a4a3a")}},
    };
    // The first setting reuses t.moods, so the moods must be filled in before this point; the
    // others bring their own. Settings with an empty landmark list also set both landmark counts
    // to 0, and the two should be kept in step.
    t.settings = {
        {.name = "haunted hill", .backdrop = backdrop, .moods = t.moods, .landmarks = {"haunted house", "dead tree"}, .minLandmarks = 1, .maxLandmarks = 2, .horizonMin = 0.55, .horizonMax = 0.62},
        {.name = "graveyard",
         .backdrop = [](cairo_t* cr, const Backdrop& b) { paintLand(cr, b, {.far = Far::Hills, .ground = Ground::Dirt, .moon = true}); },
         .moods = {{hex("#1a1438"), hex("#4a3a7a"), hex("#4a4a3a"), hex("#22221a"), true},
                   {hex("#1a2a38"), hex("#3a5a6a"), hex("#3a4a3a"), hex("#1a221a"), true}},
         .landmarks = {"dead tree"},
         .props = {"grave", "pumpkin", "ghost", "bat", "lantern", "bramble", "candle", "witch", "candy"},
         .minLandmarks = 1, .maxLandmarks = 2, .horizonMin = 0.52, .horizonMax = 0.58,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.2, .fog = 0.3, .fogColour = hex("#b8c8d8"), .vignette = 0.4}); }},
        {.name = "pumpkin patch",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // Options not named in these braces keep the defaults of their struct, so each
             // setting spells out only what differs.
             paintLand(cr, b, {.far = Far::TreeLine, .ground = Ground::Dirt, .path = true, .pathColour = hex("#8a6a4a"), .moon = true});
         },
         .moods = {{hex("#3a1a3a"), hex("#c85a3a"), hex("#6a5a30"), hex("#3a3018"), true},
                   {hex("#1a1a40"), hex("#5a3a7a"), hex("#4a4a2a"), hex("#22220f"), true}},
         .landmarks = {},
         .props = {"pumpkin", "bramble", "witch hat", "lantern", "candy", "trick-or-treater", "bat", "ghost", "cauldron"},
         .minLandmarks = 0, .maxLandmarks = 0, .horizonMin = 0.48, .horizonMax = 0.54,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.2, .fog = 0.15, .fogColour = hex("#d8b8c8"), .glow = 0.15, .glowColour = hex("#ff8a2a")}); }},
        {.name = "witch's kitchen",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // The lamp's green goes with the green glow in this setting's air layer, so change
             // both together. The centrepiece below names the table, which is also in the landmark
             // list.
             paintRoom(cr, b, {.wall = Wall::Stone, .floor = Floor::Planks, .windows = 1, .arched = true, .beams = true, .lamps = 1,
                               .lampGlow = hex("#8aff6a")});
         },
         .moods = {{hex("#3a3048"), hex("#5a4a68"), hex("#5a4030"), hex("#2a1e18"), true},
                   {hex("#2a3a38"), hex("#4a5a58"), hex("#4a3a30"), hex("#221a18"), true}},
         .landmarks = {"fireplace", "table", "bookcase"},
         .props = {"cauldron", "candle", "witch hat", "witch", "pumpkin", "candy", "bat", "ghost", "lantern"},
         .minLandmarks = 2, .maxLandmarks = 3, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.08, .glow = 0.3, .glowColour = hex("#6aff5a"), .vignette = 0.45}); },
         .centrepiece = "table"},
        {.name = "haunted street",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             paintStreet(cr, b, {.fronts = {hex("#6a5a7a"), hex("#5a6a6a"), hex("#7a5a5a")}, .awnings = false, .crooked = true});
         },
         .moods = {{hex("#1a1030"), hex("#4a2a5a"), hex("#4a4048"), hex("#1a1820"), true},
                   {hex("#2a1a20"), hex("#6a3a3a"), hex("#4a4040"), hex("#1a1818"), true}},
         .landmarks = {},
         .props = {"trick-or-treater", "witch", "pumpkin", "lantern", "candy", "ghost", "bat", "bramble", "witch hat"},
         .minLandmarks = 0, .maxLandmarks = 0, .horizonMin = 0.52, .horizonMax = 0.58,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.15, .fog = 0.2, .fogColour = hex("#a8a0c0"), .vignette = 0.4}); },
         .skyDepth = 0.42},
        {.name = "spooky woods",
         .backdrop = [](cairo_t* cr, const Backdrop& b) { paintForest(cr, b, {.foliage = hex("#2a3a2a"), .bare = true, .ground = Ground::Dirt}); },
         .moods = {{hex("#14142e"), hex("#3a3a6a"), hex("#3a3a2a"), hex("#1a1a12"), true},
                   {hex("#241432"), hex("#5a3a5a"), hex("#3a302a"), hex("#1a1612"), true}},
         .landmarks = {"haunted house"},
         .props = {"bramble", "pumpkin", "ghost", "bat", "lantern", "witch", "grave", "candle"},
         .minLandmarks = 0, .maxLandmarks = 1, .horizonMin = 0.48, .horizonMax = 0.54,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.2, .fog = 0.35, .fogColour = hex("#a8b0c8"), .vignette = 0.45}); }},
    };
    return t;
}

}  // namespace levelgen
