// Magic kingdom: a castle courtyard on green hills, the throne hall, the village market, a
// dragon's cave, an enchanted forest and the wizard's library, with knights, wizards,
// villagers and friendly dragons among banners, shields, crowns, potions and toadstools.
#include <cmath>

#include "backdrop.h"
#include "common_props.h"
#include "figures.h"
#include "scenery.h"
#include "shapes.h"
#include "themes_all.h"

namespace levelgen {
namespace {

// Layers the view from far to near: sky, stars or clouds, mountains, hills, ground, path,
// vignette. b.variant picks the scenery: 0 has mountains, 1 has neither mountains nor path, 2 has
// both. The unnamed namespace lets this share its name with the horror theme's backdrop without a
// clash.
void backdrop(cairo_t* cr, const Backdrop& b) {
    Rng rng(b.seed);
    skyGradient(cr, b);
    if (b.mood.night) starField(cr, b, rng, 90);
    else
        for (int i = 0; i < 4; ++i)
            farCloud(cr, rng.range(0, b.width), rng.range(40, b.horizon * 0.5), rng.range(120, 220), 0.45);
    // A blend of sky and ground makes distant land look hazy; the mountains and the farthest hill
    // band both start from it.
    Rgb far = mix(b.mood.skyLow, b.mood.groundTop, 0.45);
    if (b.variant != 1) {
        // Distant mountains with snowy tips.
        double x = -60;
        while (x < b.width + 60) {
            // The step forward is 0.5 to 0.8 of the width just drawn, so neighbours overlap at the
            // base: after a mountain 200 wide the next starts 100 to 160 further on. It is at
            // least 70, so the loop ends.
            double w = rng.range(140, 260), h = rng.range(90, 190);
            polygonPath(cr, {{x, b.horizon}, {x + w / 2, b.horizon - h}, {x + w, b.horizon}});
            fillFlat(cr, mix(far, b.mood.skyTop, 0.25));
            // The cap scales with the mountain. For a width of 200 and a height of 100 its right
            // corner is at x + 124, 76 up, which lies on the slope. The point between the corners
            // is higher than both, which makes the lower edge jagged.
            polygonPath(cr, {{x + w / 2, b.horizon - h}, {x + w * 0.38, b.horizon - h * 0.78},
                             {x + w * 0.5, b.horizon - h * 0.82}, {x + w * 0.62, b.horizon - h * 0.76}});
            fillFlat(cr, {1, 1, 1}, 0.8);
            x += w * rng.range(0.5, 0.8);
        }
    }
    // Hills and ground go on from far to near. Swapping two calls would let a distant band cover a
    // closer one.
    hillBand(cr, b, rng, b.horizon - 20, 26, mix(far, b.mood.groundTop, 0.4), 3);
    hillBand(cr, b, rng, b.horizon + 8, 18, b.mood.groundTop, 2);
    groundGradient(cr, b, b.horizon + 34);
    hillBand(cr, b, rng, b.horizon + 30, 8, b.mood.groundTop, 4);
    groundGradient(cr, b, b.horizon + 44);
    groundSpeckles(cr, b, rng, darken(b.mood.groundTop, 0.35), 90);
    if (b.variant == 2) {
        // A winding path towards the castle.
        cairo_move_to(cr, b.width * 0.42, b.height);
        // The left side goes up and the right side comes back down. In a picture 1000 wide the
        // path narrows from 200 at the bottom to 30 near the horizon, which gives the perspective.
        cairo_curve_to(cr, b.width * 0.2, b.height * 0.85, b.width * 0.7, b.horizon + 90, b.width * 0.5, b.horizon + 30);
        cairo_line_to(cr, b.width * 0.53, b.horizon + 30);
        cairo_curve_to(cr, b.width * 0.78, b.horizon + 90, b.width * 0.36, b.height * 0.85, b.width * 0.62, b.height);
        cairo_close_path(cr);
        paintShape(cr, hex("#e8d3a2"), {0.1, 0.15, 1.5});
    }
    vignette(cr, b, b.mood.night ? 0.35 : 0.18);
}

// The eaves stand out 15 percent beyond halfW, so a caller can pass the half width of the wall
// itself: 0.1 gives 0.115 to either side. baseY is the eaves line and the tip is h above it.
void coneRoof(cairo_t* cr, double cx, double baseY, double halfW, double h, Rgb c) {
    polygonPath(cr, {{cx - halfW * 1.15, baseY}, {cx, baseY - h}, {cx + halfW * 1.15, baseY}});
    paintShape(cr, c, {0.3, 0.25, 2, true});
}

// Builds a round-topped window centred on (cx, cy). The arch is a half circle of radius w / 2 held
// within h, so h has to be at least w / 2. With cy = -0.42, w = 0.06 and h = 0.1 the sill is at
// -0.37, the arch springs at -0.44 and its top is at -0.47.
void window(cairo_t* cr, double cx, double cy, double w, double h, bool lit) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, cy + h / 2);
    cairo_line_to(cr, cx - w / 2, cy - h / 2 + w / 2);
    // With y pointing down, the angles from kPi to 2 * kPi pass over the top, from the left side
    // to the right.
    cairo_arc(cr, cx, cy - h / 2 + w / 2, w / 2, kPi, 2 * kPi);
    cairo_line_to(cr, cx + w / 2, cy + h / 2);
    cairo_close_path(cr);
    paintShape(cr, lit ? hex("#ffd873") : hex("#3b3552"), {0.2, 0.2, 1.5});
}

