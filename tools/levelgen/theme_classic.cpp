// Classic: a bright countryside of houses, barns and windmills, the farmyard, a flower
// garden, the town street, a farmhouse kitchen and the hills at dusk, with farmers and
// children among trees, flowers, fences, mailboxes, watering cans, benches and birds.
#include <cmath>

#include "backdrop.h"
#include "common_props.h"
#include "figures.h"
#include "scenery.h"
#include "shapes.h"
#include "themes_all.h"

namespace levelgen {
namespace {

// Paints the meadow from back to front in canvas pixels: sky, clouds, two hill bands, field rows,
// ground, an optional river, speckles and vignette. One generator seeded from b.seed feeds the
// random parts in turn, so a draw added early on changes the ones that follow.
void backdrop(cairo_t* cr, const Backdrop& b) {
    Rng rng(b.seed);
    skyGradient(cr, b);
    for (int i = 0; i < 5; ++i)
        farCloud(cr, rng.range(0, b.width), rng.range(40, b.horizon * 0.55), rng.range(120, 220), 0.5);
    // The far band takes more than half its colour from the low sky and sits higher, so it looks
    // distant; the nearer band is mostly ground colour with a little green.
    hillBand(cr, b, rng, b.horizon - 30, 30, mix(b.mood.skyLow, b.mood.groundTop, 0.55), 2);
    hillBand(cr, b, rng, b.horizon - 4, 16, mix(b.mood.groundTop, hex("#3a7a3a"), 0.2), 3);
    // Field rows on the far hill.
    for (int i = 0; i < 6; ++i) {
        // Each row leans right by 5% of the width, the first from 10% to 15% and the last from 85%
        // to 90%. They end at horizon + 2, above the ground gradient that starts at horizon + 14
        // and is painted after them.
        cairo_move_to(cr, b.width * (0.1 + i * 0.15), b.horizon - 12);
        cairo_line_to(cr, b.width * (0.15 + i * 0.15), b.horizon + 2);
    }
    strokeLine(cr, darken(b.mood.groundTop, 0.2), 2, 0.5);
    groundGradient(cr, b, b.horizon + 14);
    // Any other variant leaves the meadow plain. The river takes nothing from rng, so for one seed
    // both variants get the same clouds, hills and speckles.
    if (b.variant == 1) {
        // A river across the meadow.
        double y = b.horizon + (b.height - b.horizon) * 0.25;
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, b.width * 0.3, y + 40, b.width * 0.6, y - 30, b.width, y + 20);
        cairo_line_to(cr, b.width, y + 60);
        // The lower bank is the upper one traced back from right to left with 40 added to every y,
        // for example y - 30 becoming y + 10. That keeps the river 40 pixels deep all along, so
        // edit both curves together.
        cairo_curve_to(cr, b.width * 0.6, y + 10, b.width * 0.3, y + 80, 0, y + 40);
        cairo_close_path(cr);
        paintShape(cr, hex("#6ac0e8"), {0.2, 0.1, 2});
    }
    groundSpeckles(cr, b, rng, darken(b.mood.groundTop, 0.3), 90);
    vignette(cr, b, 0.12);
}

// Like the other painters here, this works in units where x runs either side of 0, y = 0 is the
// ground and negative y goes up to about -1. Line widths are on a different, much larger scale.
// The roof's base at -0.53 overlaps the wall top at -0.55, so no gap shows between them.
void paintHouse(cairo_t* cr, const Look& look) {
    cairo_rectangle(cr, -0.4, -0.55, 0.8, 0.55);
    dropShadow(cr, 4, 4, 0.2);
    paintShape(cr, look.main, {0.25, 0.25, 2.2});
    polygonPath(cr, {{-0.5, -0.53}, {0, -0.95}, {0.5, -0.53}});
    paintShape(cr, look.accent, {0.3, 0.25, 2.2});
    roundedRect(cr, -0.08, -0.3, 0.16, 0.3, 0.03);
    paintShape(cr, hex("#8a5a3b"));
    // Each window reaches 0.08 either side of its centre, so the right one spans 0.18 to 0.34,
    // between the door's edge at 0.08 and the wall's at 0.4.
    for (double x : {-0.26, 0.26}) {
        cairo_rectangle(cr, x - 0.08, -0.42, 0.16, 0.15);
        paintShape(cr, hex("#bfe6ff"), {0.3, 0.1, 1.6});
        cairo_move_to(cr, x, -0.42);
        cairo_line_to(cr, x, -0.27);
        strokeLine(cr, hex("#ffffff"), 2);
    }
    circlePath(cr, 0, -0.7, 0.06);
    paintShape(cr, hex("#bfe6ff"), {0.3, 0.1, 1.6});
}

void paintBarn(cairo_t* cr, const Look& look) {
    polygonPath(cr, {{-0.5, 0}, {-0.5, -0.5}, {-0.3, -0.75}, {0.3, -0.75}, {0.5, -0.5}, {0.5, 0}});
    dropShadow(cr, 4, 4, 0.2);
    paintShape(cr, look.main, {0.25, 0.25, 2.2});
    // A thin strip along the roof line: the first four points follow its outer edge from left to
    // right, and the last four come back along the inner edge. It stands 0.05 past the wall on
    // each side.
    polygonPath(cr, {{-0.55, -0.48}, {-0.32, -0.8}, {0.32, -0.8}, {0.55, -0.48}, {0.5, -0.46}, {0.3, -0.74}, {-0.3, -0.74}, {-0.5, -0.46}});
    paintShape(cr, hex("#f4f0e8"));
    cairo_rectangle(cr, -0.18, -0.4, 0.36, 0.4);
    paintShape(cr, hex("#f4f0e8"), {0.1, 0.2, 2});
    // Two separate moves give two diagonals in one path, crossing at the middle of the door, (0,
    // -0.2).
    cairo_move_to(cr, -0.18, -0.4);
    cairo_line_to(cr, 0.18, 0);
    cairo_move_to(cr, 0.18, -0.4);
    cairo_line_to(cr, -0.18, 0);
    strokeLine(cr, darken(look.main, 0.1), 3);
    cairo_rectangle(cr, -0.08, -0.62, 0.16, 0.12);
    paintShape(cr, hex("#3a2a22"));
}

void paintWindmill(cairo_t* cr, const Look& look) {
    polygonPath(cr, {{-0.16, 0}, {-0.1, -0.7}, {0.1, -0.7}, {0.16, 0}});
    paintShape(cr, look.main, {0.25, 0.25, 2.2, true});
    polygonPath(cr, {{-0.13, -0.7}, {0, -0.82}, {0.13, -0.7}});
    paintShape(cr, look.accent);
    roundedRect(cr, -0.05, -0.16, 0.1, 0.16, 0.04);
    paintShape(cr, hex("#6a4a3a"));
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 0, -0.72);
        // 0.35 radians, about 20 degrees, tips the sails off the upright cross, and each further
        // one adds a quarter turn. They pivot on (0, -0.72) and the lowest tip stays about 0.3
        // above the ground. Without the save and restore, each turn would add to the last.
        cairo_rotate(cr, 0.35 + i * kPi / 2);
        cairo_rectangle(cr, 0.03, -0.045, 0.42, 0.09);
        paintShape(cr, hex("#f4f0e8"), {0.1, 0.2, 1.6});
        cairo_move_to(cr, 0.03, 0);
        cairo_line_to(cr, 0.45, 0);
        strokeLine(cr, hex("#8a6a4a"), 2);
        cairo_restore(cr);
    }
    // A radius of 0.04 covers the inner ends of the sails, which start 0.03 from the pivot.
    circlePath(cr, 0, -0.72, 0.04);
    paintShape(cr, hex("#6a4a3a"));
}

