// Adventure quest: a mountain trail by the sea, a jungle temple, a pirate beach, desert
// ruins, an explorer's camp, a ship's hold and a treasure cave, with explorers and pirates
// among palms, treasure chests, maps, compasses, tents, parrots and campfires.
#include <cmath>

#include "backdrop.h"
#include "common_props.h"
#include "figures.h"
#include "scenery.h"
#include "shapes.h"
#include "themes_all.h"

namespace levelgen {
namespace {

// Builds the adventure theme from three layers: a seeded backdrop, a set of object painters, and
// the tables that give those painters names, sizes and colours. makeAdventureQuestTheme() is the
// way in; it stores painters as function pointers in PropKind entries, and the settings then pick
// entries by name. A painter holds no state between calls: its colours and optional part come from
// Look, and it paints back to front, so later shapes cover earlier ones. Where a shape casts a
// shadow, the order is path, dropShadow, paintShape, because both calls work on the same path.
void backdrop(cairo_t* cr, const Backdrop& b) {
    // This generator is the only source of chance here, and the layers draw from it in turn.
    // Adding or removing a draw in one layer shifts the values of those after it: the canopy of
    // variant 1 takes 52 draws, so its waves land elsewhere than in variant 0 for the same seed.
    Rng rng(b.seed);
    skyGradient(cr, b);
    glow(cr, b.width * rng.range(0.15, 0.85), b.horizon * 0.3, 120, {1, 0.95, 0.7}, 0.5);
    for (int i = 0; i < 3; ++i)
        farCloud(cr, rng.range(0, b.width), rng.range(40, b.horizon * 0.45), rng.range(140, 240), 0.5);
    // Mountain ranges, paler further back.
    for (int layer = 0; layer < 2; ++layer) {
        // Layer 0 is painted first and so ends up behind. It takes a 0.35 share of the slate
        // colour and layer 1 takes 0.6, which keeps the back range closer to the sky.
        Rgb c = mix(b.mood.skyLow, hex("#5d6f8a"), 0.35 + layer * 0.25);
        double x = -80;
        while (x < b.width + 80) {
            // Layer 1 is scaled by 0.7, so its peaks are 98 to 182 high against 140 to 260 for the
            // range behind it, which therefore still shows above.
            double w = rng.range(200, 360), h = rng.range(140, 260) * (1 - layer * 0.3);
            // The mountains' feet sit exactly on the top edge of the sea painted further down,
            // which also starts at horizon - 60. Move one without the other and either a gap opens
            // or the feet are drowned.
            double base = b.horizon - 60;
            polygonPath(cr, {{x, base}, {x + w * 0.45, base - h}, {x + w * 0.55, base - h * 0.92}, {x + w, base}});
            fillFlat(cr, c);
            // The snow cap reuses the summit and shoulder points of the mountain. Its left foot
            // lies on the flank: the flank climbs h over 0.45 w, so at 0.36 w it is at 0.36 / 0.45
            // = 0.8 h.
            polygonPath(cr, {{x + w * 0.45, base - h}, {x + w * 0.36, base - h * 0.8}, {x + w * 0.46, base - h * 0.84},
                             {x + w * 0.55, base - h * 0.92}, {x + w * 0.6, base - h * 0.8}});
            fillFlat(cr, {1, 1, 1}, 0.85 - layer * 0.3);
            // The step is at most three quarters of the mountain's own width, so neighbours
            // overlap and no sky shows between their feet. It is also at least 200 * 0.45 = 90,
            // which guarantees that the loop ends.
            x += w * rng.range(0.45, 0.75);
        }
    }
    // Variant 0 leaves the far shore bare. The theme sets backdropVariants to 2 to match the two
    // cases told apart here.
    if (b.variant == 1) {
        // Jungle canopy on the far shore.
        for (int i = 0; i < 26; ++i) {
            // Dividing by 25 for 26 crowns puts the first on the left edge and the last on the
            // right edge, before the jitter of up to 15 either way.
            double x = i * b.width / 25.0 + rng.range(-15, 15), r = rng.range(30, 55);
            // A crown reaches down to 0.8 r below horizon - 70, that is to between 46 and 26 above
            // the horizon. That is lower than the sea's top edge, so the sea painted next trims
            // the crowns to a straight waterline.
            circlePath(cr, x, b.horizon - 70 - r * 0.2, r);
        }
        // The loop only collects circles in the path; this one fill turns them into a single
        // canopy.
        fillFlat(cr, mix(b.mood.groundTop, hex("#1f5a3a"), 0.6));
    }
    {
        // The sea with a sandy shore, where the ship lies at anchor.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, b.horizon - 60, 0, b.horizon + 40);
        // The gradient's ends match the rectangle below, from horizon - 60 to horizon + 40, so the
        // full run from deep to shallow colour is visible in it.
        cairo_pattern_add_color_stop_rgb(g, 0, 0.2, 0.55, 0.75);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.35, 0.8, 0.85);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, 0, b.horizon - 60, b.width, 100);
        cairo_fill(cr);
        // cairo_set_source took its own reference to the pattern, so this gives up only the one
        // held here. Without it each backdrop would leak a pattern.
        cairo_pattern_destroy(g);
        for (int i = 0; i < 40; ++i) {
            // The wave lines stay between 5 below the sea's top edge and 10 below the horizon,
            // clear of the shore that starts around horizon + 20.
            double x = rng.range(0, b.width), y = rng.range(b.horizon - 55, b.horizon + 10);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + rng.range(10, 30), y);
            strokeLine(cr, {1, 1, 1}, 2, 0.45);
        }
        // The shore at horizon + 20 and the ground at horizon + 30 both begin above the sea's
        // lower edge at horizon + 40, so the overlap hides where the water stops.
        hillBand(cr, b, rng, b.horizon + 20, 10, hex("#f2d9a0"), 2);
    }
    groundGradient(cr, b, b.horizon + 30);
    groundSpeckles(cr, b, rng, darken(b.mood.groundTop, 0.3), 70);
    // The vignette goes last because it has to shade everything painted before it.
    vignette(cr, b, 0.18);
}