// topY is the top of the pole, which runs 1.2 sizes down from there, so callers choose topY to
// sink the foot into a roof. On the castle the foot is at -1.16 + 0.096 = -1.064, just below the
// roof's tip at -1.08.
void flag(cairo_t* cr, double x, double topY, double size, Rgb c) {
    cairo_move_to(cr, x, topY + size * 1.2);
    cairo_line_to(cr, x, topY);
    strokeLine(cr, hex("#5a4a3a"), 2.5);
    cairo_move_to(cr, x, topY);
    cairo_curve_to(cr, x + size * 0.5, topY + size * 0.1, x + size * 0.7, topY - size * 0.1, x + size * 1.1, topY + size * 0.15);
    cairo_line_to(cr, x, topY + size * 0.6);
    cairo_close_path(cr);
    paintShape(cr, c, {0.3, 0.2, 1.6});
}

void crenellations(cairo_t* cr, double x0, double x1, double y, double tooth, Rgb c) {
    // Counts how many pairs of tooth and gap fit the span, with at least two teeth. tooth has to
    // be above zero, as it is a divisor here.
    int n = std::max(2, static_cast<int>((x1 - x0) / (tooth * 2)));
    // n teeth and n - 1 gaps share the span, so both ends carry a tooth. The keep's 0.72 with a
    // tooth of 0.05 gives n = 7 and a step of 0.72 / 13, about 0.055.
    double step = (x1 - x0) / (n * 2 - 1);
    // The extra 0.005 sinks the teeth into the wall below so that no seam shows.
    for (int i = 0; i < n; ++i) cairo_rectangle(cr, x0 + i * 2 * step, y - tooth, step, tooth + 0.005);
    paintShape(cr, c, {0.2, 0.15, 1.8});
}