// The glow goes down first so that it lies behind rays and disc. Without look.part the sun is only
// the glow and the disc.
void paintSun(cairo_t* cr, const Look& look) {
    glow(cr, 0, -0.5, 0.6, look.main, 0.4);
    if (look.part)
        for (int i = 0; i < 10; ++i) {
            double a = i * kPi / 5;
            // Each ray is a triangle with its tip 0.48 from the centre and its base corners at
            // 0.32, just outside the disc's 0.3. The first points right, from about (0.32, -0.54)
            // and (0.32, -0.46) to (0.48, -0.5).
            polygonPath(cr, {{0.32 * std::cos(a - 0.12), -0.5 + 0.32 * std::sin(a - 0.12)},
                             {0.48 * std::cos(a), -0.5 + 0.48 * std::sin(a)},
                             {0.32 * std::cos(a + 0.12), -0.5 + 0.32 * std::sin(a + 0.12)}});
            paintShape(cr, look.main, {0.3, 0.1, 1.4});
        }
    circlePath(cr, 0, -0.5, 0.3);
    paintShape(cr, look.main, {0.35, 0.15, 2});
}

void paintBird(cairo_t* cr, const Look& look) {
    ellipsePath(cr, 0, -0.45, 0.32, 0.2);
    paintShape(cr, look.main, {0.3, 0.25});
    circlePath(cr, 0.28, -0.6, 0.14);
    paintShape(cr, look.main);
    polygonPath(cr, {{0.4, -0.62}, {0.55, -0.58}, {0.4, -0.54}});
    paintShape(cr, hex("#f0a030"), {0.3, 0.2, 1.2});
    circlePath(cr, 0.3, -0.63, 0.025);
    fillFlat(cr, hex("#1a1a1a"));
    polygonPath(cr, {{-0.28, -0.5}, {-0.5, -0.62}, {-0.46, -0.4}});
    paintShape(cr, look.main);
    // The wing is rooted on the body at -0.5 and rises to about -0.74. It uses a darker shade of
    // the body colour so that it stands out where the two overlap.
    if (look.part) {
        cairo_move_to(cr, -0.1, -0.5);
        cairo_curve_to(cr, -0.05, -0.85, 0.1, -0.8, 0.12, -0.5);
        cairo_close_path(cr);
        paintShape(cr, darken(look.main, 0.15), {0.2, 0.2, 1.5});
    }
}