// A stepped pyramid that uses only look.main, darkened or lightened per piece. It does not read
// look.part, which is why its table entry says hasPart = false.
void paintTemple(cairo_t* cr, const Look& look) {
    Rgb stone = look.main;
    for (int i = 0; i < 4; ++i) {
        // Each tier is 0.18 high and 0.1 narrower on either side than the one below: half widths
        // 0.5, 0.4, 0.3 and 0.2, with the last tier ending at y = -0.72.
        double w = 0.5 - i * 0.1, y = -i * 0.18;
        cairo_rectangle(cr, -w, y - 0.18, 2 * w, 0.18);
        // Only the widest tier casts a shadow; the tiers above stand on stone and would drop
        // theirs onto the tier beneath. The call has to come before paintShape, while the
        // rectangle is still the current path.
        if (i == 0) dropShadow(cr, 5, 4, 0.2);
        paintShape(cr, darken(stone, i * 0.04), {0.2, 0.25, 2.2});
    }
    cairo_rectangle(cr, -0.13, -0.9, 0.26, 0.18);
    paintShape(cr, lighten(stone, 0.05), {0.2, 0.25, 2.2});
    // The doorway's foot is at -0.88 + 0.16 = -0.72, exactly where the stairway below begins.
    roundedRect(cr, -0.06, -0.88, 0.12, 0.16, 0.05);
    fillFlat(cr, hex("#2d2418"));
    cairo_rectangle(cr, -0.05, -0.72, 0.1, 0.72);
    paintShape(cr, darken(stone, 0.12), {0.1, 0.2, 1.5});
    // Twelve treads from y = -0.04 up to -0.7 go into one path and are stroked together after the
    // loop.
    for (int i = 0; i < 12; ++i) {
        cairo_move_to(cr, -0.05, -0.04 - i * 0.06);
        cairo_line_to(cr, 0.05, -0.04 - i * 0.06);
    }
    strokeLine(cr, darken(stone, 0.35), 1.5);
    // Vines.
    for (double x : {-0.4, 0.32}) {
        // Each vine hangs from the lip of the lowest tier at y = -0.18 down to the ground, so a
        // change of tier height has to be carried over here.
        cairo_move_to(cr, x, -0.18);
        cairo_curve_to(cr, x + 0.05, -0.1, x - 0.04, -0.05, x + 0.02, 0);
        strokeLine(cr, hex("#3f8f3a"), 3);
    }
}