// look.variant changes just which windows are lit: 0 lights the side towers, 1 the pair beside the
// gate and 2 both, in line with the 3 variants in the castle's entry. The middle tower's window
// stays lit throughout.
void paintCastle(cairo_t* cr, const Look& look) {
    Rgb stone = look.main, roof = look.accent;
    // Side towers.
    for (double sx : {-0.46, 0.46}) {
        cairo_rectangle(cr, sx - 0.1, -0.62, 0.2, 0.62);
        paintShape(cr, darken(stone, 0.06), {0.2, 0.2, 2, true});
        coneRoof(cr, sx, -0.62, 0.1, 0.3, roof);
        window(cr, sx, -0.42, 0.06, 0.1, look.variant % 2 == 0);
    }
    // Keep with crenellations.
    cairo_rectangle(cr, -0.36, -0.5, 0.72, 0.5);
    dropShadow(cr, 4, 4, 0.2);
    paintShape(cr, stone, {0.25, 0.2, 2.2});
    crenellations(cr, -0.36, 0.36, -0.5, 0.05, stone);
    // Middle tower.
    cairo_rectangle(cr, -0.12, -0.82, 0.24, 0.34);
    // This tower starts 0.02 below the keep's top and comes after the battlements, so it covers
    // the teeth in its way and leaves no gap beneath it.
    paintShape(cr, lighten(stone, 0.05), {0.2, 0.2, 2, true});
    coneRoof(cr, 0, -0.82, 0.12, 0.26, roof);
    flag(cr, 0, -1.16, 0.08, look.extra);
    window(cr, 0, -0.66, 0.07, 0.12, true);
    // Gate.
    archPath(cr, 0.1, 0.16);
    paintShape(cr, hex("#4a3426"), {0.15, 0.2, 2});
    // Four bars, at -0.06, -0.02, 0.02 and 0.06. The bound of 0.08 lies halfway to the next step,
    // so rounding can't add or drop one.
    for (double x = -0.06; x < 0.08; x += 0.04) {
        cairo_move_to(cr, x, -0.22);
        cairo_line_to(cr, x, 0);
    }
    strokeLine(cr, hex("#2a1c14"), 1.5);
    for (double x : {-0.24, 0.24}) window(cr, x, -0.3, 0.06, 0.1, look.variant > 0);
    // Stone joints.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            // Odd rows shift by 0.07, half the spacing of 0.14, so the joints alternate as in real
            // masonry.
            double x = -0.32 + col * 0.14 + (row % 2) * 0.07, y = -0.08 - row * 0.1;
            // Keeps joints off the gate: rows 0 to 2 lose two marks each, while row 3, at -0.38,
            // is high enough to keep all five. That leaves 14 of the 20.
            if (std::abs(x) < 0.14 && y > -0.3) continue;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 0.05, y);
        }
    strokeLine(cr, darken(stone, 0.25), 1.5, 0.7);
}

void paintWizardTower(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.15, 0);
    cairo_line_to(cr, -0.12, -0.7);
    cairo_line_to(cr, 0.12, -0.7);
    cairo_line_to(cr, 0.15, 0);
    cairo_close_path(cr);
    dropShadow(cr, 4, 4, 0.2);
    paintShape(cr, look.main, {0.3, 0.2, 2.2, true});
    crenellations(cr, -0.15, 0.15, -0.7, 0.04, look.main);
    cairo_move_to(cr, -0.2, -0.74);
    cairo_curve_to(cr, -0.1, -0.9, 0.02, -0.95, 0.06, -1.05);
    cairo_curve_to(cr, 0.08, -0.95, 0.12, -0.85, 0.2, -0.74);
    cairo_close_path(cr);
    paintShape(cr, look.accent, {0.3, 0.25, 2, true});
    // The windows step down to the right, from (-0.05, -0.55) through (0, -0.4) to (0.05, -0.25),
    // as if following a stair; the middle one is dark.
    for (int i = 0; i < 3; ++i) window(cr, (i - 1) * 0.05, -0.55 + i * 0.15, 0.05, 0.09, i != 1);
    starPath(cr, 0.0, -0.84, 0.035, 0.015, 5);
    fillFlat(cr, hex("#fff1a8"));
    roundedRect(cr, -0.05, -0.12, 0.1, 0.12, 0.04);
    paintShape(cr, hex("#5b3b28"));
}

// The cloth starts at -0.17, close enough to the pole's centre at -0.18 to leave no gap. Its lower
// edge comes back through (0.02, -0.62), higher than both corners, which cuts the swallowtail.
void paintBanner(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.18, 0);
    cairo_line_to(cr, -0.18, -1);
    strokeLine(cr, hex("#6d4c35"), 4);
    // cairo_arc adds a line from the current point if there is one, so the knob depends on the
    // pole's stroke having cleared the path.
    cairo_arc(cr, -0.18, -1, 0.035, 0, 2 * kPi);
    paintShape(cr, hex("#ffd24a"), {0.3, 0.2, 1.5});
    cairo_move_to(cr, -0.17, -0.95);
    cairo_line_to(cr, 0.25, -0.93);
    cairo_curve_to(cr, 0.2, -0.8, 0.3, -0.68, 0.25, -0.55);
    cairo_line_to(cr, 0.02, -0.62);
    cairo_line_to(cr, -0.17, -0.52);
    cairo_close_path(cr);
    paintShape(cr, look.main, {0.3, 0.2});
    if (look.part) {
        starPath(cr, 0.04, -0.77, 0.08, 0.035, 5);
        paintShape(cr, look.accent, {0.3, 0.2, 1.4});
    }
}

