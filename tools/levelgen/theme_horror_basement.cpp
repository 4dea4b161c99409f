// Horror basement: a dim stone cellar with a barred moonlit window, the boiler room, a wine
// cellar, an old kitchen, a dusty attic and a secret laboratory, with a ghostly cook and an
// alchemist among jars, candles, barrels, crates, bottles, cobwebs, spiders and rats.
#include <cmath>

#include "backdrop.h"
#include "common_props.h"
#include "figures.h"
#include "scenery.h"
#include "shapes.h"
#include "themes_all.h"

namespace levelgen {
namespace {

// Paints back to front, with later steps going over earlier ones: wall blocks, window, pipes,
// floor, moonlight, vignette. Coordinates are picture units up to b.width and b.height, unlike the
// unit boxes of the prop painters below. The stone layout comes from rng alone, so an added or
// moved draw shifts the blocks after it.
void backdrop(cairo_t* cr, const Backdrop& b) {
    Rng rng(b.seed);
    roomWall(cr, b, b.mood.skyTop, b.mood.skyLow);
    // Stone blocks.
    const double rowH = 46;
    // A row is started while its top is above the horizon, so the last may run past it and is left
    // for the floor to cover. With a horizon of 500 the rows are 0 to 10, and row 10 spans 460 to
    // 506.
    for (int row = 0; row * rowH < b.horizon; ++row) {
        // Even rows get an offset from -30 to 0 and odd rows from 10 to 40, which staggers the
        // joints. With the 80 taken off below, a row starts 40 to 110 units left of the picture,
        // so the pattern is already running when it enters.
        double off = (row % 2) * 40 - rng.range(0, 30);
        for (double x = off - 80; x < b.width; x += rng.range(70, 110)) {
            double w = rng.range(60, 100);
            roundedRect(cr, x + 3, row * rowH + 3, w - 6, rowH - 6, 8);
            double shade = rng.range(-0.06, 0.06);
            setColour(cr, shade > 0 ? lighten(b.mood.skyLow, shade) : darken(b.mood.skyLow, -shade), 0.55);
            // The path has to survive the fill because the joint is stroked along the same
            // outline; cairo_stroke then clears it for the next block.
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 2);
            setColour(cr, darken(b.mood.skyTop, 0.35), 0.6);
            cairo_stroke(cr);
        }
    }
    // A barred window with moonlight.
    double wx = b.width * (0.2 + 0.6 * (b.variant / 2.0)), wy = b.horizon * 0.22;
    // Variants 0, 1 and 2 put the window's centre at 0.2, 0.5 and 0.8 of the width. The 2.0 in
    // that formula keeps the division from truncating, and a variant of 3 would give 1.1, off the
    // right edge.
    roundedRect(cr, wx - 70, wy - 45, 140, 90, 10);
    paintShape(cr, hex("#2a3a6a"), {0.35, 0.2, 3});
    circlePath(cr, wx + 30, wy - 15, 18);
    fillFlat(cr, hex("#f5f0c8"));
    // Four bars, at -45, -15, 15 and 45 from wx. The bound of 46 leaves room for rounding, which
    // could otherwise lose the last one. They come after the moon so that they cross it.
    for (double x = wx - 45; x <= wx + 46; x += 30) {
        cairo_move_to(cr, x, wy - 45);
        cairo_line_to(cr, x, wy + 45);
    }
    strokeLine(cr, hex("#2a2430"), 6);
    // Pipes along the ceiling.
    cairo_move_to(cr, 0, 30);
    cairo_line_to(cr, b.width, 30);
    // A wide dark stroke under a narrower light one makes the pipe: 18 against 10 leaves 4 units
    // of dark edge above and below. The line is traced again in between because a stroke uses up
    // its path.
    strokeLine(cr, darken(b.mood.skyTop, 0.4), 18);
    cairo_move_to(cr, 0, 30);
    cairo_line_to(cr, b.width, 30);
    strokeLine(cr, lighten(b.mood.skyTop, 0.15), 10);
    plankFloor(cr, b, b.mood.groundTop, b.mood.groundLow, 7);
    // Moonlight falling in.
    cairo_move_to(cr, wx - 70, wy + 45);
    cairo_line_to(cr, wx + 70, wy + 45);
    cairo_line_to(cr, wx + 260, b.height);
    cairo_line_to(cr, wx - 200, b.height);
    cairo_close_path(cr);
    // Fades downwards from 0.18 opacity to 0.02. It is measured from the window's middle, not the
    // sill, so the beam is already slightly below 0.18 where it starts.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, wy, 0, b.height);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.9, 0.9, 1, 0.18);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.9, 0.9, 1, 0.02);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // cairo_set_source holds its own reference, so this gives up just the one from the create
    // call; without it a pattern would leak for each backdrop.
    cairo_pattern_destroy(g);
    vignette(cr, b, 0.55);
}

// Prop painters work in a box with its origin at the bottom centre: y runs from 0 at the floor to
// -1 at the top, and x reaches about half the aspect to either side. The board tops at -0.98,
// -0.66 and -0.34 are repeated in the shelves list of the shelf's entry in
// makeHorrorBasementTheme, so the two must change together.
void paintShelf(cairo_t* cr, const Look& look) {
    Rgb wood = look.main;
    for (double x : {-0.5, 0.46}) {
        cairo_rectangle(cr, x, -1.0, 0.04, 1.0);
        paintShape(cr, darken(wood, 0.1), {0.2, 0.2, 2, true});
    }
    for (double y : {-0.98, -0.66, -0.34}) {
        cairo_rectangle(cr, -0.52, y, 1.04, 0.05);
        // Works on the current path and leaves it in place, so it belongs between building the
        // path and paintShape, which finishes with it.
        dropShadow(cr, 0, 5, 0.25);
        paintShape(cr, wood, {0.25, 0.2, 2});
    }
}

// Shows three barrels end on. Each is placed by its lowest point, by, with the centre one radius
// higher. The lower two touch at x = 0, and the third rests just above them with its top at -1.06,
// slightly over the box.
void paintBarrelStack(cairo_t* cr, const Look& look) {
    auto barrel = [&](double cx, double by, double r) {
        ellipsePath(cr, cx, by - r, r, r);
        paintShape(cr, look.main, {0.25, 0.3, 2.2});
        ellipsePath(cr, cx, by - r, r * 0.7, r * 0.7);
        paintShape(cr, lighten(look.main, 0.08), {0.15, 0.25, 1.6});
        circlePath(cr, cx, by - r, r * 0.1);
        fillFlat(cr, hex("#2a1c14"));
    };
    barrel(-0.28, 0, 0.28);
    barrel(0.28, 0, 0.28);
    barrel(0, -0.5, 0.28);
}

// The pipes start at -0.7, inside the body that begins at -0.78, so painting the body after them
// hides their lower ends. The gauge sits right of centre and the fire door left of it, so a
// mirrored boiler looks different, in keeping with mirrorShows in its entry.
void paintBoiler(cairo_t* cr, const Look& look) {
    // Pipes up into the ceiling, out of the picture's top.
    for (double x : {-0.12, 0.14}) {
        cairo_move_to(cr, x, -0.7);
        cairo_line_to(cr, x, -2.2);
    }
    // Stroke widths are not in box units, where 14 would be fourteen times the height of the box.
    // This outline shows on both sides of the 9 wide pipes drawn over it.
    strokeLine(cr, outlineOf(look.main), 14);
    for (double x : {-0.12, 0.14}) {
        cairo_move_to(cr, x, -0.7);
        cairo_line_to(cr, x, -2.2);
    }
    strokeLine(cr, lighten(look.main, 0.1), 9);
    roundedRect(cr, -0.32, -0.78, 0.64, 0.72, 0.2);
    dropShadow(cr, 5, 5, 0.3);
    paintShape(cr, look.main, {0.3, 0.35, 2.4, true});
    for (double y : {-0.62, -0.22}) {
        cairo_move_to(cr, -0.32, y);
        cairo_line_to(cr, 0.32, y);
    }
    strokeLine(cr, darken(look.main, 0.35), 3);
    for (double x : {-0.26, 0.26})
        for (double y : {-0.7, -0.14}) {
            circlePath(cr, x, y, 0.015);
            fillFlat(cr, darken(look.main, 0.4));
        }
    // The gauge and the glowing fire door.
    circlePath(cr, 0.14, -0.5, 0.07);
    paintShape(cr, hex("#f4ecd8"), {0.1, 0.2, 1.8});
    cairo_move_to(cr, 0.14, -0.5);
    cairo_line_to(cr, 0.18, -0.54);
    strokeLine(cr, hex("#c83a2a"), 2);
    // Laid on before the door, so the light spreads from behind it over the body.
    glow(cr, -0.06, -0.36, 0.22, hex("#ff8a3a"), 0.35);
    roundedRect(cr, -0.18, -0.44, 0.22, 0.16, 0.03);
    paintShape(cr, hex("#ff9a3a"), {0.4, 0.2, 2});
    for (double x : {-0.12, -0.07, -0.02}) {
        cairo_move_to(cr, x, -0.43);
        cairo_line_to(cr, x, -0.29);
    }
    strokeLine(cr, hex("#3a2a22"), 2);
    for (double x : {-0.26, 0.26}) {
        // The feet run from -0.08 to the floor, and the body ends at -0.06, so they overlap by
        // 0.02 and leave no gap.
        cairo_rectangle(cr, x - 0.04, -0.08, 0.08, 0.08);
        paintShape(cr, darken(look.main, 0.3));
    }
}

// The sides have their ends at 0.3 and control points at 0.42, which makes them bulge to 0.39 at
// mid height. look.part adds the small plate; painters here that read look.part use it for one
// extra detail, and the rest of the shape doesn't depend on it.
void paintBarrel(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.3, 0);
    cairo_curve_to(cr, -0.42, -0.3, -0.42, -0.6, -0.3, -0.9);
    cairo_line_to(cr, 0.3, -0.9);
    cairo_curve_to(cr, 0.42, -0.6, 0.42, -0.3, 0.3, 0);
    cairo_close_path(cr);
    dropShadow(cr, 3, 3, 0.25);
    paintShape(cr, look.main, {0.25, 0.3, 2.2, true});
    for (double y : {-0.15, -0.75}) {
        cairo_move_to(cr, -0.37, y);
        // Control points 0.04 below the ends make the hoop sag by 0.03 in the middle, which
        // suggests a round barrel.
        cairo_curve_to(cr, -0.1, y + 0.04, 0.1, y + 0.04, 0.37, y);
    }
    strokeLine(cr, hex("#4a4a52"), 5);
    for (double x : {-0.15, 0.0, 0.15}) {
        cairo_move_to(cr, x, -0.88);
        cairo_line_to(cr, x * 1.1, -0.02);
    }
    strokeLine(cr, darken(look.main, 0.35), 1.5);
    if (look.part) {
        roundedRect(cr, -0.05, -0.5, 0.18, 0.07, 0.02);
        paintShape(cr, hex("#c9a040"), {0.35, 0.2, 1.4});
    }
}