// Paints hull, masts, sails, flag and a line of foam. The translation stays on the context
// afterwards, so the caller has to save and restore the matrix around the call.
void paintShip(cairo_t* cr, const Look& look) {
    // The ship stands on the shore line, so it floats a little further back, on the water.
    cairo_translate(cr, 0, -0.12);
    // Hull on the water.
    cairo_move_to(cr, -0.5, -0.3);
    cairo_line_to(cr, 0.55, -0.3);
    cairo_line_to(cr, 0.4, -0.05);
    cairo_line_to(cr, -0.38, -0.05);
    cairo_close_path(cr);
    dropShadow(cr, 4, 3, 0.2);
    paintShape(cr, look.main, {0.25, 0.3, 2.2});
    // At this height the hull's sloping right edge is at about x = 0.48, so portholes up to x =
    // 0.4 stay on the planks.
    for (double x = -0.3; x < 0.4; x += 0.14) {
        circlePath(cr, x, -0.18, 0.025);
        fillFlat(cr, hex("#2d2418"));
    }
    // Each mast rises from the deck line at y = -0.3, and its sail is painted after it, hiding the
    // mast between y = -0.95 and -0.4.
    for (double m : {-0.15, 0.2}) {
        cairo_move_to(cr, m, -0.3);
        cairo_line_to(cr, m, -1.0);
        strokeLine(cr, hex("#5b3b28"), 4);
        cairo_move_to(cr, m - 0.02, -0.95);
        cairo_curve_to(cr, m + 0.12, -0.85, m + 0.12, -0.5, m - 0.02, -0.4);
        cairo_curve_to(cr, m - 0.14, -0.5, m - 0.14, -0.85, m - 0.02, -0.95);
        cairo_close_path(cr);
        paintShape(cr, hex("#f6f0de"), {0.1, 0.15, 1.8, true});
    }
    // The flag is pinned to the top of the mast at x = 0.2; moving that mast means moving these
    // points as well.
    polygonPath(cr, {{0.2, -1.0}, {0.34, -0.96}, {0.2, -0.92}});
    paintShape(cr, look.accent);
    cairo_move_to(cr, -0.6, 0);
    // Relative curves start where the last one ended: six waves of 0.2 each run from x = -0.6 to
    // 0.6, the full width that the ship's aspect of 1.2 allows.
    for (int i = 0; i < 6; ++i) cairo_rel_curve_to(cr, 0.05, -0.04, 0.15, -0.04, 0.2, 0);
    strokeLine(cr, {1, 1, 1}, 3, 0.8);
}

// Draws a leaning trunk and six fronds that spring from its top near (0.08, -0.8). look.part is
// the pair of coconuts.
void paintPalm(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 0.02, -0.3, 0.12, -0.6, 0.08, -0.78);
    // The trunk is stroked twice along the same curve, 14 wide in the outline colour and then 10
    // wide in brown, which leaves a rim of 2 on each side. Stroking uses up the path, so it is
    // laid again in between.
    strokeLine(cr, outlineOf(hex("#a0703d")), 14);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 0.02, -0.3, 0.12, -0.6, 0.08, -0.78);
    strokeLine(cr, hex("#a0703d"), 10);
    for (int i = 0; i < 6; ++i) {
        // The fronds fan out evenly around straight up, from -1.375 to +1.375 radians, about 79
        // degrees each way. With six of them the middle falls between two fronds, so none points
        // straight up.
        double a = -kPi / 2 + (i - 2.5) * 0.55;
        // The frond's tip lies on a flattened ellipse lowered by 0.12, which makes the leaves
        // droop. For i = 0 the cosine is about -0.98 and the sine -0.19, giving a tip near (-0.36,
        // -0.72).
        double ex = 0.08 + 0.45 * std::cos(a), ey = -0.78 + 0.3 * std::sin(a) + 0.12;
        cairo_move_to(cr, 0.08, -0.8);
        cairo_curve_to(cr, 0.08 + 0.25 * std::cos(a), -0.95 + 0.1 * std::sin(a), ex, ey - 0.15, ex, ey);
        cairo_curve_to(cr, ex - 0.1 * std::cos(a), ey - 0.05, 0.08 + 0.2 * std::cos(a), -0.85, 0.08, -0.76);
        cairo_close_path(cr);
        paintShape(cr, look.main, {0.25, 0.2, 1.6});
    }
    if (look.part)
        for (double x : {0.03, 0.13}) {
            // The coconuts sit 0.05 to either side of the trunk's top at x = 0.08 and come after
            // the fronds, so they lie in front.
            circlePath(cr, x, -0.74, 0.045);
            paintShape(cr, hex("#6d4a2a"), {0.3, 0.2, 1.4});
        }
}