// Painted from the back: tail, wing, body, feet, head, face. One end of the wing's root lies
// within the body and the other under the head, so both joins are hidden. Two entries share this
// painter: the great dragon, with hasPart false, and the smaller dragon, with hasPart true, where
// look.part controls the wing.
void paintDragon(cairo_t* cr, const Look& look) {
    Rgb c = look.main;
    // Tail.
    cairo_move_to(cr, -0.2, -0.12);
    cairo_curve_to(cr, -0.5, -0.1, -0.55, -0.3, -0.42, -0.4);
    strokeLine(cr, outlineOf(c), 12);
    cairo_move_to(cr, -0.2, -0.12);
    cairo_curve_to(cr, -0.5, -0.1, -0.55, -0.3, -0.42, -0.4);
    strokeLine(cr, c, 8);
    polygonPath(cr, {{-0.42, -0.4}, {-0.5, -0.5}, {-0.34, -0.46}});
    paintShape(cr, look.accent);
    if (look.part) {
        cairo_move_to(cr, -0.05, -0.5);
        cairo_curve_to(cr, -0.3, -0.75, -0.35, -0.9, -0.2, -0.95);
        cairo_curve_to(cr, -0.18, -0.8, -0.05, -0.78, 0.02, -0.62);
        cairo_close_path(cr);
        paintShape(cr, look.accent, {0.3, 0.2});
    }
    // Body and belly.
    ellipsePath(cr, 0, -0.3, 0.26, 0.3);
    paintShape(cr, c);
    ellipsePath(cr, 0.06, -0.27, 0.14, 0.2);
    paintShape(cr, hex("#ffe7a8"), {0.2, 0.2, 1.4});
    // Feet.
    for (double x : {-0.12, 0.14}) {
        ellipsePath(cr, x, -0.03, 0.09, 0.045);
        paintShape(cr, c);
    }
    // Head.
    ellipsePath(cr, 0.14, -0.66, 0.2, 0.16);
    paintShape(cr, c);
    ellipsePath(cr, 0.3, -0.62, 0.09, 0.07);
    paintShape(cr, lighten(c, 0.15));
    polygonPath(cr, {{0.04, -0.78}, {0.0, -0.92}, {0.1, -0.8}});
    paintShape(cr, hex("#fff4d6"), {0.2, 0.2, 1.4});
    cairo_new_path(cr);
    circlePath(cr, 0.17, -0.7, 0.045);
    fillFlat(cr, {1, 1, 1});
    circlePath(cr, 0.18, -0.7, 0.022);
    fillFlat(cr, hex("#20152a"));
    circlePath(cr, 0.34, -0.63, 0.012);
    fillFlat(cr, hex("#20152a"));
}

// The outline is traced twice because paintShape uses up the path and the clip needs it again. The
// two copies must stay identical, or the stripe will stop short of the shield's edge or cross it.
void paintShield(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.4, -0.95);
    cairo_line_to(cr, 0.4, -0.95);
    cairo_curve_to(cr, 0.42, -0.45, 0.25, -0.15, 0, 0);
    cairo_curve_to(cr, -0.25, -0.15, -0.42, -0.45, -0.4, -0.95);
    cairo_close_path(cr);
    dropShadow(cr, 3, 3, 0.2);
    paintShape(cr, look.main, {0.35, 0.25, 2.4});
    // The clip lasts until the matching restore; without this pair, later drawing on cr would be
    // cut to the shield as well.
    cairo_save(cr);
    cairo_move_to(cr, -0.4, -0.95);
    cairo_line_to(cr, 0.4, -0.95);
    cairo_curve_to(cr, 0.42, -0.45, 0.25, -0.15, 0, 0);
    cairo_curve_to(cr, -0.25, -0.15, -0.42, -0.45, -0.4, -0.95);
    cairo_close_path(cr);
    cairo_clip(cr);
    // The stripe runs to 0.45 on both sides, past the shield's edge, and leaves the trimming to
    // the clip.
    polygonPath(cr, {{-0.45, -0.95}, {-0.2, -0.95}, {0.45, -0.2}, {0.45, 0.05}});
    fillFlat(cr, look.accent);
    cairo_restore(cr);
    if (look.part) {
        circlePath(cr, 0, -0.55, 0.13);
        paintShape(cr, hex("#ffd24a"), {0.35, 0.2, 1.8});
    }
}