void paintFence(cairo_t* cr, const Look& look) {
    cairo_rectangle(cr, -0.5, -0.6, 1.0, 0.1);
    cairo_rectangle(cr, -0.5, -0.3, 1.0, 0.1);
    paintShape(cr, look.main, {0.2, 0.2, 1.8});
    for (int i = 0; i < 4; ++i) {
        // The optional part is the third picket, at x = 0.14. The rails are painted before the
        // pickets, so leaving it out shows them running through the gap.
        if (!look.part && i == 2) continue;
        double x = -0.42 + i * 0.28;
        polygonPath(cr, {{x - 0.06, 0}, {x - 0.06, -0.75}, {x, -0.85}, {x + 0.06, -0.75}, {x + 0.06, 0}});
        paintShape(cr, look.main, {0.2, 0.2, 1.8});
    }
}

// The post is painted before the box, which overlaps its top by 0.05 and hides the joint.
void paintMailbox(cairo_t* cr, const Look& look) {
    cairo_rectangle(cr, -0.04, -0.55, 0.08, 0.55);
    paintShape(cr, hex("#8a5a3b"));
    cairo_move_to(cr, -0.3, -0.5);
    cairo_line_to(cr, -0.3, -0.75);
    cairo_arc(cr, -0.15, -0.75, 0.15, kPi, 0);
    cairo_line_to(cr, 0.3, -0.9);
    cairo_line_to(cr, 0.3, -0.5);
    cairo_close_path(cr);
    paintShape(cr, look.main, {0.3, 0.25, 2});
    if (look.part) {
        cairo_move_to(cr, 0.2, -0.62);
        cairo_line_to(cr, 0.2, -0.98);
        strokeLine(cr, hex("#5a5a5a"), 2.5);
        // The flag hangs from the very top of its pole at -0.98, so the two heights must change
        // together.
        polygonPath(cr, {{0.2, -0.98}, {0.36, -0.98}, {0.36, -0.88}, {0.2, -0.88}});
        paintShape(cr, hex("#e84a4a"), {0.3, 0.2, 1.4});
    }
}