// The contents sit 0.04 in from the sides and base of the glass and stop at -0.62, below its top
// at -0.8. The lid spans -0.95 to -0.79 and overlaps the glass by 0.01. look.part adds an eye,
// with its pupil set off centre but still within the white.
void paintJar(cairo_t* cr, const Look& look) {
    roundedRect(cr, -0.3, -0.8, 0.6, 0.8, 0.14);
    paintShape(cr, hex("#cfe6e0"), {0.15, 0.15, 2});
    roundedRect(cr, -0.26, -0.62, 0.52, 0.58, 0.1);
    fillFlat(cr, look.main, 0.85);
    if (look.part) {
        circlePath(cr, 0, -0.35, 0.12);
        fillFlat(cr, {1, 1, 1});
        circlePath(cr, 0.03, -0.35, 0.06);
        fillFlat(cr, hex("#1a1a1a"));
    }
    roundedRect(cr, -0.24, -0.95, 0.48, 0.16, 0.04);
    paintShape(cr, hex("#8a6a4a"));
    glint(cr, -0.16, -0.55, 0.05, 0.16, 0.5);
}

// Spokes and rings are gathered into one path, so a single stroke draws them at one opacity and
// the crossings don't build up stronger spots.
void paintCobweb(cairo_t* cr, const Look& look) {
    // Hangs in a corner of its box: threads fan out from the top left.
    Rgb silk = lighten(look.main, 0.7);
    for (int i = 0; i <= 4; ++i) {
        // Five spokes at 0, 22.5, 45, 67.5 and 90 degrees. y grows downwards, so they turn from
        // level to straight down, and with length 1 they reach the far sides of the box.
        double a = i * (kPi / 2) / 4;
        cairo_move_to(cr, -0.5, -1);
        cairo_line_to(cr, -0.5 + std::cos(a) * 1.0, -1 + std::sin(a) * 1.0);
    }
    for (double r = 0.25; r <= 1.0; r += 0.25) {
        for (int i = 0; i < 4; ++i) {
            double a0 = i * (kPi / 2) / 4, a1 = (i + 1) * (kPi / 2) / 4, am = (a0 + a1) / 2;
            cairo_move_to(cr, -0.5 + std::cos(a0) * r, -1 + std::sin(a0) * r);
            // Both control points lie on the middle angle at 0.8 of the radius, which pulls the
            // strand towards the corner: on the outer ring its middle is about 0.85 from the
            // corner instead of 1.
            cairo_curve_to(cr, -0.5 + std::cos(am) * r * 0.8, -1 + std::sin(am) * r * 0.8,
                           -0.5 + std::cos(am) * r * 0.8, -1 + std::sin(am) * r * 0.8,
                           -0.5 + std::cos(a1) * r, -1 + std::sin(a1) * r);
        }
    }
    strokeLine(cr, silk, 1.6, 0.85);
    if (look.part) {
        cairo_move_to(cr, 0.1, -0.6);
        cairo_line_to(cr, 0.1, -0.4);
        strokeLine(cr, silk, 1.2);
        circlePath(cr, 0.1, -0.33, 0.07);
        fillFlat(cr, hex("#1a1420"));
        for (int s : {-1, 1})
            for (int k = 0; k < 3; ++k) {
                cairo_move_to(cr, 0.1, -0.33);
                cairo_line_to(cr, 0.1 + s * 0.14, -0.4 + k * 0.07);
            }
        strokeLine(cr, hex("#1a1420"), 1.6);
    }
}

