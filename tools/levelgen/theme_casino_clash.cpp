// Casino clash: the gaming floor with card tables and slot machines, the bar, the cashier's
// cage, the VIP lounge, the neon street outside and the vault, with dealers and guests
// among stacks of chips, cards, dice, cocktails, money bags and chandeliers.
#include <cmath>

#include "backdrop.h"
#include "common_props.h"
#include "figures.h"
#include "scenery.h"
#include "shapes.h"
#include "themes_all.h"

namespace levelgen {
namespace {
// Draws the casino's own wall and carpet and its objects, and builds the theme that lists them.
// The painters go into the landmark and prop tables as function pointers, and the settings refer
// to those entries by name, pairing them with room or street backdrops. What may change between
// two copies of an object arrives in Look: colours, the optional part and, for cards and dice, a
// variant. This gold is shared by the backdrop's trim and several painters, so a change here shows
// in all of them.
const Rgb kGold = {0.95, 0.76, 0.25};

// Paints from back to front: wall, wallpaper, trim, lamps, carpet, the line at the wall's foot,
// vignette. The mood's two sky colours serve as wall colours, since a room has no sky. The seed
// reaches only the floor, so the wall is the same for every seed.
void backdrop(cairo_t* cr, const Backdrop& b) {
    roomWall(cr, b, b.mood.skyTop, b.mood.skyLow);
    // Wallpaper: diamonds or stripes.
    for (int x = 0; x < b.width + 60; x += 60)
        for (int y = 0; y < b.horizon; y += 60) {
            // Each diamond spans 8 to 52 of its 60-unit cell, which leaves 16 between neighbours.
            // The last row can run past the horizon: with the horizon at 560 it starts at y = 540
            // and its diamonds reach 592. The carpet painted later covers the excess.
            if (b.variant == 0) {
                polygonPath(cr, {{x + 30.0, y + 8.0}, {x + 52.0, y + 30.0}, {x + 30.0, y + 52.0}, {x + 8.0, y + 30.0}});
                fillFlat(cr, lighten(b.mood.skyLow, 0.12), 0.35);
            } else if (y == 0) {
                // A stripe spans the whole wall, so it is painted on the first row only. Repeating
                // it on all ten rows of a 560-high wall would stack the 0.3 opacity to about 97
                // percent.
                cairo_rectangle(cr, x, 0, 24, b.horizon);
                fillFlat(cr, lighten(b.mood.skyLow, 0.1), 0.3);
            }
        }
    // Framed golden trim and lamps on the wall.
    cairo_rectangle(cr, 0, b.horizon - 70, b.width, 14);
    // The trim is painted over the wallpaper and hides the pattern in a strip 14 high.
    paintShape(cr, kGold, {0.4, 0.3, 2});
    for (int i = 0; i < 4; ++i) {
        // Centres each lamp in its quarter of the wall: for a width of 1024 they stand at 128,
        // 384, 640 and 896.
        double x = b.width * (i + 0.5) / 4;
        // The glow comes before the shade, so the lamp itself stays crisp in front of its own
        // light.
        glow(cr, x, b.horizon * 0.3, 90, {1, 0.85, 0.5}, 0.35);
        roundedRect(cr, x - 12, b.horizon * 0.3 - 20, 24, 40, 8);
        paintShape(cr, hex("#fff1c0"), {0.2, 0.2, 2});
    }
    // Carpet.
    Rng rng(b.seed);
    // The floor has to follow the wall and lamps, because the wallpaper may spill below the
    // horizon.
    paintFloor(cr, b, rng, Floor::Carpet);
    cairo_move_to(cr, 0, b.horizon);
    cairo_line_to(cr, b.width, b.horizon);
    // The line is centred on the horizon, about half on the wall and half on the carpet, and so
    // covers the seam. That works only once both are painted.
    strokeLine(cr, darken(b.mood.skyTop, 0.5), 8);
    vignette(cr, b, 0.4);
}

// Legs first, then the wooden top. The legs end at y = -0.45, and the top's front edge above them
// is at about -0.42, so their upper ends are hidden.
void paintCardTable(cairo_t* cr, const Look& look) {
    for (double x : {-0.4, 0.4}) {
        cairo_rectangle(cr, x - 0.04, -0.45, 0.08, 0.45);
        paintShape(cr, hex("#5a3a2a"), {0.2, 0.3, 2, true});
    }
    ellipsePath(cr, 0, -0.5, 0.55, 0.12);
    dropShadow(cr, 0, 6, 0.3);
    paintShape(cr, hex("#6a3a22"), {0.3, 0.3, 2.2});
    // The felt is smaller than the wood and sits 0.02 higher, leaving a rim of 0.05 in front but
    // only 0.01 behind, which reads as a table seen from slightly above. The shelf in the landmark
    // table relies on this surface.
    ellipsePath(cr, 0, -0.52, 0.5, 0.09);
    paintShape(cr, look.main, {0.2, 0.25, 1.5});
}

// Used directly for the landmark and again by paintSmallSlot for the prop. It does not read
// look.part; the smaller machine adds that on top.
void paintBigSlot(cairo_t* cr, const Look& look) {
    roundedRect(cr, -0.4, -0.95, 0.8, 0.95, 0.08);
    dropShadow(cr, 5, 5, 0.3);
    paintShape(cr, look.main, {0.35, 0.3, 2.4, true});
    roundedRect(cr, -0.3, -0.85, 0.6, 0.14, 0.05);
    paintShape(cr, kGold, {0.4, 0.2, 1.6});
    // This reel window has the same rectangle as the dark one in paintSmallSlot. Change both
    // together, or parts of the lit reels will show around the dark window.
    roundedRect(cr, -0.3, -0.62, 0.6, 0.28, 0.04);
    paintShape(cr, hex("#fbf6ea"), {0.05, 0.2, 1.8});
    for (int i = 0; i < 3; ++i) {
        double cx = -0.2 + i * 0.2;
        cairo_move_to(cr, cx + 0.1, -0.62);
        cairo_line_to(cr, cx + 0.1, -0.34);
        strokeLine(cr, hex("#b0a080"), 1.5);
        starPath(cr, cx, -0.48, 0.07, 0.03, 5);
        fillFlat(cr, i == 1 ? hex("#e84a4a") : hex("#f0b020"));
    }
    roundedRect(cr, -0.34, -0.28, 0.68, 0.08, 0.03);
    paintShape(cr, darken(look.main, 0.3));
    // The lever stands on the right side only, which is what makes a mirrored machine
    // recognisable.
    cairo_move_to(cr, 0.42, -0.6);
    cairo_line_to(cr, 0.52, -0.85);
    strokeLine(cr, hex("#c0c0c8"), 5);
    circlePath(cr, 0.52, -0.87, 0.05);
    paintShape(cr, hex("#e84a4a"), {0.4, 0.2, 1.6});
}

// look.part is the topmost chip: five in the stack with it, four without.
void paintChips(cairo_t* cr, const Look& look) {
    int count = look.part ? 5 : 4;
    for (int i = 0; i < count; ++i) {
        // The step of 0.16 equals a chip's height, so the chips touch without gaps. The lowest
        // spans -0.18 to -0.02, and the fifth ends at -0.82.
        double y = -0.12 - i * 0.16;
        // Colours alternate from the bottom, starting with the accent. A full stack has three
        // accent chips and two main ones, and the optional chip is an accent one.
        Rgb c = i % 2 ? look.main : look.accent;
        roundedRect(cr, -0.45, y - 0.06, 0.9, 0.16, 0.06);
        paintShape(cr, c, {0.3, 0.25, 1.8});
        for (double x : {-0.3, 0.0, 0.3}) {
            cairo_rectangle(cr, x - 0.04, y - 0.04, 0.08, 0.12);
            fillFlat(cr, {1, 1, 1}, 0.85);
        }
    }
}

// The paper colour is fixed and look.main is not read, so the table gives this prop a single white
// entry. The variant chooses the suit, and look.part is the large pip in the middle.
void paintCard(cairo_t* cr, const Look& look) {
    roundedRect(cr, -0.34, -1, 0.68, 1, 0.07);
    dropShadow(cr, 3, 3, 0.25);
    paintShape(cr, hex("#fdfbf5"), {0.05, 0.1, 2});
    // Odd variants are red hearts, even ones the dark suit. The same test inside pip keeps colour
    // and shape in step.
    Rgb suit = look.variant % 2 ? hex("#d8323a") : hex("#2a2a3a");
    auto pip = [&](double cx, double cy, double s) {
        if (look.variant % 2) heartPath(cr, cx, cy, s);
        else {
            // Starts from an empty path, then gathers three circles and a stalk, which the one
            // fill below paints as a single shape.
            cairo_new_path(cr);
            circlePath(cr, cx - s * 0.28, cy, s * 0.28);
            circlePath(cr, cx + s * 0.28, cy, s * 0.28);
            circlePath(cr, cx, cy - s * 0.35, s * 0.28);
            polygonPath(cr, {{cx, cy}, {cx + s * 0.15, cy + s * 0.55}, {cx - s * 0.15, cy + s * 0.55}});
        }
        fillFlat(cr, suit);
    };
    // The small pip in the upper left corner stays even when the middle one is gone, and with the
    // short line at the lower right it makes a mirrored card visible.
    pip(-0.22, -0.88, 0.12);
    if (look.part) pip(0, -0.5, 0.3);
    cairo_move_to(cr, 0.12, -0.14);
    cairo_line_to(cr, 0.26, -0.14);
    strokeLine(cr, suit, 3);
}

void paintDice(cairo_t* cr, const Look& look) {
    roundedRect(cr, -0.45, -0.9, 0.9, 0.9, 0.16);
    dropShadow(cr, 3, 3, 0.25);
    paintShape(cr, look.main, {0.35, 0.25, 2.2});
    // Light dice get dark dots and darker ones white dots, so the dots stand out: the near-white
    // #f8f8f8 is above 0.6 and gets dark ones.
    Rgb dot = lightness(look.main) > 0.6 ? hex("#2a2a3a") : hex("#ffffff");
    // The four corner dots are always there. look.part adds the centre one, so variant 0 shows
    // five dots with it and four without; variant 1 puts two more on the middle row.
    std::vector<Pt> dots = {{-0.22, -0.68}, {0.22, -0.22}, {0.22, -0.68}, {-0.22, -0.22}};
    if (look.part) dots.push_back({0, -0.45});
    if (look.variant == 1) {
        dots.push_back({-0.22, -0.45});
        dots.push_back({0.22, -0.45});
    }
    for (Pt p : dots) {
        circlePath(cr, p.x, p.y, 0.08);
        fillFlat(cr, dot);
    }
}

// Foot and stem come first, then the bowl, then the drink inside it. look.part is the stick with
// its olive.
void paintCocktail(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.22, 0);
    cairo_line_to(cr, 0.22, 0);
    strokeLine(cr, hex("#cfe6f0"), 4);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -0.45);
    strokeLine(cr, hex("#cfe6f0"), 3);
    polygonPath(cr, {{-0.4, -0.95}, {0.4, -0.95}, {0, -0.45}});
    paintShape(cr, hex("#e8f4fa"), {0.1, 0.1, 1.8});
    // The drink has to stay within the bowl. At y = -0.86 the bowl reaches 0.4 * 0.41 / 0.5 =
    // 0.328 to each side, and the drink's corners are at 0.32.
    polygonPath(cr, {{-0.32, -0.86}, {0.32, -0.86}, {0, -0.5}});
    fillFlat(cr, look.main, 0.9);
    if (look.part) {
        cairo_move_to(cr, 0.1, -0.7);
        cairo_line_to(cr, 0.3, -1.05);
        strokeLine(cr, hex("#6a4a2a"), 2);
        // The olive's centre lies on the stick: at y = -0.8 the stick has moved from x = 0.1 to
        // about 0.157.
        circlePath(cr, 0.16, -0.8, 0.07);
        paintShape(cr, hex("#7ab04a"), {0.3, 0.2, 1.4});
    }
}