// The lid is a separate shape whose lower corners coincide with the upper corners of the body.
// Bands and lock follow so that they run across the joint.
void paintChest(cairo_t* cr, const Look& look) {
    roundedRect(cr, -0.48, -0.5, 0.96, 0.5, 0.04);
    dropShadow(cr, 3, 3, 0.2);
    paintShape(cr, look.main, {0.25, 0.25, 2.2});
    cairo_move_to(cr, -0.48, -0.5);
    cairo_curve_to(cr, -0.48, -0.85, 0.48, -0.85, 0.48, -0.5);
    cairo_close_path(cr);
    paintShape(cr, lighten(look.main, 0.08), {0.25, 0.2, 2.2});
    for (double x : {-0.32, 0.32}) {
        cairo_rectangle(cr, x - 0.05, -0.76, 0.1, 0.76);
        paintShape(cr, hex("#e0b040"), {0.35, 0.2, 1.4});
    }
    roundedRect(cr, -0.08, -0.56, 0.16, 0.16, 0.03);
    paintShape(cr, hex("#ffd24a"), {0.35, 0.2, 1.5});
    // The coins are the optional part. They reach y = -0.98, while the closed lid peaks at about
    // -0.76, so removing them also lowers the silhouette.
    if (look.part)
        for (Pt p : {Pt{-0.15, -0.84}, Pt{0.0, -0.9}, Pt{0.16, -0.82}}) {
            circlePath(cr, p.x, p.y, 0.08);
            paintShape(cr, hex("#ffcf33"), {0.4, 0.2, 1.4});
        }
}

// The parchment has a fixed colour; look.main tints only the dashed route. look.part is the red
// cross at the route's end.
void paintMap(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.5, -0.7);
    cairo_curve_to(cr, -0.2, -0.78, 0.2, -0.62, 0.5, -0.7);
    cairo_line_to(cr, 0.5, -0.05);
    cairo_curve_to(cr, 0.2, 0.02, -0.2, -0.12, -0.5, -0.05);
    cairo_close_path(cr);
    dropShadow(cr, 3, 3, 0.18);
    paintShape(cr, hex("#f1dcaa"), {0.15, 0.15, 2});
    cairo_move_to(cr, -0.35, -0.5);
    cairo_curve_to(cr, -0.1, -0.2, 0.05, -0.55, 0.25, -0.3);
    const double dash[] = {0.04, 0.03};
    cairo_set_dash(cr, dash, 2, 0);
    strokeLine(cr, look.main, 2.5);
    // The dash pattern is state of the cairo context and would outlast this stroke. Left set, it
    // would break up the cross below and the lines of whatever is drawn next.
    cairo_set_dash(cr, nullptr, 0, 0);
    ellipsePath(cr, -0.2, -0.25, 0.12, 0.08);
    fillFlat(cr, hex("#7fb36a"), 0.8);
    if (look.part) {
        // The cross is centred on (0.26, -0.3), right beside the route's end at (0.25, -0.3). Its
        // two strokes are separate subpaths painted by one call.
        cairo_move_to(cr, 0.2, -0.36);
        cairo_line_to(cr, 0.32, -0.24);
        cairo_move_to(cr, 0.32, -0.36);
        cairo_line_to(cr, 0.2, -0.24);
        strokeLine(cr, hex("#d83a3a"), 4);
    }
}

// look.part is the needle; the case, dial, marks and centre pin remain without it.
void paintCompass(cairo_t* cr, const Look& look) {
    circlePath(cr, 0, -0.5, 0.46);
    dropShadow(cr, 2, 3, 0.2);
    paintShape(cr, look.main, {0.4, 0.25, 2.2});
    circlePath(cr, 0, -0.5, 0.36);
    paintShape(cr, hex("#fbf4e0"), {0.05, 0.1, 1.6});
    for (int i = 0; i < 4; ++i) {
        // Quarter turns give four marks, each running from radius 0.3 to 0.36, the edge of the
        // dial.
        double a = i * kPi / 2;
        cairo_move_to(cr, 0.3 * std::cos(a), -0.5 + 0.3 * std::sin(a));
        cairo_line_to(cr, 0.36 * std::cos(a), -0.5 + 0.36 * std::sin(a));
    }
    strokeLine(cr, hex("#5a4a3a"), 2);
    if (look.part) {
        // The two halves of the needle share the short base through the centre, and their tips
        // mirror each other through (0, -0.5). The tips are about 0.3 from the centre, so the
        // needle stays inside the dial.
        polygonPath(cr, {{0.12, -0.78}, {0.05, -0.47}, {-0.05, -0.53}});
        fillFlat(cr, hex("#d83a3a"));
        polygonPath(cr, {{-0.12, -0.22}, {0.05, -0.47}, {-0.05, -0.53}});
        fillFlat(cr, hex("#3a4a6a"));
    }
    // The pin is painted after the needle to cover the joint of its two colours.
    circlePath(cr, 0, -0.5, 0.035);
    fillFlat(cr, hex("#3a2a22"));
}