// The spout is stroked twice, 10 wide in the outline colour and then 6 in the main one, which
// leaves an edge of 2 on each side. It starts at x = 0.2, inside the can's right edge at 0.22, so
// the body painted next covers its root.
void paintWateringCan(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, 0.2, -0.35);
    cairo_line_to(cr, 0.5, -0.65);
    strokeLine(cr, outlineOf(look.main), 10);
    cairo_move_to(cr, 0.2, -0.35);
    cairo_line_to(cr, 0.5, -0.65);
    strokeLine(cr, look.main, 6);
    roundedRect(cr, -0.3, -0.55, 0.52, 0.55, 0.08);
    paintShape(cr, look.main, {0.35, 0.25, 2});
    // From pi to 2 * pi the arc passes over the top, as y points down. Its centre at -0.04 is also
    // the middle of the body.
    cairo_arc(cr, -0.04, -0.55, 0.2, kPi, 2 * kPi);
    strokeLine(cr, outlineOf(look.main), 4);
    if (look.part)
        for (Pt p : {Pt{0.55, -0.55}, Pt{0.6, -0.42}, Pt{0.52, -0.35}}) {
            ellipsePath(cr, p.x, p.y, 0.025, 0.04);
            fillFlat(cr, hex("#4aa8f0"));
        }
}

// The legs come first and rise to -0.35, so the seat, which spans -0.4 to -0.32, covers their
// upper ends. look.part adds a second back slat above the first, 0.06 clear of it.
void paintBench(cairo_t* cr, const Look& look) {
    for (double x : {-0.4, 0.4}) {
        cairo_rectangle(cr, x - 0.04, -0.35, 0.08, 0.35);
        paintShape(cr, hex("#4a4a52"));
    }
    roundedRect(cr, -0.5, -0.4, 1.0, 0.08, 0.02);
    paintShape(cr, look.main, {0.25, 0.2, 1.8});
    roundedRect(cr, -0.5, -0.62, 1.0, 0.08, 0.02);
    paintShape(cr, look.main, {0.25, 0.2, 1.8});
    if (look.part) {
        roundedRect(cr, -0.5, -0.76, 1.0, 0.08, 0.02);
        paintShape(cr, look.main, {0.25, 0.2, 1.8});
    }
}

// The four wings are gathered into one path and painted by a single call, so they are coloured as
// one shape. The new path first drops anything left over from earlier drawing.
void paintButterfly(cairo_t* cr, const Look& look) {
    cairo_new_path(cr);
    ellipsePath(cr, -0.22, -0.62, 0.22, 0.2);
    ellipsePath(cr, 0.22, -0.62, 0.22, 0.2);
    ellipsePath(cr, -0.16, -0.34, 0.15, 0.14);
    ellipsePath(cr, 0.16, -0.34, 0.15, 0.14);
    paintShape(cr, look.main, {0.3, 0.2, 1.8});
    if (look.part)
        for (double x : {-0.22, 0.22}) {
            circlePath(cr, x, -0.64, 0.07);
            fillFlat(cr, look.accent);
        }
    // The upper wings meet at x = 0, and the body is painted last to cover that seam.
    ellipsePath(cr, 0, -0.48, 0.04, 0.22);
    paintShape(cr, hex("#3a2a22"));
}

}  // namespace