// Sack, gathered neck and gold tie are always drawn; look.part is the sign on the front.
void paintMoneyBag(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.12, -0.72);
    cairo_curve_to(cr, -0.55, -0.5, -0.5, 0, 0, 0);
    cairo_curve_to(cr, 0.5, 0, 0.55, -0.5, 0.12, -0.72);
    cairo_close_path(cr);
    dropShadow(cr, 3, 3, 0.25);
    paintShape(cr, look.main, {0.3, 0.3});
    // The neck starts and ends on the same two points as the sack's opening, (-0.12, -0.72) and
    // (0.12, -0.72), and the tie just above covers the join.
    polygonPath(cr, {{-0.12, -0.72}, {-0.22, -0.92}, {0, -0.84}, {0.22, -0.92}, {0.12, -0.72}});
    paintShape(cr, look.main);
    cairo_move_to(cr, -0.14, -0.74);
    cairo_line_to(cr, 0.14, -0.74);
    strokeLine(cr, kGold, 4);
    if (look.part) {
        // A dollar sign: an S curve over a bar.
        auto dollar = [&](Rgb c, double w) {
            cairo_move_to(cr, 0, -0.56);
            cairo_line_to(cr, 0, -0.1);
            cairo_move_to(cr, 0.1, -0.45);
            cairo_curve_to(cr, 0.06, -0.5, -0.11, -0.51, -0.11, -0.41);
            cairo_curve_to(cr, -0.11, -0.32, 0.11, -0.36, 0.11, -0.25);
            cairo_curve_to(cr, 0.11, -0.14, -0.07, -0.14, -0.11, -0.2);
            strokeLine(cr, c, w);
        };
        // The lambda lays the path afresh for each call, since stroking uses it up. The wide
        // outline goes first and the narrower gold on top, leaving 1.75 of outline on each side.
        dollar(outlineOf(kGold), 8);
        dollar(kGold, 4.5);
    }
}