// The brace joins the lower left corner of the inner frame to the upper right, so a mirrored crate
// differs. The label goes on last, over the brace, with its stripe at -0.51, halfway between its
// edges at -0.62 and -0.4.
void paintCrate(cairo_t* cr, const Look& look) {
    cairo_rectangle(cr, -0.5, -0.9, 1.0, 0.9);
    dropShadow(cr, 3, 3, 0.25);
    paintShape(cr, look.main, {0.2, 0.3, 2.2});
    cairo_rectangle(cr, -0.42, -0.82, 0.84, 0.74);
    strokeLine(cr, darken(look.main, 0.3), 2);
    cairo_move_to(cr, -0.42, -0.08);
    cairo_line_to(cr, 0.42, -0.82);
    strokeLine(cr, darken(look.main, 0.3), 5);
    if (look.part) {
        roundedRect(cr, -0.2, -0.62, 0.4, 0.22, 0.03);
        paintShape(cr, hex("#efe2c0"), {0.1, 0.1, 1.4});
        cairo_move_to(cr, -0.12, -0.51);
        cairo_line_to(cr, 0.12, -0.51);
        strokeLine(cr, hex("#8a3a2a"), 2.5);
    }
}

void paintBottle(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.06, -1);
    cairo_line_to(cr, -0.06, -0.72);
    cairo_curve_to(cr, -0.22, -0.65, -0.2, -0.55, -0.2, -0.45);
    cairo_line_to(cr, -0.2, -0.04);
    cairo_curve_to(cr, -0.2, 0, 0.2, 0, 0.2, -0.04);
    cairo_line_to(cr, 0.2, -0.45);
    cairo_curve_to(cr, 0.2, -0.55, 0.22, -0.65, 0.06, -0.72);
    cairo_line_to(cr, 0.06, -1);
    cairo_close_path(cr);
    paintShape(cr, look.main, {0.3, 0.3, 2, true});
    glint(cr, -0.1, -0.35, 0.04, 0.14, 0.5);
    if (look.part) {
        cairo_rectangle(cr, -0.2, -0.4, 0.4, 0.2);
        paintShape(cr, hex("#efe2c0"), {0.1, 0.1, 1.2});
    }
}