// The opening runs from x = -0.14 to 0.08, off centre, so a mirrored tent can be told apart even
// without the flag that look.part adds.
void paintTent(cairo_t* cr, const Look& look) {
    polygonPath(cr, {{-0.55, 0}, {0, -0.75}, {0.55, 0}});
    dropShadow(cr, 4, 3, 0.2);
    paintShape(cr, look.main, {0.3, 0.25, 2.2, true});
    polygonPath(cr, {{-0.14, 0}, {0, -0.5}, {0.08, 0}});
    fillFlat(cr, hex("#3a2a22"));
    cairo_move_to(cr, 0, -0.75);
    cairo_line_to(cr, 0, -0.95);
    strokeLine(cr, hex("#5b3b28"), 3);
    if (look.part) {
        polygonPath(cr, {{0, -0.95}, {0.2, -0.9}, {0, -0.84}});
        paintShape(cr, look.accent, {0.3, 0.2, 1.4});
    }
}

// Layers run from perch through tail, body, wing and head to beak and eye. The tail is painted
// over the perch and ends at y = 0.12, below the usual base line.
void paintParrot(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.3, 0);
    cairo_line_to(cr, 0.35, 0);
    strokeLine(cr, hex("#7a4e33"), 6);
    // Tail.
    polygonPath(cr, {{-0.02, -0.3}, {-0.22, 0.1}, {-0.08, 0.12}, {0.08, -0.28}});
    paintShape(cr, look.accent);
    ellipsePath(cr, 0.02, -0.45, 0.17, 0.28);
    paintShape(cr, look.main, {0.3, 0.25});
    cairo_move_to(cr, -0.12, -0.55);
    cairo_curve_to(cr, -0.2, -0.35, -0.1, -0.2, 0.02, -0.2);
    cairo_curve_to(cr, -0.05, -0.35, -0.05, -0.5, -0.12, -0.55);
    cairo_close_path(cr);
    paintShape(cr, darken(look.main, 0.15), {0.2, 0.2, 1.5});
    circlePath(cr, 0.06, -0.75, 0.13);
    paintShape(cr, look.main);
    cairo_move_to(cr, 0.16, -0.8);
    cairo_curve_to(cr, 0.3, -0.78, 0.28, -0.65, 0.2, -0.62);
    cairo_line_to(cr, 0.16, -0.7);
    cairo_close_path(cr);
    paintShape(cr, hex("#ffd24a"), {0.3, 0.2, 1.5});
    circlePath(cr, 0.08, -0.78, 0.03);
    fillFlat(cr, hex("#1a1a1a"));
    if (look.part) {
        // The crest's lower points at about y = -0.86 lie within the head, whose top is at -0.88,
        // so no gap shows beneath the feathers.
        polygonPath(cr, {{0.0, -0.86}, {-0.06, -1.0}, {0.05, -0.88}, {0.06, -1.0}, {0.1, -0.86}});
        paintShape(cr, look.accent, {0.3, 0.2, 1.4});
    }
}

void paintBoulder(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.5, 0);
    cairo_curve_to(cr, -0.55, -0.4, -0.3, -0.7, 0.0, -0.68);
    cairo_curve_to(cr, 0.35, -0.66, 0.55, -0.35, 0.5, 0);
    cairo_close_path(cr);
    paintShape(cr, look.main, {0.25, 0.3});
    glint(cr, -0.15, -0.5, 0.15, 0.08, 0.3);
    if (look.part) {
        // Clears whatever path glint may have left, so the moss fill covers only its own ellipse.
        cairo_new_path(cr);
        ellipsePath(cr, 0.12, -0.62, 0.2, 0.07);
        fillFlat(cr, hex("#6fbf5a"));
    }
}