// Draws the big machine and, when the part is missing, switches its reels off by covering the
// window with a dark one. look.part therefore means lit reels here.
void paintSmallSlot(cairo_t* cr, const Look& look) {
    Look l = look;
    paintBigSlot(cr, l);
    if (!look.part) {
        roundedRect(cr, -0.3, -0.62, 0.6, 0.28, 0.04);
        paintShape(cr, hex("#2a2a3a"), {0.05, 0.2, 1.8});
    }
}

// Hangs from y = -1, the top of its space, by a straight rod. look.part decides whether the
// outermost light on the right is there.
void paintChandelier(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, 0, -1);
    cairo_line_to(cr, 0, -0.6);
    strokeLine(cr, kGold, 3);
    cairo_move_to(cr, -0.45, -0.45);
    // The curved arm is stroked twice, 7 wide for the outline and 4 wide in gold, with the path
    // laid again in between.
    cairo_curve_to(cr, -0.3, -0.2, 0.3, -0.2, 0.45, -0.45);
    strokeLine(cr, outlineOf(kGold), 7);
    cairo_move_to(cr, -0.45, -0.45);
    cairo_curve_to(cr, -0.3, -0.2, 0.3, -0.2, 0.45, -0.45);
    strokeLine(cr, kGold, 4);
    ellipsePath(cr, 0, -0.55, 0.1, 0.1);
    paintShape(cr, kGold, {0.4, 0.2, 1.6});
    for (double x : {-0.45, -0.15, 0.15, 0.45}) {
        // Of the four positions only 0.45 is above 0.3, so exactly one light goes missing. The
        // threshold avoids comparing floating-point values for equality.
        if (!look.part && x > 0.3) continue;
        glow(cr, x, -0.5, 0.16, look.main, 0.5);
        ellipsePath(cr, x, -0.5, 0.05, 0.08);
        paintShape(cr, lighten(look.main, 0.4), {0.3, 0.1, 1.2});
    }
    for (double x : {-0.25, 0.0, 0.25}) {
        polygonPath(cr, {{x, -0.28}, {x + 0.05, -0.2}, {x, -0.1}, {x - 0.05, -0.2}});
        paintShape(cr, hex("#cfeaff"), {0.3, 0.1, 1.2});
    }
}