// The tail is drawn first so that the body covers its root at (-0.35, -0.08). The rat fills less
// than half the height of its box: the ear tops out at -0.4, so in a box 55 high it stands about
// 22.
void paintRat(cairo_t* cr, const Look& look) {
    if (look.part) {
        cairo_move_to(cr, -0.35, -0.08);
        cairo_curve_to(cr, -0.6, -0.05, -0.6, -0.3, -0.45, -0.35);
        strokeLine(cr, hex("#d8a0a0"), 3);
    }
    cairo_move_to(cr, -0.4, 0);
    cairo_curve_to(cr, -0.45, -0.4, 0.1, -0.45, 0.3, -0.2);
    cairo_line_to(cr, 0.48, -0.08);
    cairo_line_to(cr, 0.3, 0);
    cairo_close_path(cr);
    paintShape(cr, look.main, {0.25, 0.3});
    circlePath(cr, 0.12, -0.32, 0.08);
    paintShape(cr, hex("#d8a0a0"), {0.2, 0.2, 1.5});
    circlePath(cr, 0.3, -0.17, 0.025);
    fillFlat(cr, hex("#ff4a4a"));
    circlePath(cr, 0.48, -0.08, 0.025);
    fillFlat(cr, hex("#2a1c1c"));
}

// The handle ends at -0.35, below the top edge of the bristles, which are painted over it and hide
// the end. It is traced twice, for the outline and then for the wood. look.part adds the binding.
void paintBroom(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, 0.15, -1);
    cairo_line_to(cr, -0.02, -0.35);
    strokeLine(cr, outlineOf(hex("#a0703d")), 8);
    cairo_move_to(cr, 0.15, -1);
    cairo_line_to(cr, -0.02, -0.35);
    strokeLine(cr, hex("#a0703d"), 5);
    polygonPath(cr, {{-0.06, -0.4}, {0.06, -0.36}, {0.15, 0}, {-0.25, -0.02}});
    paintShape(cr, look.main, {0.3, 0.2});
    if (look.part) {
        cairo_move_to(cr, -0.07, -0.3);
        cairo_line_to(cr, 0.09, -0.27);
        strokeLine(cr, hex("#8a3a2a"), 4);
    }
}