// look.main colours the flame alone; the logs are always the same brown. Without look.part only
// the crossed logs remain.
void paintCampfire(cairo_t* cr, const Look& look) {
    for (double s : {-1.0, 1.0}) {
        // The save and restore keep the two turns of about 20 degrees apart. Without them the
        // second log would undo the first one's turn instead of crossing it.
        cairo_save(cr);
        cairo_rotate(cr, s * 0.35);
        roundedRect(cr, -0.45, -0.1, 0.9, 0.12, 0.06);
        paintShape(cr, hex("#8a5a3b"), {0.2, 0.2, 1.8});
        cairo_restore(cr);
    }
    if (look.part) {
        // The glow goes under the flame, then the outer flame, then the pale core, each covering
        // the middle of the one before.
        glow(cr, 0, -0.4, 0.6, hex("#ffb347"), 0.35);
        cairo_move_to(cr, 0, -0.9);
        cairo_curve_to(cr, 0.35, -0.5, 0.3, -0.1, 0, -0.1);
        cairo_curve_to(cr, -0.3, -0.1, -0.35, -0.45, -0.12, -0.65);
        cairo_curve_to(cr, -0.1, -0.45, 0.0, -0.5, 0, -0.9);
        paintShape(cr, look.main, {0.4, 0.1, 1.6});
        cairo_move_to(cr, 0, -0.5);
        cairo_curve_to(cr, 0.15, -0.3, 0.12, -0.15, 0, -0.15);
        cairo_curve_to(cr, -0.12, -0.15, -0.15, -0.3, 0, -0.5);
        fillFlat(cr, hex("#fff2a8"));
    }
}

// The wings are one open line, stroked at 7 for the outline and again at 4 for the colour.
// look.part is the small body where they meet, so without it only the wing line is left.
void paintGull(cairo_t* cr, const Look& look) {
    cairo_move_to(cr, -0.5, -0.5);
    cairo_curve_to(cr, -0.3, -0.8, -0.1, -0.7, 0, -0.45);
    cairo_curve_to(cr, 0.1, -0.75, 0.35, -0.78, 0.5, -0.6);
    strokeLine(cr, outlineOf(look.main), 7);
    cairo_move_to(cr, -0.5, -0.5);
    cairo_curve_to(cr, -0.3, -0.8, -0.1, -0.7, 0, -0.45);
    cairo_curve_to(cr, 0.1, -0.75, 0.35, -0.78, 0.5, -0.6);
    strokeLine(cr, look.main, 4);
    if (look.part) {
        circlePath(cr, 0, -0.45, 0.07);
        paintShape(cr, look.main, {0.2, 0.2, 1.2});
    }
}

}  // namespace