// The tube effect comes from two strokes along one star: a wide one in the main colour and a thin,
// much lighter one down its middle. The glow lies beneath both, and look.part is the dot in the
// centre.
void paintNeonStar(cairo_t* cr, const Look& look) {
    glow(cr, 0, -0.5, 0.6, look.main, 0.3);
    starPath(cr, 0, -0.5, 0.45, 0.2, 5);
    strokeLine(cr, look.main, 7);
    starPath(cr, 0, -0.5, 0.45, 0.2, 5);
    strokeLine(cr, lighten(look.main, 0.6), 3);
    if (look.part) {
        circlePath(cr, 0, -0.5, 0.08);
        fillFlat(cr, lighten(look.main, 0.6));
    }
}

void paintHorseshoe(cairo_t* cr, const Look& look) {
    // The first pass strokes at 16 in the outline colour, the second at 11 in the main colour, so
    // a rim of 2.5 stays visible on each side.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 0.3, -0.9);
        cairo_line_to(cr, 0.3, -0.38);
        // With y pointing down, an arc from 0 to pi passes through the bottom, so the open end
        // faces up. It starts at (0.3, -0.38), where the line before it ended, so cairo adds no
        // extra segment.
        cairo_arc(cr, 0, -0.38, 0.3, 0, kPi);
        cairo_line_to(cr, -0.3, -0.9);
        strokeLine(cr, pass ? look.main : outlineOf(look.main), pass ? 11 : 16);
    }
    for (double x : {-0.3, 0.3})
        for (double y : {-0.75, -0.55}) {
            circlePath(cr, x, y, 0.03);
            fillFlat(cr, outlineOf(look.main));
        }
}