// The cushion goes down first with its top at -0.32. The crown's base is at -0.3, so it overlaps
// by 0.02 and seems to rest there. The middle ball, at -0.95 with a radius of 0.05, touches the
// top of the box.
void paintCrown(cairo_t* cr, const Look& look) {
    roundedRect(cr, -0.5, -0.32, 1.0, 0.32, 0.08);
    paintShape(cr, hex("#7a2747"), {0.3, 0.3});
    cairo_move_to(cr, -0.36, -0.3);
    cairo_line_to(cr, -0.4, -0.85);
    cairo_line_to(cr, -0.18, -0.55);
    cairo_line_to(cr, 0, -0.95);
    cairo_line_to(cr, 0.18, -0.55);
    cairo_line_to(cr, 0.4, -0.85);
    cairo_line_to(cr, 0.36, -0.3);
    cairo_close_path(cr);
    paintShape(cr, look.main, {0.45, 0.25, 2.2});
    for (double x : {-0.4, 0.0, 0.4}) {
        // Comparing with == works here because x comes straight from the list and is exactly 0.0
        // in the middle. The balls land on the crown's points, the middle one 0.1 higher than the
        // others.
        circlePath(cr, x, x == 0 ? -0.95 : -0.85, 0.05);
        paintShape(cr, hex("#fff1a8"), {0.3, 0.2, 1.2});
    }
    if (look.part) {
        circlePath(cr, 0, -0.45, 0.08);
        paintShape(cr, look.accent, {0.45, 0.2, 1.5});
    }
}

// The flask is about 0.3 wide to either side of its centre at y = -0.3, where the liquid's surface
// lies, so the liquid just fills it. look.part adds the cork, whose lower edge at -0.7 overlaps
// the neck by 0.02.
void paintPotion(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.07, -0.72);
    cairo_line_to(cr, -0.07, -0.55);
    cairo_curve_to(cr, -0.4, -0.45, -0.4, 0, 0, 0);
    cairo_curve_to(cr, 0.4, 0, 0.4, -0.45, 0.07, -0.55);
    cairo_line_to(cr, 0.07, -0.72);
    cairo_close_path(cr);
    paintShape(cr, hex("#dcecf5"), {0.1, 0.1, 2.2});
    cairo_move_to(cr, -0.3, -0.3);
    cairo_curve_to(cr, -0.32, -0.02, 0.32, -0.02, 0.3, -0.3);
    // Closing the path draws the straight line that serves as the liquid's surface.
    cairo_close_path(cr);
    paintShape(cr, look.main, {0.4, 0.2, 0});
    glint(cr, -0.12, -0.35, 0.05, 0.1, 0.7);
    if (look.part) {
        roundedRect(cr, -0.08, -0.86, 0.16, 0.16, 0.03);
        paintShape(cr, hex("#b07a4a"));
    }
}

// The stem goes up to -0.5 and the cap's underside is at about -0.49 in the middle, so painting
// the cap second hides the stem's top. look.part adds the four white spots.
void paintToadstool(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.12, 0);
    cairo_curve_to(cr, -0.14, -0.2, -0.1, -0.4, -0.09, -0.5);
    cairo_line_to(cr, 0.09, -0.5);
    cairo_curve_to(cr, 0.1, -0.4, 0.14, -0.2, 0.12, 0);
    cairo_close_path(cr);
    paintShape(cr, hex("#f6ead2"), {0.2, 0.2, 2, true});
    cairo_move_to(cr, -0.5, -0.45);
    cairo_curve_to(cr, -0.48, -0.95, 0.48, -0.95, 0.5, -0.45);
    cairo_curve_to(cr, 0.2, -0.5, -0.2, -0.5, -0.5, -0.45);
    cairo_close_path(cr);
    dropShadow(cr, 2, 3, 0.18);
    paintShape(cr, look.main, {0.35, 0.25});
    if (look.part)
        for (Pt p : {Pt{-0.25, -0.6}, Pt{0.05, -0.75}, Pt{0.28, -0.6}, Pt{-0.05, -0.56}}) {
            ellipsePath(cr, p.x, p.y, 0.07, 0.05);
            fillFlat(cr, {1, 1, 1}, 0.95);
        }
}