// The thread runs from the top of the box to -0.45 and the body starts at -0.48, so they meet
// without a gap. Legs start at the body's centre and are painted before it, so the ellipse hides
// where they join.
void paintSpider(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, 0, -1);
    cairo_line_to(cr, 0, -0.45);
    strokeLine(cr, hex("#e8e8f0"), 1.2, 0.8);
    for (int s : {-1, 1})
        for (int k = 0; k < 4; ++k) {
            cairo_move_to(cr, 0, -0.3);
            // s mirrors the legs left and right, and k lowers each foot by 0.08: -0.2, -0.12,
            // -0.04 and 0.04, the last a little below the box.
            cairo_curve_to(cr, s * 0.2, -0.45 + k * 0.1, s * 0.3, -0.4 + k * 0.1, s * 0.35, -0.2 + k * 0.08);
        }
    strokeLine(cr, darken(look.main, 0.4), 2.2);
    ellipsePath(cr, 0, -0.3, 0.16, 0.18);
    paintShape(cr, look.main, {0.3, 0.2});
    if (look.part) {
        for (double x : {-0.06, 0.06}) {
            circlePath(cr, x, -0.34, 0.04);
            fillFlat(cr, hex("#ff4a4a"));
        }
    }
}

// The canvas is set 0.08 inside the frame on all four sides. The sitter's shoulders close along
// -0.08, the canvas's lower edge, so the frame seems to cut the figure off. look.part adds red
// eyes.
void paintPortrait(cairo_t* cr, const Look& look) {
    roundedRect(cr, -0.4, -1, 0.8, 1, 0.04);
    dropShadow(cr, 4, 4, 0.3);
    paintShape(cr, hex("#b08a3a"), {0.4, 0.3, 2.2});
    cairo_rectangle(cr, -0.32, -0.92, 0.64, 0.84);
    paintShape(cr, look.main, {0.2, 0.4, 1.6});
    ellipsePath(cr, 0, -0.58, 0.14, 0.17);
    paintShape(cr, hex("#e8d0b0"), {0.2, 0.2, 1.4});
    cairo_move_to(cr, -0.28, -0.08);
    cairo_curve_to(cr, -0.25, -0.4, 0.25, -0.4, 0.28, -0.08);
    cairo_close_path(cr);
    paintShape(cr, darken(look.main, 0.4), {0.2, 0.2, 1.4});
    if (look.part)
        for (double x : {-0.05, 0.05}) {
            circlePath(cr, x, -0.6, 0.025);
            fillFlat(cr, hex("#ff3a3a"));
        }
}

}  // namespace