// A pot with five leaves that all grow from the middle of its rim at (0, -0.32). look.part is the
// flower, painted in the accent colour.
void paintPlant(cairo_t* cr, const Look& look) {
    polygonPath(cr, {{-0.22, -0.32}, {0.22, -0.32}, {0.17, 0}, {-0.17, 0}});
    paintShape(cr, look.main, {0.3, 0.25});
    for (int i = 0; i < 5; ++i) {
        // The leaves spread in steps of 0.45 radians around straight up, to about 52 degrees
        // either way. The middle one, i = 2, points straight up and its tip reaches y = -0.32 -
        // 0.68 = -1.
        double a = -kPi / 2 + (i - 2) * 0.45;
        cairo_move_to(cr, 0, -0.32);
        cairo_curve_to(cr, 0.3 * std::cos(a), -0.32 + 0.4 * std::sin(a), 0.5 * std::cos(a), -0.3 + 0.7 * std::sin(a),
                       0.42 * std::cos(a), -0.32 + 0.68 * std::sin(a));
        cairo_curve_to(cr, 0.2 * std::cos(a), -0.32 + 0.5 * std::sin(a), 0.05 * std::cos(a), -0.4, 0, -0.32);
        paintShape(cr, hex("#3f9f5a"), {0.3, 0.2, 1.5});
    }
    if (look.part) {
        circlePath(cr, 0.12, -0.8, 0.07);
        paintShape(cr, look.accent, {0.3, 0.2, 1.4});
    }
}

}  // namespace