// Gathers the theme's moods, landmarks, props and settings. Settings name landmarks and props by
// string, so those names must match the entries registered here.
Theme makeClassicTheme() {
    Theme t;
    t.id = "classic";
    // Every row ends in false, so none of the theme's shared moods is a night one.
    t.moods = {
        {hex("#5ab4f0"), hex("#dff3ff"), hex("#9ad86a"), hex("#5aa048"), false},
        {hex("#7ac8f8"), hex("#fff4d8"), hex("#b8d870"), hex("#78a048"), false},
        {hex("#f0a080"), hex("#ffe8c0"), hex("#a0c868"), hex("#6a9048"), false},
    };
    t.mains = {hex("#e84a4a"), hex("#3a8ae8"), hex("#ffb020"), hex("#4cc05a"), hex("#b04ad8"), hex("#f06ab0"), hex("#30b8b0")};
    t.accents = {hex("#ffffff"), hex("#ffd24a"), hex("#e84a4a"), hex("#3a3a8a")};
    // Matches backdrop(), which tells variant 1, with the river, from the plain one.
    t.backdropVariants = 2;
    // House and barn are drawn alike on both sides and have mirrorShows false; the windmill's
    // tilted sails look different when flipped, and it has true. None of their painters reads
    // look.part, hence hasPart = false.
    t.landmarks = {
        tableProp({hex("#c8a070"), hex("#a0703d")}),
        counterProp({hex("#e8d8b8"), hex("#c8d8e0")}),
        {.name = "house", .paint = paintHouse, .aspect = 1.0, .minHeight = 230, .maxHeight = 300, .place = Place::Ground, .mirrorShows = false, .hasPart = false, .mains = {hex("#f0d8a8"), hex("#c8e0f0"), hex("#f0c0b0")}},
        {.name = "barn", .paint = paintBarn, .aspect = 1.0, .minHeight = 230, .maxHeight = 290, .place = Place::Ground, .mirrorShows = false, .hasPart = false, .mains = {hex("#c8323a"), hex("#b84a2a")}},
        {.name = "windmill", .paint = paintWindmill, .aspect = 0.9, .minHeight = 300, .maxHeight = 380, .place = Place::Ground, .mirrorShows = true, .hasPart = false, .mains = {hex("#e8e0d0"), hex("#d8c8b0")}},
    };
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // new field goes in at its own place. Fields left out take their defaults; the sun sets
    // several that others skip, such as maxCount = 1.
    t.props = {
        personProp("farmer", paintFarmer, {hex("#3a6ad8"), hex("#c8323a"), hex("#4cc05a")}),
        personProp("child", paintChild, {hex("#e84a4a"), hex("#3a8ae8"), hex("#ffb020"), hex("#f06ab0")}),
        {.name = "tree", .paint = paintRoundTree, .aspect = 0.7, .minHeight = 130, .maxHeight = 190, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#4caf50"), hex("#66bb6a"), hex("#8bc34a")}},
        {.name = "flower", .paint = paintFlower, .aspect = 0.4, .minHeight = 45, .maxHeight = 70, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .variants = 3},
        {.name = "bush", .paint = paintBush, .aspect = 1.1, .minHeight = 50, .maxHeight = 80, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#3f9f4a"), hex("#5cb85a")}},
        {.name = "cloud", .paint = paintCloud, .aspect = 1.9, .minHeight = 50, .maxHeight = 75, .place = Place::Sky, .mirrorShows = true, .hasPart = true, .mains = {hex("#ffffff")}},
        {.name = "sun", .paint = paintSun, .aspect = 1.0, .minHeight = 80, .maxHeight = 110, .place = Place::Sky, .mirrorShows = false, .hasPart = true, .mains = {hex("#ffd24a"), hex("#ffc02a")}, .variants = 1, .shadow = false, .maxCount = 1},
        {.name = "bird", .paint = paintBird, .aspect = 1.0, .minHeight = 35, .maxHeight = 55, .place = Place::Sky, .mirrorShows = true, .hasPart = true},
        {.name = "fence", .paint = paintFence, .aspect = 1.0, .minHeight = 60, .maxHeight = 85, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#f4f0e8"), hex("#c8a070")}},
        {.name = "mailbox", .paint = paintMailbox, .aspect = 0.7, .minHeight = 70, .maxHeight = 100, .place = Place::Ground, .mirrorShows = true, .hasPart = true},
        {.name = "watering can", .paint = paintWateringCan, .aspect = 1.1, .minHeight = 45, .maxHeight = 65, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .handheld = true},
        {.name = "bench", .paint = paintBench, .aspect = 1.3, .minHeight = 55, .maxHeight = 75, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#a0703d"), hex("#3a8a5a"), hex("#3a6ad8")}},
        {.name = "butterfly", .paint = paintButterfly, .aspect = 0.9, .minHeight = 35, .maxHeight = 55, .place = Place::Sky, .mirrorShows = false, .hasPart = true},
    };
    // The countryside entry copies t.moods, so this has to come after that list is filled. It
    // allows two or three of its three landmarks, while the other settings fix the number by
    // giving the same minimum and maximum.
    t.settings = {
        {.name = "countryside", .backdrop = backdrop, .moods = t.moods, .landmarks = {"house", "barn", "windmill"}, .minLandmarks = 2, .maxLandmarks = 3, .horizonMin = 0.48, .horizonMax = 0.6},
        {.name = "farmyard",
         .backdrop = [](cairo_t* cr, const Backdrop& b) { paintLand(cr, b, {.far = Far::Hills, .ground = Ground::Dirt, .clouds = 5}); },
         .moods = {{hex("#6ec3f4"), hex("#e8f6ff"), hex("#c8b080"), hex("#8a7048"), false},
                   {hex("#ffb07a"), hex("#fff0c0"), hex("#c8a878"), hex("#8a6a40"), false}},
         .landmarks = {"barn"},
         .props = {"fence", "farmer", "watering can", "bush", "flower", "bird", "tree", "mailbox", "child", "cloud"},
         .minLandmarks = 1, .maxLandmarks = 1, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.2}); }},
        {.name = "flower garden",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // The path colour is fixed here, so it has to suit the grass tones of both moods
             // below.
             paintLand(cr, b, {.far = Far::TreeLine, .ground = Ground::Grass, .path = true, .pathColour = hex("#e8d8b0"), .clouds = 4});
         },
         .moods = {{hex("#7ac8f8"), hex("#f0faff"), hex("#9ad870"), hex("#4a9a3a"), false},
                   {hex("#a8b8ff"), hex("#f8e8ff"), hex("#a8d880"), hex("#5a9a48"), false}},
         .landmarks = {"house"},
         .props = {"flower", "bush", "watering can", "bench", "butterfly", "bird", "child", "farmer", "sun"},
         .minLandmarks = 1, .maxLandmarks = 1, .horizonMin = 0.46, .horizonMax = 0.52,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.18, .rays = 0.08}); },
         .centrepiece = "table"},
        {.name = "town street",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // No ground kind is given, so paintStreet falls back on its default. The landmark
             // list is empty, and both counts are 0 to match.
             paintStreet(cr, b, {.fronts = {hex("#f8e0c0"), hex("#d8e8f8"), hex("#f8d0d8"), hex("#e0f0d0")}});
         },
         .moods = {{hex("#6ec3f4"), hex("#e8f6ff"), hex("#c8c0b0"), hex("#8a8070"), false},
                   {hex("#ff9a8a"), hex("#ffe8c0"), hex("#c8b8a8"), hex("#8a7868"), false}},
         .landmarks = {},
         .props = {"bench", "mailbox", "tree", "flower", "child", "bird", "bush", "farmer", "cloud"},
         .minLandmarks = 0, .maxLandmarks = 0, .horizonMin = 0.52, .horizonMax = 0.58,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.15}); },
         .skyDepth = 0.42},
        {.name = "farmhouse kitchen",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // The red curtain is fixed here and shared by both moods. The setting lists two
             // landmarks and asks for exactly two, so removing one means lowering both counts.
             paintRoom(cr, b, {.wall = Wall::Tiles, .floor = Floor::Checker, .windows = 2, .curtains = true, .curtain = hex("#e84a4a")});
         },
         .moods = {{hex("#d8e8f0"), hex("#f0f8ff"), hex("#e8d8c0"), hex("#a8987a"), false},
                   {hex("#f0e0c0"), hex("#fff4dc"), hex("#d8c8b0"), hex("#988870"), false}},
         .landmarks = {"table", "counter"},
         .props = {"flower", "watering can", "child", "farmer", "bird", "bush"},
         .minLandmarks = 2, .maxLandmarks = 2, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.05, .rays = 0.1, .vignette = 0.2}); },
         .centrepiece = "table"},
        {.name = "hills at dusk",
         .backdrop = [](cairo_t* cr, const Backdrop& b) { paintLand(cr, b, {.far = Far::Mountains, .ground = Ground::Grass, .clouds = 3}); },
         .moods = {{hex("#ff8a6a"), hex("#ffe0a0"), hex("#8ac060"), hex("#4a7a38"), false},
                   {hex("#8a6ad8"), hex("#ffc0b0"), hex("#7ab060"), hex("#3f6a38"), false}},
         .landmarks = {"windmill"},
         .props = {"tree", "bush", "flower", "bird", "fence", "cloud", "farmer", "butterfly", "bench"},
         .minLandmarks = 1, .maxLandmarks = 1, .horizonMin = 0.5, .horizonMax = 0.58,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.3, .glow = 0.2, .glowColour = hex("#ffd0a0")}); }},
    };
    return t;
}

}  // namespace levelgen