// Fills palettes, then landmarks and props, then settings, which refer to those by name, so
// renaming an entry means changing it in the settings too. t.moods must be filled before
// t.settings, as the cellar takes its moods from it. Designated fields have to keep the order in
// which their struct declares them.
Theme makeHorrorBasementTheme() {
    Theme t;
    t.id = "horrorBasement";
    t.moods = {
        {hex("#3a3548"), hex("#5a5468"), hex("#5a4638"), hex("#3a2a22"), true},
        {hex("#2f3a3a"), hex("#4f6060"), hex("#4f4434"), hex("#2f261e"), true},
        {hex("#40323a"), hex("#66505a"), hex("#5e4a3a"), hex("#3a2a20"), true},
    };
    t.mains = {hex("#7a9a5a"), hex("#9a5a8a"), hex("#c07a3a"), hex("#5a8aa8"), hex("#a84a4a"), hex("#c0b060")};
    t.accents = {hex("#ffd24a"), hex("#e8e0d0"), hex("#8aff8a"), hex("#ff7b54")};
    const std::vector<Rgb> wood = {hex("#8a5a3b"), hex("#7a4e33"), hex("#9a6a45")};
    t.landmarks = {
        tableProp({hex("#6a4a30"), hex("#5a3a28")}),
        fireplaceProp({hex("#7a6a60"), hex("#6a5a58")}),
        bookcaseProp({hex("#5a3a28"), hex("#4a3a30")}),
        {.name = "shelf", .paint = paintShelf, .aspect = 1.0, .minHeight = 330, .maxHeight = 400, .place = Place::Ground, .mirrorShows = false, .hasPart = false, .mains = wood, .shelves = {{-0.46, 0.46, -0.98}, {-0.46, 0.46, -0.66}, {-0.46, 0.46, -0.34}}},
        {.name = "barrel stack", .paint = paintBarrelStack, .aspect = 1.1, .minHeight = 220, .maxHeight = 280, .place = Place::Ground, .mirrorShows = false, .hasPart = false, .mains = wood},
        {.name = "boiler", .paint = paintBoiler, .aspect = 0.7, .minHeight = 300, .maxHeight = 360, .place = Place::Ground, .mirrorShows = true, .hasPart = false, .mains = {hex("#6a7a7a"), hex("#7a6a5a"), hex("#5a6a7a")}},
    };
    // Placement belongs to the entry, not the painter, so one painter can serve two: paintCandle
    // goes on a surface as "candle" and on the ground as "floor candle". Cobweb, spider and
    // portrait hang, and their entries turn the shadow off.
    t.props = {
        personProp("ghostly cook", paintChef, {hex("#c8d0e0"), hex("#b8c8c0")}),
        personProp("alchemist", paintWizard, {hex("#e8e8f0"), hex("#c8e0d0"), hex("#d0d0d8")}),
        {.name = "barrel", .paint = paintBarrel, .aspect = 0.75, .minHeight = 90, .maxHeight = 130, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = wood},
        {.name = "candle", .paint = paintCandle, .aspect = 0.3, .minHeight = 50, .maxHeight = 80, .place = Place::Surface, .mirrorShows = false, .hasPart = true, .mains = {hex("#f0e6c8"), hex("#e8d8b0"), hex("#d0c0e0")}},
        {.name = "floor candle", .paint = paintCandle, .aspect = 0.3, .minHeight = 45, .maxHeight = 68, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#f0e6c8"), hex("#e0c8a0")}, .handheld = true},
        {.name = "jar", .paint = paintJar, .aspect = 0.6, .minHeight = 50, .maxHeight = 75, .place = Place::Surface, .mirrorShows = false, .hasPart = true},
        {.name = "cobweb", .paint = paintCobweb, .aspect = 1.0, .minHeight = 70, .maxHeight = 110, .place = Place::Sky, .mirrorShows = true, .hasPart = true, .mains = {hex("#d0d0e0")}, .variants = 1, .shadow = false},
        {.name = "crate", .paint = paintCrate, .aspect = 1.0, .minHeight = 70, .maxHeight = 110, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = wood},
        {.name = "bottle", .paint = paintBottle, .aspect = 0.4, .minHeight = 55, .maxHeight = 85, .place = Place::Surface, .mirrorShows = false, .hasPart = true, .mains = {hex("#3a8a5a"), hex("#6a3a8a"), hex("#8a5a2a"), hex("#3a5a9a")}},
        {.name = "rat", .paint = paintRat, .aspect = 1.0, .minHeight = 55, .maxHeight = 80, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#8a8a94"), hex("#7a6a60"), hex("#a09080")}},
        {.name = "lantern", .paint = paintLantern, .aspect = 0.45, .minHeight = 60, .maxHeight = 90, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#4a4a52"), hex("#6a5a3a")}, .handheld = true},
        {.name = "broom", .paint = paintBroom, .aspect = 0.5, .minHeight = 110, .maxHeight = 150, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#d8b060"), hex("#c8a050")}},
        {.name = "spider", .paint = paintSpider, .aspect = 0.7, .minHeight = 45, .maxHeight = 75, .place = Place::Ceiling, .mirrorShows = false, .hasPart = true, .mains = {hex("#2a2430"), hex("#3a2a3a")}, .variants = 1, .shadow = false},
        {.name = "portrait", .paint = paintPortrait, .aspect = 0.8, .minHeight = 80, .maxHeight = 115, .place = Place::Wall, .mirrorShows = false, .hasPart = true, .mains = {hex("#4a6a5a"), hex("#5a4a6a"), hex("#6a4a3a")}, .variants = 1, .shadow = false},
    };
    t.settings = {
        {.name = "cellar", .backdrop = backdrop, .moods = t.moods, .landmarks = {"shelf", "barrel stack", "boiler"}, .minLandmarks = 1, .maxLandmarks = 2, .horizonMin = 0.5, .horizonMax = 0.58, .centrepiece = "table"},
        {.name = "boiler room",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // There is no window, so the mood rests on warm light: the lamp's orange goes with
             // the air below, whose glow is the colour paintBoiler puts around its fire door.
             paintRoom(cr, b, {.wall = Wall::Bricks, .floor = Floor::Stone, .windows = 0, .lamps = 1, .lampGlow = hex("#ffb060")});
         },
         .moods = {{hex("#5a3a30"), hex("#7a4a3a"), hex("#5a5050"), hex("#302828"), true},
                   {hex("#3a3a40"), hex("#5a5058"), hex("#4a4a48"), hex("#282828"), true}},
         .landmarks = {"boiler", "barrel stack"},
         .props = {"barrel", "crate", "rat", "lantern", "broom", "cobweb", "spider", "floor candle", "alchemist"},
         .minLandmarks = 2, .maxLandmarks = 2, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.1, .fog = 0.12, .fogColour = hex("#c8b8b0"), .glow = 0.3, .glowColour = hex("#ff8a3a"), .vignette = 0.45}); }},
        {.name = "wine cellar",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             paintRoom(cr, b, {.wall = Wall::Stone, .floor = Floor::Stone, .windows = 1, .arched = true, .lamps = 2});
         },
         .moods = {{hex("#4a3a48"), hex("#6a5a60"), hex("#5a4a48"), hex("#2a2228"), true},
                   {hex("#3a4038"), hex("#5a6050"), hex("#4a4a40"), hex("#222820"), true}},
         .landmarks = {"barrel stack", "shelf"},
         .props = {"barrel", "bottle", "jar", "candle", "rat", "cobweb", "lantern", "floor candle", "spider"},
         .minLandmarks = 2, .maxLandmarks = 2, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.1, .glow = 0.2, .vignette = 0.45}); },
         .centrepiece = "table"},
        {.name = "old kitchen",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             paintRoom(cr, b, {.wall = Wall::Tiles, .floor = Floor::Checker, .windows = 1, .curtains = true, .curtain = hex("#5a3a4a"), .lamps = 1});
         },
         .moods = {{hex("#6a7a6a"), hex("#8a9a88"), hex("#8a8070"), hex("#4a4038"), true},
                   {hex("#6a6a7a"), hex("#8a8a98"), hex("#7a7070"), hex("#3a3438"), true}},
         .landmarks = {"table", "fireplace", "shelf"},
         .props = {"jar", "bottle", "candle", "broom", "rat", "crate", "ghostly cook", "portrait", "cobweb", "floor candle"},
         .minLandmarks = 2, .maxLandmarks = 3, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.1, .glow = 0.15, .vignette = 0.4}); },
         .centrepiece = "table"},
        {.name = "dusty attic",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             paintRoom(cr, b, {.wall = Wall::Planks, .floor = Floor::Planks, .windows = 1, .beams = true});
         },
         .moods = {{hex("#6a5040"), hex("#8a6a50"), hex("#7a6048"), hex("#4a3828"), true},
                   {hex("#5a5a68"), hex("#7a7a88"), hex("#6a6058"), hex("#3a3430"), true}},
         .landmarks = {"bookcase", "table"},
         .props = {"crate", "portrait", "cobweb", "spider", "lantern", "floor candle", "broom", "rat", "barrel"},
         .minLandmarks = 1, .maxLandmarks = 2, .horizonMin = 0.48, .horizonMax = 0.54,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.12, .fog = 0.1, .fogColour = hex("#d8c8b0"), .rays = 0.12, .vignette = 0.4}); },
         .centrepiece = "table"},
        {.name = "secret laboratory",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // Lamps and crystals share one green and the glow in the air below is close to it, so
             // a change of hue means changing all three.
             paintRoom(cr, b, {.wall = Wall::Bricks, .floor = Floor::Tiles, .windows = 0, .lamps = 2, .lampGlow = hex("#8aff8a"), .crystals = 5, .crystal = hex("#8aff8a")});
         },
         .moods = {{hex("#3a4a48"), hex("#5a6a68"), hex("#5a6060"), hex("#283030"), true},
                   {hex("#483a50"), hex("#6a5a70"), hex("#5a5060"), hex("#2a2430"), true}},
         .landmarks = {"table", "bookcase", "boiler"},
         .props = {"jar", "bottle", "candle", "lantern", "rat", "spider", "cobweb", "alchemist", "floor candle", "crate"},
         .minLandmarks = 2, .maxLandmarks = 3, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.08, .glow = 0.3, .glowColour = hex("#6aff8a"), .vignette = 0.45}); },
         .centrepiece = "table"},
    };
    return t;
}

}  // namespace levelgen