// Sets up the moods before the settings, because the gaming floor takes a copy of t.moods.
// Landmarks and props have to carry the names that the settings ask for.
Theme makeCasinoClashTheme() {
    Theme t;
    t.id = "casinoClash";
    t.moods = {
        {hex("#5a1a2a"), hex("#8a2a3a"), hex("#7a1a2a"), hex("#4a0e1a"), true},
        {hex("#1a3a3a"), hex("#2a5a50"), hex("#2a4a6a"), hex("#1a2a44"), true},
        {hex("#3a1a5a"), hex("#5a2a7a"), hex("#6a1a3a"), hex("#3a0e24"), true},
    };
    // Only the two chip entries leave mains empty and fall back on these colours. Of the painters
    // here, the chips and the plant's flower read the accent.
    t.mains = {hex("#e84a4a"), hex("#3a7ae8"), hex("#2fae6a"), hex("#f0b030"), hex("#9a4ad8"), hex("#f06aa0")};
    t.accents = {hex("#ffffff"), hex("#1a1a2a"), hex("#ffd24a")};
    // Matches backdrop(), which draws diamonds for variant 0 and stripes for any other.
    t.backdropVariants = 2;
    // The card table's shelf at y = -0.53, from -0.45 to 0.45, lies on the felt that
    // paintCardTable draws around y = -0.52 with a half width of 0.5. Change the drawing and the
    // shelf together, or chips and cards will float or sink.
    t.landmarks = {
        counterProp({hex("#6a2a3a"), hex("#4a2a2a"), hex("#3a3a5a")}),
        tableProp({hex("#1f8a4a"), hex("#8a2a3a")}),
        {.name = "card table", .paint = paintCardTable, .aspect = 2.0, .minHeight = 190, .maxHeight = 240, .place = Place::Ground, .mirrorShows = false, .hasPart = false, .mains = {hex("#1f8a4a"), hex("#2a6a9a"), hex("#8a2a3a")}, .shelves = {{-0.45, 0.45, -0.53}}},
        {.name = "slot machine", .paint = paintBigSlot, .aspect = 0.8, .minHeight = 260, .maxHeight = 320, .place = Place::Ground, .mirrorShows = true, .hasPart = false, .mains = {hex("#c8323a"), hex("#3a5ac8"), hex("#8a3ac8")}},
    };
    // Chips and dice appear twice with the same painter: a smaller entry for shelves and a larger
    // one for the ground, told apart by name. The chandelier, neon star and horseshoe hang, so
    // they turn off the contact shadow.
    t.props = {
        personProp("dealer", paintDealer, {hex("#2a2a3a"), hex("#7a1a2a"), hex("#1a3a2a")}),
        personProp("guest", paintGuest, {hex("#d8323a"), hex("#3a5ac8"), hex("#9a4ad8"), hex("#f0b030"), hex("#1a1a2a")}),
        {.name = "chips", .paint = paintChips, .aspect = 1.0, .minHeight = 28, .maxHeight = 40, .place = Place::Surface, .mirrorShows = false, .hasPart = true},
        {.name = "floor chips", .paint = paintChips, .aspect = 1.0, .minHeight = 38, .maxHeight = 52, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .handheld = true},
        {.name = "card", .paint = paintCard, .aspect = 0.68, .minHeight = 38, .maxHeight = 50, .place = Place::Surface, .mirrorShows = true, .hasPart = true, .mains = {hex("#ffffff")}, .variants = 2},
        {.name = "dice", .paint = paintDice, .aspect = 1.0, .minHeight = 24, .maxHeight = 32, .place = Place::Surface, .mirrorShows = false, .hasPart = true, .mains = {hex("#f8f8f8"), hex("#e84a4a"), hex("#3a7ae8")}, .variants = 2},
        {.name = "floor dice", .paint = paintDice, .aspect = 1.0, .minHeight = 30, .maxHeight = 40, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#f8f8f8"), hex("#e84a4a"), hex("#f0b030")}, .variants = 2, .handheld = true},
        {.name = "cocktail", .paint = paintCocktail, .aspect = 0.8, .minHeight = 45, .maxHeight = 60, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#ff6a8a"), hex("#6ad0ff"), hex("#ffb03a")}, .handheld = true},
        {.name = "money bag", .paint = paintMoneyBag, .aspect = 0.95, .minHeight = 55, .maxHeight = 75, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#c8a060"), hex("#a88a50"), hex("#7aa050")}, .handheld = true},
        {.name = "slot", .paint = paintSmallSlot, .aspect = 0.8, .minHeight = 130, .maxHeight = 170, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#c8323a"), hex("#3a5ac8"), hex("#2fae6a")}},
        {.name = "chandelier", .paint = paintChandelier, .aspect = 1.0, .minHeight = 80, .maxHeight = 120, .place = Place::Ceiling, .mirrorShows = false, .hasPart = true, .mains = {hex("#ffd070"), hex("#ffe8a0")}, .variants = 1, .shadow = false},
        {.name = "neon star", .paint = paintNeonStar, .aspect = 1.0, .minHeight = 55, .maxHeight = 85, .place = Place::Wall, .mirrorShows = false, .hasPart = true, .mains = {hex("#ff4ad0"), hex("#4ae0ff"), hex("#ffe04a")}, .variants = 1, .shadow = false},
        {.name = "horseshoe", .paint = paintHorseshoe, .aspect = 0.9, .minHeight = 50, .maxHeight = 70, .place = Place::Wall, .mirrorShows = false, .hasPart = false, .mains = {hex("#d0d0d8"), hex("#f0c040")}, .variants = 1, .shadow = false},
        {.name = "plant", .paint = paintPlant, .aspect = 0.9, .minHeight = 110, .maxHeight = 150, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#c86a3a"), hex("#e0e0e8"), hex("#3a3a4a")}},
    };
    // A setting should name the entry that suits the spot: "chips" needs a surface to lie on,
    // while "floor chips" can stand on the ground beside something bigger.
    t.settings = {
        {.name = "gaming floor", .backdrop = backdrop, .moods = t.moods, .landmarks = {"card table", "slot machine"}, .minLandmarks = 2, .maxLandmarks = 2, .horizonMin = 0.45, .horizonMax = 0.55, .centrepiece = "card table"},
        {.name = "the bar",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // The bar's two moods share these options, so the lamps keep their pink light whether
             // the mood's colours are wine red or blue.
             paintRoom(cr, b, {.wall = Wall::Damask, .floor = Floor::Checker, .windows = 0, .lamps = 3, .lampGlow = hex("#ffb0d0")});
         },
         .moods = {{hex("#5a1a3a"), hex("#8a2a4a"), hex("#6a5a58"), hex("#2a2228"), true},
                   {hex("#1a2a5a"), hex("#2a4a8a"), hex("#5a5a68"), hex("#22222a"), true}},
         .landmarks = {"counter"},
         .props = {"cocktail", "plant", "chips", "dice", "card", "guest", "dealer", "chandelier", "neon star", "floor chips"},
         .minLandmarks = 1, .maxLandmarks = 1, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.08, .glow = 0.25, .glowColour = hex("#ff6ab0"), .vignette = 0.35}); },
         .centrepiece = "table"},
        {.name = "cashier's cage",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // The cage and the vault are the two settings here whose moods are not marked as
             // night.
             paintRoom(cr, b, {.wall = Wall::Panels, .floor = Floor::Tiles, .windows = 0, .pillars = true, .lamps = 2});
         },
         .moods = {{hex("#7a5a2a"), hex("#a8844a"), hex("#c8b890"), hex("#7a6a50"), false},
                   {hex("#3a4a3a"), hex("#5a7a5a"), hex("#a8a890"), hex("#5a5a48"), false}},
         .landmarks = {"counter"},
         .props = {"money bag", "chips", "floor chips", "dealer", "guest", "plant", "horseshoe", "card", "floor dice"},
         .minLandmarks = 1, .maxLandmarks = 1, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.1, .glow = 0.15}); },
         .centrepiece = "table"},
        {.name = "VIP lounge",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // The curtain and rug colours are fixed here rather than taken from the mood, so they
             // have to suit both the purple and the brown version of the lounge.
             paintRoom(cr, b, {.wall = Wall::Damask, .floor = Floor::Carpet, .windows = 2, .curtains = true, .curtain = hex("#7a1a3a"),
                               .rug = true, .rugColour = hex("#3a1a5a")});
         },
         .moods = {{hex("#3a1a4a"), hex("#5a2a6a"), hex("#7a2a3a"), hex("#3a1a2a"), true},
                   {hex("#4a3a1a"), hex("#7a5a2a"), hex("#5a2a2a"), hex("#2a1a1a"), true}},
         .landmarks = {"card table", "table"},
         .props = {"cocktail", "chips", "card", "dice", "guest", "dealer", "plant", "chandelier", "money bag"},
         .minLandmarks = 2, .maxLandmarks = 2, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.08, .glow = 0.2, .glowColour = hex("#ffd070"), .vignette = 0.4}); },
         .centrepiece = "card table"},
        {.name = "neon street",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // The street offers the same machine in two forms: "slot machine" as an optional
             // landmark without a part, and "slot" as a prop whose reels can be dark.
             paintStreet(cr, b, {.fronts = {hex("#5a4a7a"), hex("#7a4a5a"), hex("#4a5a7a")}, .neon = true, .awnings = false});
         },
         .moods = {{hex("#1a1040"), hex("#5a2a7a"), hex("#4a4a5a"), hex("#1a1a28"), true},
                   {hex("#2a1030"), hex("#7a2a5a"), hex("#4a4050"), hex("#1a1420"), true}},
         .landmarks = {"slot machine"},
         .props = {"guest", "dealer", "money bag", "plant", "neon star", "cocktail", "slot"},
         .minLandmarks = 0, .maxLandmarks = 1, .horizonMin = 0.52, .horizonMax = 0.58,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.15, .fog = 0.1, .fogColour = hex("#c8a0ff"), .vignette = 0.35}); },
         .skyDepth = 0.42},
        {.name = "the vault",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // The room itself is plain grey or tan. The gold cast comes from the air layer below,
             // which is drawn over the props and so tints them along with the walls.
             paintRoom(cr, b, {.wall = Wall::Tiles, .floor = Floor::Stone, .windows = 0, .lamps = 2, .lampGlow = hex("#fff0c0")});
         },
         .moods = {{hex("#5a6068"), hex("#7a8088"), hex("#6a6a70"), hex("#3a3a40"), false},
                   {hex("#5a5040"), hex("#807058"), hex("#6a6050"), hex("#3a3428"), false}},
         .landmarks = {"counter"},
         .props = {"money bag", "floor chips", "floor dice", "guest", "dealer", "horseshoe", "chips", "card"},
         .minLandmarks = 1, .maxLandmarks = 1, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.08, .glow = 0.25, .glowColour = hex("#ffd24a"), .vignette = 0.35}); },
         .centrepiece = "table"},
    };
    return t;
}

}  // namespace levelgen