// Fills the theme from the top down and returns it by value. The order matters: the settings copy
// t.moods, so the moods have to be in place first.
Theme makeAdventureQuestTheme() {
    Theme t;
    t.id = "adventureQuest";
    t.moods = {
        {hex("#58b7f0"), hex("#d6f2ff"), hex("#e8cf8a"), hex("#c9a05e"), false},
        {hex("#f7a35c"), hex("#ffe4b0"), hex("#d9c27a"), hex("#a8844a"), false},
        {hex("#6ac8d8"), hex("#e8fbf2"), hex("#8fcf6a"), hex("#4f8f3f"), false},
    };
    // These colours serve entries that list no mains of their own, here the map and the tent. The
    // accents reach the ship's and the tent's flags and the parrot's tail and crest.
    t.mains = {hex("#d9534f"), hex("#3f7fd9"), hex("#8e5ac8"), hex("#f0a030"), hex("#2fae8a"), hex("#c86a3a")};
    t.accents = {hex("#ffd24a"), hex("#ffffff"), hex("#e84a5f"), hex("#3ac0ff")};
    t.backdropVariants = 2;
    // Designated initialisers have to follow the order in which PropKind declares its fields;
    // fields left out keep their defaults. The ship turns its contact shadow off because it floats
    // on the water.
    t.landmarks = {
        tableProp({hex("#8a5a3a"), hex("#6d4a35")}),
        counterProp({hex("#7a4a2a"), hex("#8a5a3a")}),
        {.name = "temple", .paint = paintTemple, .aspect = 1.0, .minHeight = 300, .maxHeight = 380, .place = Place::Ground, .mirrorShows = false, .hasPart = false, .mains = {hex("#b8ad8a"), hex("#a8b09a"), hex("#c9b38a")}},
        {.name = "ship", .paint = paintShip, .aspect = 1.2, .minHeight = 280, .maxHeight = 360, .place = Place::Ground, .mirrorShows = true, .hasPart = false, .mains = {hex("#8a5a3b"), hex("#6d4a35"), hex("#a0603a")}, .variants = 1, .shadow = false},
    };
    // hasPart has to agree with the painter: set it only where look.part changes the drawing. The
    // names are the keys that the settings use, so renaming an entry means changing the lists
    // below too.
    t.props = {
        personProp("explorer", paintExplorer, {hex("#c8a060"), hex("#8a9a5a"), hex("#b8804a"), hex("#6a8a8a")}),
        personProp("pirate", paintPirate, {hex("#3a4a8a"), hex("#8a2a2a"), hex("#2a2a3a"), hex("#5a3a6a")}),
        {.name = "lantern", .paint = paintLantern, .aspect = 0.45, .minHeight = 55, .maxHeight = 80, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#4a4a52"), hex("#8a6a3a")}, .handheld = true},
        {.name = "palm", .paint = paintPalm, .aspect = 0.9, .minHeight = 150, .maxHeight = 220, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#3fae4a"), hex("#5cc05a"), hex("#2e8f5a")}},
        {.name = "chest", .paint = paintChest, .aspect = 1.0, .minHeight = 60, .maxHeight = 90, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#9a5a30"), hex("#7a4a2a"), hex("#b06a3a")}, .handheld = true},
        {.name = "map", .paint = paintMap, .aspect = 1.0, .minHeight = 35, .maxHeight = 50, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .handheld = true},
        {.name = "compass", .paint = paintCompass, .aspect = 0.95, .minHeight = 35, .maxHeight = 50, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#d9a030"), hex("#b08a50"), hex("#c0c0c8")}, .handheld = true},
        {.name = "tent", .paint = paintTent, .aspect = 1.1, .minHeight = 90, .maxHeight = 130, .place = Place::Ground, .mirrorShows = true, .hasPart = true},
        {.name = "parrot", .paint = paintParrot, .aspect = 0.7, .minHeight = 55, .maxHeight = 80, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#e84a3a"), hex("#3aa0e8"), hex("#4cc05a"), hex("#f0c030")}, .handheld = true},
        {.name = "boulder", .paint = paintBoulder, .aspect = 1.0, .minHeight = 50, .maxHeight = 90, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#9a9aa8"), hex("#a89a88"), hex("#8a9098")}},
        {.name = "campfire", .paint = paintCampfire, .aspect = 1.0, .minHeight = 60, .maxHeight = 85, .place = Place::Ground, .mirrorShows = false, .hasPart = true, .mains = {hex("#ff8a3a"), hex("#ff6a2a")}},
        {.name = "gull", .paint = paintGull, .aspect = 1.2, .minHeight = 30, .maxHeight = 50, .place = Place::Sky, .mirrorShows = true, .hasPart = true, .mains = {hex("#ffffff"), hex("#f0f0f0")}},
        {.name = "cloud", .paint = paintCloud, .aspect = 1.9, .minHeight = 50, .maxHeight = 75, .place = Place::Sky, .mirrorShows = true, .hasPart = true, .mains = {hex("#ffffff")}},
        {.name = "fern", .paint = paintBush, .aspect = 1.1, .minHeight = 50, .maxHeight = 80, .place = Place::Ground, .mirrorShows = true, .hasPart = true, .mains = {hex("#3f9f4a"), hex("#5cb85a"), hex("#2e8f6a")}},
    };
    // The names have to match entries above, since propsNamed treats an unknown one as an error.
    // The lambdas capture nothing, so they do not depend on the local t after this function
    // returns.
    t.settings = {
        {.name = "mountain trail", .backdrop = backdrop, .moods = t.moods, .landmarks = {"temple", "ship"}, .minLandmarks = 1, .maxLandmarks = 2, .horizonMin = 0.48, .horizonMax = 0.6},
        {.name = "jungle temple",
         .backdrop = [](cairo_t* cr, const Backdrop& b) { paintForest(cr, b, {.foliage = hex("#2f7a3a")}); },
         .moods = {{hex("#7ac8e8"), hex("#e0f8d8"), hex("#6ab04a"), hex("#2f6a30"), false},
                   {hex("#e89a6a"), hex("#f8e0a8"), hex("#7aa04a"), hex("#3a6a30"), false}},
         .landmarks = {"temple"},
         .props = {"palm", "chest", "map", "compass", "parrot", "boulder", "fern", "explorer", "campfire", "lantern"},
         .minLandmarks = 1, .maxLandmarks = 1, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.2, .fog = 0.2, .fogColour = hex("#e8f8e0"), .rays = 0.12}); }},
        {.name = "pirate beach",
         .backdrop = [](cairo_t* cr, const Backdrop& b) { paintLand(cr, b, {.far = Far::Sea, .ground = Ground::Sand, .clouds = 5, .moon = true}); },
         .moods = {{hex("#4ab0f0"), hex("#d0f0ff"), hex("#f0dca0"), hex("#d8b878"), false},
                   {hex("#1f2a5a"), hex("#4a5a9a"), hex("#b8a880"), hex("#7a6a50"), true}},
         .landmarks = {"ship"},
         .props = {"palm", "chest", "parrot", "boulder", "gull", "cloud", "pirate", "map", "compass", "campfire"},
         .minLandmarks = 1, .maxLandmarks = 1, .horizonMin = 0.48, .horizonMax = 0.54,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.25}); }},
        {.name = "desert ruins",
         .backdrop = [](cairo_t* cr, const Backdrop& b) { paintLand(cr, b, {.far = Far::Dunes, .ground = Ground::Sand, .clouds = 2}); },
         .moods = {{hex("#6ab8f0"), hex("#fff0d0"), hex("#f0c880"), hex("#c89050"), false},
                   {hex("#e8704a"), hex("#ffd0a0"), hex("#e0a870"), hex("#a87040"), false}},
         .landmarks = {"temple"},
         .props = {"chest", "map", "compass", "tent", "boulder", "campfire", "explorer", "gull", "lantern"},
         .minLandmarks = 1, .maxLandmarks = 1, .horizonMin = 0.5, .horizonMax = 0.58,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.3, .glow = 0.15, .glowColour = hex("#fff0c0")}); }},
        {.name = "explorer's camp",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // One set of options serves both the night and the day mood of the camp; what differs
             // between visits has to come in through the Backdrop.
             paintLand(cr, b, {.far = Far::Mountains, .ground = Ground::Dirt, .path = true, .pathColour = hex("#c8a878"), .moon = true});
         },
         .moods = {{hex("#2a2a5a"), hex("#6a5a9a"), hex("#8a7a50"), hex("#4a4030"), true},
                   {hex("#6ec3f4"), hex("#e0f4ff"), hex("#a8a060"), hex("#6a6038"), false}},
         .landmarks = {"table"},
         .props = {"tent", "campfire", "chest", "map", "compass", "explorer", "boulder", "fern", "parrot", "lantern"},
         .minLandmarks = 1, .maxLandmarks = 1, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.2, .glow = 0.25, .glowColour = hex("#ffa040")}); },
         .centrepiece = "table"},
        {.name = "ship's hold",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // Indoors there is no sky, so the moods for this hold give wood browns even in their
             // two sky colours.
             paintRoom(cr, b, {.wall = Wall::Planks, .floor = Floor::Planks, .windows = 2, .arched = true, .beams = true, .lamps = 2});
         },
         .moods = {{hex("#7a5a3a"), hex("#9a7450"), hex("#8a6a48"), hex("#5a4028"), false},
                   {hex("#4a3a2a"), hex("#6a5038"), hex("#6a5038"), hex("#3a2818"), true}},
         .landmarks = {"counter", "table"},
         .props = {"chest", "map", "compass", "parrot", "pirate", "explorer", "lantern"},
         .minLandmarks = 2, .maxLandmarks = 2, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.08, .rays = 0.06, .glow = 0.2, .vignette = 0.35}); },
         .centrepiece = "table"},
        {.name = "treasure cave",
         .backdrop = [](cairo_t* cr, const Backdrop& b) {
             // The cave lists no landmarks and sets both landmark limits to 0. The limits and the
             // list belong together: a minimum of 1 would have nothing to choose from.
             paintRoom(cr, b, {.wall = Wall::Rock, .floor = Floor::Rock, .windows = 0, .stalactites = true, .crystals = 8, .crystal = hex("#ffd24a")});
         },
         .moods = {{hex("#4a4038"), hex("#6a5a48"), hex("#7a6a50"), hex("#3a3028"), true},
                   {hex("#384448"), hex("#4a6068"), hex("#5a6a60"), hex("#283438"), true}},
         .landmarks = {},
         .props = {"chest", "map", "compass", "boulder", "explorer", "pirate", "lantern", "campfire"},
         .minLandmarks = 0, .maxLandmarks = 0, .horizonMin = 0.5, .horizonMax = 0.56,
         .air = [](cairo_t* cr, const Backdrop& b) { paintAir(cr, b, {.haze = 0.1, .glow = 0.35, .glowColour = hex("#ffc040"), .vignette = 0.45}); }},
    };
    return t;
}

}  // namespace levelgen