// Uses the castle's helpers on a smaller scale. The roof's tip is at -0.92 and the flag's pole
// reaches down to -1.05 + 0.144 = -0.906, so it stays planted in the roof. look.part decides
// whether the flag is there.
void paintTurret(cairo_t* cr, const Look& look) {
    cairo_rectangle(cr, -0.16, -0.62, 0.32, 0.62);
    paintShape(cr, look.main, {0.25, 0.2, 2.2, true});
    coneRoof(cr, 0, -0.62, 0.17, 0.3, look.accent);
    window(cr, 0, -0.36, 0.08, 0.14, true);
    if (look.part) flag(cr, 0, -1.05, 0.12, look.extra);
}

}  // namespace

// Settings come last because they refer to landmarks and props by name, and because the courtyard
// takes its moods from t.moods, which must be filled by then. Renaming an entry means changing it
// in the settings that list it.
Theme makeMagicKingdomTheme() {
    Theme t;
    t.id = "magicKingdom";
    t.moods = {
        {hex("#6ec3f4"), hex("#d9f1ff"), hex("#8fd16a"), hex("#4f9e3f"), false},
        {hex("#ff9a8b"), hex("#ffe0a8"), hex("#9ccf6d"), hex("#5a8f43"), false},
        {hex("#2b2d6e"), hex("#6a5aa8"), hex("#4f8a6a"), hex("#2f5a48"), true},
        {hex("#89a8ff"), hex("#f4d7ff"), hex("#a6d88a"), hex("#5c9a58"), false},
    };
    t.mains = {hex("#e84a5f"), hex("#4a7de8"), hex("#9b59d0"), hex("#f2a93b"), hex("#2fb3a0"), hex("#f06fb0"), hex("#6bc46b")};
    t.accents = {hex("#ffd24a"), hex("#ffffff"), hex("#4a2f7a"), hex("#ff7b54"), hex("#3ac0ff")};
    // Shared by the castle, the wizard tower and the turret so that their masonry matches.
    const std::vector<Rgb> stone = {hex("#e7e1f0"), hex("#f1e4cf"), hex("#d8dde6"), hex("#f0d6e0")};
    t.landmarks = {
        {.name = "castle", .paint = paintCastle, .aspect = 1.1, .minHeight = 380, .maxHeight = 470, .place = Place::Ground, .mirrorShows = true, .hasPart = false, .mains = stone, .shelves = {{-0.34, 0.34, -0.02}}, .variants = 3},
        {.name = "wizard tower", .paint = paintWizardTower, .aspect = 0.42, .minHeight = 330, .maxHeight = 420, .place = Place::Ground, .mirrorShows = true, .hasPart = false, .mains = stone, .variants = 1},
        {.name = "great dragon", .paint = paintDragon, .aspect = 0.9, .minHeight = 300, .maxHeight = 360, .place = Place::Ground, .mirrorShows = true, .hasPart = false, .mains = {hex("#5cc46b"), hex("#e8674a"), hex("#6a8ce8")}},
        throneProp({hex("#b8283a"), hex("#3a4ab8"), hex("#6a2a8a")}),
        fireplaceProp({hex("#b8a890"), hex("#a89a8a")}),
        bookcaseProp({hex("#8a5a3a"), hex("#6a4a30"), hex("#9a6a44")}),
        tableProp({hex("#a8744a"), hex("#8a5a3a")}),
        stallProp({hex("#e84a5f"), hex("#4a7de8"), hex("#2fb3a0"), hex("#f2a93b")}),
    };
    // Placement belongs to the entry, so a painter can appear twice: paintShield makes a handheld
    // shield on the ground and also the "wall shield", which hangs and has its shadow turned off.
    // The moon sets maxCount to 1.
    t.props = {
        {.name = "banner", .paint = paintBanner, .aspect = 0.5, .minHeight = 120, .maxHeight = 170, .place = Place::Ground, .mirrorShows = true, .hasPart = true},
        {.name = "dragon", .paint = paintDragon, .aspect = 0.9, .minHeight = 95, .maxHeight = 140, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#5cc46b"), hex("#e8674a"), hex("#6a8ce8"), hex("#b46ad8")}},
        {.name = "moon", .paint = paintCrescentMoon, .aspect = 0.95, .minHeight = 70, .maxHeight = 110, .place = Place::Sky, .mirrorShows = true, .hasPart = true, .mains = {hex("#fff0a8"), hex("#ffe08a"), hex("#f5f5dc")}, .variants = 1, .shadow = false, .maxCount = 1},
        {.name = "tree", .paint = paintRoundTree, .aspect = 0.7, .minHeight = 130, .maxHeight = 190, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#4caf50"), hex("#66bb6a"), hex("#8bc34a"), hex("#2e9e6a")}},
        {.name = "shield", .paint = paintShield, .aspect = 0.8, .minHeight = 55, .maxHeight = 80, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .handheld = true},
        {.name = "crown", .paint = paintCrown, .aspect = 1.0, .minHeight = 40, .maxHeight = 58, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#ffcc33"), hex("#f5b942"), hex("#e0e0e8")}, .handheld = true},
        {.name = "potion", .paint = paintPotion, .aspect = 0.7, .minHeight = 42, .maxHeight = 62, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .handheld = true},
        {.name = "toadstool", .paint = paintToadstool, .aspect = 1.0, .minHeight = 55, .maxHeight = 85, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#e84a4a"), hex("#f08a3b"), hex("#b85ad0")}},
        {.name = "turret", .paint = paintTurret, .aspect = 0.5, .minHeight = 120, .maxHeight = 170, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = stone},
        {.name = "cloud", .paint = paintCloud, .aspect = 1.9, .minHeight = 50, .maxHeight = 75, .place = Place::Sky, .mirrorShows = true, .hasPart = true, .mains = {hex("#ffffff"), hex("#f0e8ff")}},
        personProp("knight", paintKnight, {hex("#4a6ab8"), hex("#b83a4a"), hex("#3a8a5a"), hex("#8a8a9a")}),
        personProp("wizard", paintWizard, {hex("#4a3a9a"), hex("#2a6a9a"), hex("#8a3a8a"), hex("#3a7a6a")}),
        personProp("villager", paintChild, {hex("#e8a03a"), hex("#6ab84a"), hex("#e8674a"), hex("#4a9ad8")}),
        {.name = "candle", .paint = paintCandle, .aspect = 0.3, .minHeight = 45, .maxHeight = 68, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#f0e6c8"), hex("#e8d8f0")}, .handheld = true},
        {.name = "wall shield", .paint = paintShield, .aspect = 0.8, .minHeight = 60, .maxHeight = 85, .place = Place::Wall, .mirrorShows = true, .hasPart = true, .shadow = false},
        {.name = "lantern", .paint = paintLantern, .aspect = 0.45, .minHeight = 55, .maxHeight = 80, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#4a4a52"), hex("#6a5a3a")}, .handheld = true},
        {.name = "sparkle", .paint = paintSparkle, .aspect = 1.0, .minHeight = 35, .maxHeight = 55, .place = Place::Sky, .mirrorShows = false, .hasPart = true, .mains = {hex("#fff3a0"), hex("#ffd1f0")}},
    };
    // The courtyard uses the backdrop function above. The other settings wrap a shared painter for
    // rooms, streets or forests in a lambda that captures nothing, and add an air lambda of their
    // own.
    t.settings = {
        {.name = "castle courtyard", .backdrop = backdrop, .moods = t.moods,
         .landmarks = {"castle", "wizard tower"},
         .props = {"banner", "dragon", "moon", "tree", "shield", "crown", "potion", "toadstool", "turret", "cloud", "sparkle", "knight", "villager"},
         .horizonMin = 0.48, .horizonMax = 0.6,
         .centrepiece = "table"},
        {.name = "throne hall",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // curtains and rug are switches, while curtain and rugColour give the colours. The
             // rug's red is also the first colour offered for the throne, so a change to one may
             // call for the other.
             paintRoom(cr, b, {.wall = Wall::Stone, .floor = Floor::Checker, .windows = 2, .arched = true, .curtains = true,
                               .curtain = hex("#8a1a3a"), .pillars = true, .rug = true, .rugColour = hex("#b8283a"), .lamps = 2});
         },
         .moods = {{hex("#b8b0c8"), hex("#d8d0e0"), hex("#e8e0d0"), hex("#b8a890"), false},
                   {hex("#5a4a6a"), hex("#8a7a9a"), hex("#c8b8a0"), hex("#8a7a60"), true}},
         .landmarks = {"throne", "fireplace"},
         .props = {"knight", "wizard", "banner", "shield", "crown", "potion", "candle", "wall shield", "lantern", "dragon"},
         .minLandmarks = 2, .maxLandmarks = 2, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.12, .rays = 0.08, .glow = 0.15}); },
         .centrepiece = "table"},
        {.name = "village market",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             paintStreet(cr, b, {.fronts = {hex("#f0e0c0"), hex("#e8d0d8"), hex("#d8e0f0"), hex("#f0d8b0")}});
         },
         .moods = {{hex("#7ac8f4"), hex("#e0f4ff"), hex("#c8b8a0"), hex("#9a8a70"), false},
                   {hex("#ff9a7b"), hex("#ffe0b0"), hex("#c8a890"), hex("#8a7060"), false}},
         .landmarks = {"stall"},
         .props = {"villager", "knight", "wizard", "crown", "potion", "banner", "shield", "lantern", "toadstool", "dragon", "cloud"},
         .minLandmarks = 2, .maxLandmarks = 3, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.2}); },
         .skyDepth = 0.42,
         .centrepiece = "stall"},
        {.name = "dragon's cave",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             paintRoom(cr, b, {.wall = Wall::Rock, .floor = Floor::Rock, .windows = 0, .stalactites = true, .crystals = 9});
         },
         .moods = {{hex("#3a3448"), hex("#5a5068"), hex("#6a5a58"), hex("#3a3038"), true},
                   {hex("#3a4448"), hex("#506068"), hex("#5a6a58"), hex("#303838"), true}},
         .landmarks = {"great dragon"},
         .props = {"crown", "shield", "potion", "candle", "lantern", "knight", "dragon", "toadstool"},
         .minLandmarks = 1, .maxLandmarks = 1, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) {
             paintAir(cr, b, {.haze = 0.1, .glow = 0.35, .glowColour = hex("#ffb040"), .vignette = 0.45});
         }},
        {.name = "enchanted forest",
         .backdrop = [](cairo_t* cr, const Backdrop& b) { paintForest(cr, b, {.foliage = hex("#3a9a6a")}); },
         .moods = {{hex("#8ad0e8"), hex("#e0f8e8"), hex("#7ac060"), hex("#3a7a40"), false},
                   {hex("#2a2a5e"), hex("#5a4a98"), hex("#3a6a5a"), hex("#1f4a38"), true}},
         .landmarks = {"wizard tower"},
         .props = {"toadstool", "dragon", "tree", "sparkle", "potion", "wizard", "villager", "lantern", "crown"},
         .minLandmarks = 0, .maxLandmarks = 1, .horizonMin = 0.46, .horizonMax = 0.52,
         .air = [](cairo_t* cr, const Backdrop& b) {
             paintAir(cr, b, {.haze = 0.2, .fog = 0.25, .fogColour = hex("#e0f0ff"), .rays = 0.1});
         }},
        {.name = "wizard's library",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // The lamps' violet is echoed by the glow in the air below, #c8a0ff against #b890ff,
             // so the two are best retinted together.
             paintRoom(cr, b, {.wall = Wall::Planks, .floor = Floor::Carpet, .windows = 1, .arched = true, .beams = true, .lamps = 2,
                               .lampGlow = hex("#c8a0ff")});
         },
         .moods = {{hex("#6a4a3a"), hex("#8a6a4a"), hex("#6a3a5a"), hex("#3a2040"), true},
                   {hex("#4a4a6a"), hex("#6a6a8a"), hex("#3a4a6a"), hex("#202a40"), false}},
         .landmarks = {"bookcase", "table"},
         .props = {"wizard", "potion", "crown", "candle", "sparkle", "toadstool", "lantern", "wall shield"},
         .minLandmarks = 3, .maxLandmarks = 3, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.08, .glow = 0.2, .glowColour = hex("#b890ff")}); },
         .centrepiece = "table"},
    };
    return t;
}

}  // namespace levelgen
