/*
 * Paints the settings behind the props: open land, rooms, streets and forests, plus the air laid
 * over a picture. The scene painters work from back to front, sky or wall first, then distant
 * shapes, then ground and nearer things, so later layers hide the rough edges of earlier ones.
 * They share the backdrop's horizon, size and mood colours, and each starts one random stream from
 * the backdrop's seed and hands it down through its helpers. The order and number of draws
 * therefore decide the layout: one more draw early on moves whatever is placed after it. Window
 * stars, light rays and fog use streams of their own and leave that sequence alone.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>

#include "backdrop.h"
#include "rng.h"
#include "shapes.h"
#include "surface.h"

namespace levelgen {
namespace {

// Fills the current path and uses it up. y0 and y1 place the blend, not the shape, so they
// normally match the path's top and foot; beyond them Cairo carries on the end colours.
void linearFill(cairo_t* cr, double y0, double y1, Rgb top, Rgb low, double alphaTop = 1, double alphaLow = 1) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, alphaTop);
    cairo_pattern_add_color_stop_rgba(g, 1, low.r, low.g, low.b, alphaLow);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Depth of a ground row: 0 at the horizon, 1 at the picture's foot.
double depthAt(const Backdrop& b, double y) { return std::clamp((y - b.horizon) / (b.height - b.horizon), 0.0, 1.0); }

// Rows of texture over the ground that grow towards the front: tufts, pebbles, flagstones.
void groundTexture(cairo_t* cr, const Backdrop& b, Rng& rng, Ground g) {
    const Rgb top = b.mood.groundTop, low = b.mood.groundLow;
    switch (g) {
    case Ground::Grass:
        groundSpeckles(cr, b, rng, darken(top, 0.3), 260);
        for (int i = 0; i < 40; ++i) {
            // Patches start 30 below the horizon and are small there, so none of them spills into
            // the sky. Their size grows with d, from 20 by 3 at the horizon to 80 by 11 at the
            // foot.
            double y = rng.range(b.horizon + 30, b.height), d = depthAt(b, y);
            ellipsePath(cr, rng.range(0, b.width), y, 60 * d + 20, 8 * d + 3);
            fillFlat(cr, rng.chance(0.5) ? lighten(top, 0.12) : darken(low, 0.08), 0.35);
        }
        break;
    case Ground::Sand:
    case Ground::Dirt:
    case Ground::Snow:
        for (int i = 0; i < 70; ++i) {
            double y = rng.range(b.horizon + 20, b.height), d = depthAt(b, y);
            // Ripples may start 40 outside the picture, so they run off its sides instead of
            // thinning out near them. At the foot w is 120 and the control points sit 8 up, which
            // makes an arc 240 wide that rises 6.
            double x = rng.range(-40, b.width + 40), w = 90 * d + 30;
            cairo_move_to(cr, x - w, y);
            cairo_curve_to(cr, x - w / 3, y - 6 * d - 2, x + w / 3, y - 6 * d - 2, x + w, y);
            strokeLine(cr, g == Ground::Snow ? mix(low, hex("#8aa0d0"), 0.35) : darken(top, 0.18), 2 + 2 * d, 0.6);
        }
        for (int i = 0; i < 90; ++i) {
            double y = rng.range(b.horizon + 20, b.height), d = depthAt(b, y);
            circlePath(cr, rng.range(0, b.width), y, 1.5 + 3 * d);
            fillFlat(cr, g == Ground::Snow ? mix(low, hex("#9ab0e0"), 0.3) : darken(low, 0.25), 0.55);
        }
        break;
    case Ground::Cobbles:
        // Each row advances by its own height, which is at least 8, so the loop ends. Stones grow
        // from about 8 by 16 near the horizon towards 34 by 66 at the foot.
        for (double y = b.horizon + 4; y < b.height; ) {
            double d = depthAt(b, y), h = 8 + 26 * d, w = 16 + 50 * d;
            // The random start left of the edge covers the picture's side and keeps the joints of
            // neighbouring rows from lining up.
            for (double x = rng.range(-w, 0); x < b.width; x += w) {
                // The stone is 4 narrower and 2 lower than its cell, so the ground painted earlier
                // shows through as joints.
                roundedRect(cr, x + 2, y + 1, w - 4, h - 2, std::min(w, h) * 0.35);
                Rgb c = mix(top, low, d);
                fillFlat(cr, rng.chance(0.5) ? lighten(c, 0.06) : darken(c, 0.08));
            }
            y += h;
        }
        break;
    case Ground::Boards:
        plankFloor(cr, b, top, low, 9);
        break;
    }
}

void farSilhouettes(cairo_t* cr, const Backdrop& b, Rng& rng, Far far) {
    // Far layers are tinted from this blend of sky and ground; mixing in more skyTop makes a layer
    // look more distant, more ground colour brings it closer.
    const Rgb back = mix(b.mood.skyLow, b.mood.groundTop, 0.35);
    switch (far) {
    case Far::None:
        break;
    case Far::Mountains:
        for (double x = -80; x < b.width + 80;) {
            double w = rng.range(160, 300), h = rng.range(110, 230);
            polygonPath(cr, {{x, b.horizon}, {x + w / 2, b.horizon - h}, {x + w, b.horizon}});
            fillFlat(cr, mix(back, b.mood.skyTop, 0.3));
            // The snow cap's lower corners sit 0.74 to 0.76 of the way up and the middle one at
            // 0.8, which gives it a ragged edge.
            polygonPath(cr, {{x + w / 2, b.horizon - h}, {x + w * 0.37, b.horizon - h * 0.76},
                             {x + w * 0.5, b.horizon - h * 0.8}, {x + w * 0.63, b.horizon - h * 0.74}});
            fillFlat(cr, {1, 1, 1}, b.mood.night ? 0.35 : 0.75);
            // The step is shorter than the peak is wide, so peaks overlap: one 200 wide is
            // followed by the next after 90 to 150.
            x += w * rng.range(0.45, 0.75);
        }
        hillBand(cr, b, rng, b.horizon - 16, 22, mix(back, b.mood.groundTop, 0.35), 3);
        break;
    case Far::Hills:
        hillBand(cr, b, rng, b.horizon - 40, 34, mix(back, b.mood.skyTop, 0.15), 2);
        hillBand(cr, b, rng, b.horizon - 14, 24, mix(back, b.mood.groundTop, 0.4), 3);
        break;
    case Far::TreeLine:
        // The back row is taller and paler, the front row shorter and closer to the ground colour,
        // so the second pass leaves the tips of the first in view.
        for (int row = 0; row < 2; ++row) {
            Rgb c = mix(back, darken(b.mood.groundLow, 0.2), 0.3 + 0.35 * row);
            cairo_move_to(cr, 0, b.horizon + 4);
            // A whole row is one outline. A tree takes 16 across and the step is at least 18, so
            // the line never doubles back; it dips to 0.4 of a tree's height between tips, which
            // joins the trees into a solid band.
            for (double x = 0; x <= b.width + 30; x += rng.range(18, 34)) {
                double h = rng.range(40, 90) * (row ? 0.8 : 1.15);
                cairo_line_to(cr, x, b.horizon - h * 0.4);
                cairo_line_to(cr, x + 8, b.horizon - h);
                cairo_line_to(cr, x + 16, b.horizon - h * 0.4);
            }
            cairo_line_to(cr, b.width, b.horizon + 4);
            cairo_close_path(cr);
            fillFlat(cr, c);
        }
        break;
    case Far::Skyline:
        for (double x = -10; x < b.width;) {
            double w = rng.range(40, 90), h = rng.range(80, 240);
            cairo_rectangle(cr, x, b.horizon - h, w, h);
            fillFlat(cr, mix(back, b.mood.skyTop, 0.35));
            // A window is 5 wide and starts more than 8 before the right wall, so it ends inside
            // the building. Each slot takes one draw whether or not it is lit.
            for (double wy = b.horizon - h + 10; wy < b.horizon - 12; wy += 16)
                for (double wx = x + 6; wx < x + w - 8; wx += 12)
                    if (rng.chance(b.mood.night ? 0.45 : 0.25)) {
                        cairo_rectangle(cr, wx, wy, 5, 7);
                        fillFlat(cr, b.mood.night ? hex("#ffe08a") : lighten(back, 0.4), 0.8);
                    }
            x += w + rng.range(2, 10);
        }
        break;
    case Far::Sea: {
        // The water reaches 4 below the horizon, under the land that paintLand draws next, so no
        // strip of sky is left between them.
        cairo_rectangle(cr, 0, b.horizon - 60, b.width, 64);
        linearFill(cr, b.horizon - 60, b.horizon + 4, mix(b.mood.skyLow, hex("#2a7ab8"), 0.6), hex("#1f5f9a"));
        for (int i = 0; i < 50; ++i) {
            double y = rng.range(b.horizon - 56, b.horizon), x = rng.range(0, b.width);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + rng.range(10, 30), y);
            strokeLine(cr, {1, 1, 1}, 1.5, 0.45);
        }
        break;
    }
    case Far::Dunes:
        hillBand(cr, b, rng, b.horizon - 30, 30, mix(back, b.mood.groundTop, 0.5), 1.5);
        hillBand(cr, b, rng, b.horizon - 8, 18, mix(back, b.mood.groundTop, 0.75), 2.5);
        break;
    }
}

// The cloud count matters by day alone and the moon flag at night alone. The two branches take
// different numbers of draws, so a night version of a scene also gets another layout further down,
// not just other colours.
void skyDetail(cairo_t* cr, const Backdrop& b, Rng& rng, int clouds, bool moon) {
    skyGradient(cr, b);
    if (b.mood.night) {
        starField(cr, b, rng, 120);
        if (moon) {
            double mx = b.width * rng.range(0.2, 0.8), my = b.horizon * 0.35;
            glow(cr, mx, my, 190, hex("#fff6c8"), 0.35);
            circlePath(cr, mx, my, 70);
            paintShape(cr, hex("#fff4cf"), {0.1, 0.15, 0});
            for (int i = 0; i < 5; ++i) {
                // Spots are offset by up to 40 each way, at most about 57 from the centre, which
                // keeps their middles on the disc of radius 70.
                circlePath(cr, mx + rng.range(-40, 40), my + rng.range(-40, 40), rng.range(6, 14));
                fillFlat(cr, hex("#e8dca8"), 0.6);
            }
        }
    } else {
        glow(cr, b.width * rng.range(0.15, 0.85), b.horizon * 0.3, b.width * 0.45, lighten(b.mood.skyLow, 0.3), 0.35);
        for (int i = 0; i < clouds; ++i)
            farCloud(cr, rng.range(0, b.width), rng.range(40, b.horizon * 0.6), rng.range(120, 260), 0.5);
    }
}

void window(cairo_t* cr, const Backdrop& b, double cx, double top, double w, double h, const Room& room) {
    auto path = [&] {
        cairo_new_path(cr);
        if (room.arched) {
            cairo_move_to(cr, cx - w / 2, top + h);
            // The arch is a half circle of radius w / 2 that counts towards h: with w 120 and top
            // 100 the straight sides end at 160 and the crown touches 100. h must be at least w /
            // 2 for the sides to run downwards.
            cairo_line_to(cr, cx - w / 2, top + w / 2);
            cairo_arc(cr, cx, top + w / 2, w / 2, kPi, 2 * kPi);
            cairo_line_to(cr, cx + w / 2, top + h);
            cairo_close_path(cr);
        } else {
            cairo_rectangle(cr, cx - w / 2, top, w, h);
        }
    };
    Rgb frame = darken(b.mood.skyLow, 0.45);
    path();
    cairo_set_line_width(cr, 14);
    setColour(cr, frame);
    // The stroke lies 7 inside and 7 outside the outline. The path is kept for the sky fill, which
    // then covers the inner half; filling first would leave the frame twice as thick and the glass
    // smaller.
    cairo_stroke_preserve(cr);
    Rgb skyTop = b.mood.night ? hex("#1c2450") : hex("#8fd0ff"), skyLow = b.mood.night ? hex("#3a3f7a") : hex("#e4f6ff");
    linearFill(cr, top, top + h, skyTop, skyLow);
    if (b.mood.night) {
        // A stream of its own, keyed by the window's position, gives each window different stars
        // without using up the room's draws.
        Rng rng(b.seed ^ static_cast<std::uint64_t>(cx * 7));
        for (int i = 0; i < 8; ++i) {
            // Stars start at w / 2 down, where the arch has reached full width, and stay within
            // 0.4 of w from the centre, so they keep inside the glass in either window shape.
            circlePath(cr, cx + rng.range(-w / 2.5, w / 2.5), top + rng.range(w / 2, h * 0.8), 1.6);
            fillFlat(cr, {1, 1, 0.9});
        }
    } else {
        farCloud(cr, cx - w * 0.1, top + h * 0.45, w * 0.7, 0.8);
    }
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx, top + h);
    cairo_move_to(cr, cx - w / 2, top + h * 0.55);
    cairo_line_to(cr, cx + w / 2, top + h * 0.55);
    strokeLine(cr, frame, 5);
    // The sill reaches 14 past the glass on both sides, which is 7 past the outer edge of the
    // frame.
    cairo_rectangle(cr, cx - w / 2 - 14, top + h, w + 28, 12);
    paintShape(cr, lighten(frame, 0.15), {0.3, 0.2, 1.5});
    if (room.curtains)
        for (int side : {-1, 1}) {
            // side mirrors the x offsets, so one outline serves both curtains. The inner edge
            // bulges towards the glass while the outer edge hangs straight, 24 further out; being
            // painted last, the curtains cover the frame and the ends of the sill.
            double x = cx + side * (w / 2 + 4);
            cairo_move_to(cr, x, top - 16);
            cairo_curve_to(cr, x - side * 30, top + h * 0.4, x + side * 10, top + h * 0.7, x - side * 4, top + h + 10);
            cairo_line_to(cr, x + side * 24, top + h + 10);
            cairo_line_to(cr, x + side * 24, top - 16);
            cairo_close_path(cr);
            paintShape(cr, room.curtain, {0.25, 0.3, 2, true});
        }
}

void wallPattern(cairo_t* cr, const Backdrop& b, Rng& rng, Wall wall) {
    // Indoors the mood's skyLow is the wall colour and the horizon is the line where wall meets
    // floor.
    const Rgb base = b.mood.skyLow, line = darken(base, 0.28);
    const double foot = b.horizon;
    switch (wall) {
    case Wall::Stripes:
        for (double x = 0; x < b.width; x += 48) {
            cairo_rectangle(cr, x, 0, 22, foot);
            fillFlat(cr, darken(base, 0.08), 0.6);
        }
        break;
    case Wall::Bricks:
    case Wall::Stone:
    case Wall::Tiles: {
        const double h = wall == Wall::Bricks ? 22 : wall == Wall::Stone ? 44 : 34;
        const double w = wall == Wall::Bricks ? 54 : wall == Wall::Stone ? 80 : 34;
        int row = 0;
        // Courses are laid upwards from the floor, so a full one rests on it and a cut one falls
        // at the ceiling. Odd courses start half a unit to the left, -27 for bricks, which
        // staggers the joints.
        for (double y = foot - h; y > -h; y -= h, ++row)
            for (double x = (row % 2) * -w / 2; x < b.width; x += w) {
                // Stones vary from 64 to 80 wide while the step stays 80, so the gaps differ from
                // 4 to 20 but stones never overlap.
                double ww = wall == Wall::Stone ? w * rng.range(0.8, 1.0) : w;
                roundedRect(cr, x + 2, y + 2, ww - 4, h - 4, wall == Wall::Tiles ? 2 : 5);
                Rgb c = rng.chance(0.5) ? lighten(base, 0.05) : darken(base, 0.06);
                paintShape(cr, c, {0.12, 0.1, 0.8});
            }
        break;
    }
    case Wall::Panels:
        for (double x = 0; x < b.width; x += 36) {
            cairo_rectangle(cr, x, 0, 14, foot - 170);
            fillFlat(cr, lighten(base, 0.08), 0.5);
        }
        cairo_rectangle(cr, 0, foot - 170, b.width, 170);
        fillFlat(cr, darken(base, 0.25));
        // Each panel is 90 by 130 in the 170 high lower wall, which leaves 20 above, below and
        // between panels.
        for (double x = 16; x < b.width; x += 110) {
            roundedRect(cr, x, foot - 150, 90, 130, 6);
            paintShape(cr, darken(base, 0.18), {0.1, 0.2, 1.4});
        }
        // The rail is 6 thick and centred 2 above the seam between upper and lower wall, so it
        // hides that seam.
        cairo_move_to(cr, 0, foot - 172);
        cairo_line_to(cr, b.width, foot - 172);
        strokeLine(cr, lighten(base, 0.2), 6);
        break;
    case Wall::Damask:
        for (double x = 0; x < b.width; x += 40) {
            cairo_rectangle(cr, x, 0, 3, foot);
            fillFlat(cr, darken(base, 0.12), 0.5);
        }
        // Every other row shifts by half a step: y 20 gives row 0 and starts at x 20, y 60 gives
        // row 1 and starts at x 40.
        for (double y = 20; y < foot - 10; y += 40)
            for (double x = (static_cast<int>(y / 40) % 2) * 20 + 20; x < b.width; x += 40) {
                starPath(cr, x, y, 14, 6, 4);
                fillFlat(cr, lighten(base, 0.18), 0.55);
                circlePath(cr, x, y, 4);
                fillFlat(cr, darken(base, 0.2), 0.6);
            }
        break;
    case Wall::Planks:
        for (double x = 0; x < b.width; x += rng.range(40, 60)) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x, foot);
            strokeLine(cr, line, 2.5, 0.7);
            for (int k = 0; k < 2; ++k) {
                // Knots sit 10 to 30 from the left joint, so they fit even the narrowest plank of
                // 40.
                ellipsePath(cr, x + rng.range(10, 30), rng.range(20, foot - 20), 4, 8);
                fillFlat(cr, line, 0.4);
            }
        }
        break;
    case Wall::Rock:
        // Overlapping boulders build up the wall, later ones on top. Their centres may lie 40
        // outside the picture to fill its edges, and those hanging below the wall are covered when
        // paintRoom paints the floor.
        for (int i = 0; i < 140; ++i) {
            double x = rng.range(-40, b.width + 40), y = rng.range(-40, foot), r = rng.range(30, 90);
            ellipsePath(cr, x, y, r, r * rng.range(0.5, 0.8));
            Rgb c = rng.chance(0.5) ? lighten(base, 0.16) : darken(base, 0.2);
            paintShape(cr, c, {0.15, 0.2, 1});
        }
        break;
    }
}

}  // namespace

// Lays a plain gradient first and the chosen pattern over it. The caller's stream is used, so the
// layout of the random patterns depends on what was drawn on the wall before.
void paintFloor(cairo_t* cr, const Backdrop& b, Rng& rng, Floor floor) {
    const Rgb top = b.mood.groundTop, low = b.mood.groundLow;
    cairo_rectangle(cr, 0, b.horizon, b.width, b.height - b.horizon);
    linearFill(cr, b.horizon, b.height, top, low);
    // Perspective lines meet at a point above the middle, rows grow towards the front.
    const double vx = b.width / 2.0, vy = b.horizon - (b.height - b.horizon) * 1.4;
    // Takes an x measured along the picture's foot and moves it towards the vanishing point for
    // height y. At the foot the factor is 1; at the horizon it is 1.4 / 2.4, about 0.58, so in a
    // picture 1000 wide the right edge moves in to about 792.
    auto xAt = [&](double xb, double y) { return vx + (xb - vx) * (y - vy) / (b.height - vy); };
    // Gives the callback the row's index, top and height. Heights run 10, 12.8, 16.4 and so on;
    // the last row may pass the picture's foot, where it is cut off.
    auto rows = [&](auto each) {
        double y = b.horizon, h = 10;
        for (int i = 0; y < b.height; ++i) {
            each(i, y, h);
            y += h;
            h *= 1.28;
        }
    };
    switch (floor) {
    case Floor::Planks:
        plankFloor(cr, b, top, low, 10);
        break;
    case Floor::Checker:
    case Floor::Tiles: {
        const int cols = floor == Floor::Checker ? 12 : 16;
        rows([&](int i, double y, double h) {
            // Columns run one picture width past both sides, because the lines draw together
            // towards the horizon and the corners there would otherwise stay empty.
            for (int c = -cols; c < 2 * cols; ++c) {
                // Comparing with 0 matters for negative columns, where the remainder is -1 and a
                // test for 1 would miss it.
                if (floor == Floor::Checker && (c + i) % 2 != 0) continue;
                double xa = b.width * c / static_cast<double>(cols), xb = b.width * (c + 1) / static_cast<double>(cols);
                // The upper corners are projected at y and the lower ones at y + h, so tile sides
                // continue in line from row to row.
                polygonPath(cr, {{xAt(xa, y), y}, {xAt(xb, y), y}, {xAt(xb, y + h), y + h}, {xAt(xa, y + h), y + h}});
                fillFlat(cr, floor == Floor::Checker ? darken(low, 0.35) : lighten(top, 0.08), floor == Floor::Checker ? 0.75 : 0.4);
            }
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, b.width, y);
            strokeLine(cr, darken(low, 0.3), 1.2, 0.5);
        });
        break;
    }
    case Floor::Carpet:
        rows([&](int i, double y, double h) {
            for (double x = -40; x < b.width + 40; x += 46) {
                // Stars shift by half a step on odd rows and the dots take the places between
                // them. A star reaches 1.3 * 0.35 = 0.455 of the row height from its middle, so it
                // stays within its row.
                double xc = xAt(x + (i % 2) * 23, y + h / 2), s = h * 0.35;
                starPath(cr, xc, y + h / 2, s * 1.3, s * 0.5, 4);
                fillFlat(cr, lighten(top, 0.22), 0.5);
                circlePath(cr, xAt(x + 23 - (i % 2) * 23, y + h / 2), y + h / 2, s * 0.25);
                fillFlat(cr, darken(low, 0.2), 0.5);
            }
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, b.width, y);
            strokeLine(cr, darken(low, 0.15), 1, 0.35);
        });
        break;
    case Floor::Stone:
    case Floor::Rock:
        rows([&](int i, double y, double h) {
            // The step varies from 64 to 96 while a stone is 74 wide at the foot, so some stones
            // overlap slightly and others leave a gap. Odd rows start 40 further on to break up
            // the joints.
            for (double x = -100 + (i % 2) * 40; x < b.width + 100; x += 80 * rng.range(0.8, 1.2)) {
                double xa = xAt(x, y), xb = xAt(x + 74, y), xc = xAt(x + 74, y + h - 3), xd = xAt(x, y + h - 3);
                polygonPath(cr, {{xa, y + 2}, {xb, y + 2}, {xc, y + h - 2}, {xd, y + h - 2}});
                Rgb c = rng.chance(0.5) ? lighten(mix(top, low, 0.5), 0.06) : darken(mix(top, low, 0.5), 0.08);
                fillFlat(cr, c, floor == Floor::Rock ? 0.5 : 0.9);
            }
        });
        break;
    case Floor::Straw:
        for (int i = 0; i < 500; ++i) {
            double y = rng.range(b.horizon, b.height), d = depthAt(b, y), x = rng.range(0, b.width);
            double a = rng.range(-0.6, 0.6), l = 10 + 24 * d;
            cairo_move_to(cr, x, y);
            // The vertical part is cut to 0.3 so the straws seem to lie flat: the longest, 34 at
            // an angle of 0.6, drops by about 6.
            cairo_line_to(cr, x + std::cos(a) * l, y + std::sin(a) * l * 0.3);
            strokeLine(cr, rng.chance(0.5) ? lighten(top, 0.25) : darken(top, 0.2), 1.5 + d, 0.7);
        }
        break;
    }
}

// The far shapes draw from the stream before the ground and the path do, so choosing another
// land.far also moves the tufts, pebbles and path.
void paintLand(cairo_t* cr, const Backdrop& b, const Land& land) {
    Rng rng(b.seed);
    skyDetail(cr, b, rng, land.clouds, land.moon);
    farSilhouettes(cr, b, rng, land.far);
    // This low band lies over the feet of the far shapes before the ground is painted.
    hillBand(cr, b, rng, b.horizon + 6, 14, b.mood.groundTop, 3);
    groundGradient(cr, b, b.horizon + 20);
    groundTexture(cr, b, rng, land.ground);
    if (land.path) {
        double mid = b.width * rng.range(0.35, 0.65);
        // The path narrows from 500 wide at the foot to 22 near the horizon. Both sides bend the
        // same way, left in front and right further back, which makes the S shape.
        cairo_move_to(cr, mid - 250, b.height);
        cairo_curve_to(cr, mid - 320, b.height * 0.85, mid + 120, b.horizon + 90, mid - 10, b.horizon + 16);
        cairo_line_to(cr, mid + 12, b.horizon + 16);
        cairo_curve_to(cr, mid + 200, b.horizon + 90, mid - 100, b.height * 0.85, mid + 250, b.height);
        cairo_close_path(cr);
        paintShape(cr, land.pathColour, {0.1, 0.15, 1.5});
        for (int i = 0; i < 40; ++i) {
            double y = rng.range(b.horizon + 40, b.height), d = depthAt(b, y);
            // The sideways spread shrinks with depth, up to 120 at the foot and 60 halfway, so the
            // pebbles follow the narrowing path.
            ellipsePath(cr, mid + rng.range(-120, 120) * d, y, 3 + 6 * d, 2 + 3 * d);
            fillFlat(cr, darken(land.pathColour, 0.25), 0.5);
        }
    }
}

// Wall, wall fittings, floor, skirting, rug and pillars must stay in this order: the floor cuts
// off what hangs below the wall, and the pillars stand in front of the rest.
void paintRoom(cairo_t* cr, const Backdrop& b, const Room& room) {
    Rng rng(b.seed);
    roomWall(cr, b, b.mood.skyTop, b.mood.skyLow);
    wallPattern(cr, b, rng, room.wall);
    if (room.stalactites) {
        for (double x = -20; x < b.width + 20; x += rng.range(30, 70)) {
            double h = rng.range(30, 140);
            // The base lies 2 above the picture, so the outline along it stays out of sight.
            polygonPath(cr, {{x, -2}, {x + 18, h}, {x + 40, -2}});
            paintShape(cr, darken(b.mood.skyTop, 0.1), {0.2, 0.3, 1.5});
        }
    }
    for (int i = 0; i < room.crystals; ++i) {
        double x = rng.range(30, b.width - 30), y = rng.range(b.horizon * 0.2, b.horizon - 40), s = rng.range(20, 44);
        glow(cr, x, y, s * 3, room.crystal, 0.4);
        // Three shards share one foot: for s 40 the middle tip is 40 above the centre and the
        // outer ones 28, leaning outwards.
        for (int k = -1; k <= 1; ++k) {
            polygonPath(cr, {{x + k * s * 0.5 - s * 0.2, y + s * 0.4}, {x + k * s * 0.6, y - s * (1 - 0.3 * std::abs(k))},
                             {x + k * s * 0.5 + s * 0.2, y + s * 0.4}});
            paintShape(cr, room.crystal, {0.45, 0.2, 1.4});
        }
    }
    for (int i = 0; i < room.windows; ++i) {
        // Each window gets an equal slice and sits at its middle, give or take 30: three in 900 go
        // near 150, 450 and 750. With no windows the loop is skipped, so there is no division by
        // zero.
        double cx = b.width * (i + 0.5) / room.windows + rng.range(-30, 30);
        window(cr, b, cx, b.horizon * 0.18, 120, b.horizon * 0.5, room);
    }
    for (int i = 0; i < room.lamps; ++i) {
        // Lamps divide the wall into one more part than their number. Two in 900 hang at 300 and
        // 600, between the three windows of the example above.
        double cx = b.width * (i + 1) / (room.lamps + 1.0), cy = b.horizon * 0.35;
        glow(cr, cx, cy, 150, room.lampGlow, 0.45);
        roundedRect(cr, cx - 8, cy, 16, 40, 4);
        paintShape(cr, hex("#6a5030"));
        circlePath(cr, cx, cy - 6, 12);
        paintShape(cr, room.lampGlow, {0.4, 0.1, 1.2});
    }
    if (room.beams)
        for (double x = -30; x < b.width + 30; x += 180) {
            polygonPath(cr, {{x, 0}, {x + 60, 0}, {x + 50, 40}, {x + 10, 40}});
            paintShape(cr, hex("#5a3a24"), {0.2, 0.3, 2});
        }
    paintFloor(cr, b, rng, room.floor);
    // The skirting where wall meets floor.
    cairo_rectangle(cr, 0, b.horizon - 14, b.width, 16);
    paintShape(cr, darken(b.mood.skyLow, 0.4), {0.2, 0.2, 1.5});
    if (room.rug) {
        double cx = b.width / 2, y0 = b.horizon + (b.height - b.horizon) * 0.25, y1 = b.height + 20;
        // The rug widens from 360 to 660 towards the viewer and runs 20 past the foot, so its
        // front edge is out of view; the border below uses the same y1 for that reason.
        polygonPath(cr, {{cx - 180, y0}, {cx + 180, y0}, {cx + 330, y1}, {cx - 330, y1}});
        paintShape(cr, room.rugColour, {0.15, 0.2, 2});
        polygonPath(cr, {{cx - 150, y0 + 20}, {cx + 150, y0 + 20}, {cx + 280, y1}, {cx - 280, y1}});
        cairo_set_line_width(cr, 6);
        setColour(cr, hex("#f0c850"), 0.8);
        cairo_stroke(cr);
    }
    if (room.pillars)
        for (double x : {40.0, b.width - 40.0}) {
            // A pillar 72 wide centred 40 from the side leaves 4 of wall beyond it, while its 92
            // wide base and capital run off the picture.
            cairo_rectangle(cr, x - 36, 0, 72, b.height);
            paintShape(cr, lighten(b.mood.skyLow, 0.15), {0.3, 0.25, 2, true});
            for (double y : {b.height - 60.0, 30.0}) {
                cairo_rectangle(cr, x - 46, y, 92, 30);
                paintShape(cr, lighten(b.mood.skyLow, 0.1), {0.3, 0.2, 2});
            }
        }
}

void paintStreet(cairo_t* cr, const Backdrop& b, const Street& street) {
    Rng rng(b.seed);
    skyDetail(cr, b, rng, 3, false);
    farSilhouettes(cr, b, rng, Far::Skyline);
    groundGradient(cr, b, b.horizon);
    groundTexture(cr, b, rng, street.ground);
    // House widths set the step, so x moves on by at least 124 each time; neighbours overlap by up
    // to 6 or stand up to 8 apart.
    for (double x = -20; x < b.width + 20;) {
        double w = rng.range(130, 210), h = rng.range(190, 300);
        // The empty case needs its own colour, because pick would read the first element of an
        // empty list.
        Rgb c = street.fronts.empty() ? lighten(b.mood.skyLow, 0.2) : rng.pick(street.fronts);
        if (b.mood.night) c = mix(c, hex("#1a1830"), 0.45);
        double lean = street.crooked ? rng.range(-0.06, 0.06) : 0;
        Saved keep(cr);
        // From here the house is drawn around the middle of its foot, with upwards negative. The
        // lean turns about that point: 0.06 on a house 300 high moves the eaves about 18 sideways
        // while the foot stays put.
        cairo_translate(cr, x + w / 2, b.horizon + 8);
        cairo_rotate(cr, lean);
        cairo_rectangle(cr, -w / 2, -h, w, h);
        paintShape(cr, c, {0.1, 0.2, 2});
        polygonPath(cr, {{-w / 2 - 10, -h}, {0, -h - w * 0.35}, {w / 2 + 10, -h}});
        paintShape(cr, street.crooked ? hex("#3a2a3a") : hex("#a04a3a"), {0.2, 0.2, 2});
        if (street.snow) {
            // The outer edge repeats the roof and the inner one returns just below it, which
            // leaves a band 8 deep at the eaves and 0.05 of w at the ridge, 10 for a house 200
            // wide.
            polygonPath(cr, {{-w / 2 - 10, -h}, {0, -h - w * 0.35}, {w / 2 + 10, -h}, {w / 2, -h + 8}, {0, -h - w * 0.3}, {-w / 2, -h + 8}});
            paintShape(cr, hex("#f4f8ff"), {0.1, 0.1, 1.2});
        }
        // Rows start 30 below the eaves and 60 apart: a house 190 high gets them at -160 and -100.
        // The door and awning come later and cover any window that reaches down to them.
        for (double wy = -h + 30; wy < -90; wy += 60)
            for (double wx = -w / 2 + 22; wx < w / 2 - 30; wx += 48) {
                cairo_rectangle(cr, wx, wy, 28, 36);
                bool lit = b.mood.night ? rng.chance(0.7) : rng.chance(0.2);
                paintShape(cr, lit ? hex("#ffd873") : hex("#4a5a7a"), {0.2, 0.2, 1.5});
                if (lit) glow(cr, wx + 14, wy + 18, 40, hex("#ffd873"), 0.25);
            }
        roundedRect(cr, -22, -78, 44, 78, 6);
        paintShape(cr, hex("#5a3a2a"), {0.2, 0.2, 1.5});
        // The chance is drawn only if the street has awnings, so switching them on or off changes
        // the houses that follow as well; neon below works the same way.
        if (street.awnings && rng.chance(0.7)) {
            Rgb stripe = rng.pick(std::vector<Rgb>{hex("#e84a4a"), hex("#3a8ae8"), hex("#3ab86a"), hex("#f0b030")});
            // Six stripes share the front, 30 each on a house 180 wide, starting with cream and
            // slanting 4 to the right.
            for (int s = 0; s < 6; ++s) {
                double sx = -w / 2 + s * w / 6;
                polygonPath(cr, {{sx, -110}, {sx + w / 6, -110}, {sx + w / 6 + 4, -84}, {sx + 4, -84}});
                paintShape(cr, s % 2 ? stripe : hex("#f8f4ea"), {0.2, 0.2, 1});
            }
        }
        if (street.neon && rng.chance(0.8)) {
            Rgb n = rng.pick(std::vector<Rgb>{hex("#ff4ad0"), hex("#4ae0ff"), hex("#ffe04a"), hex("#7aff6a")});
            glow(cr, 0, -h * 0.55, w * 0.5, n, 0.45);
            roundedRect(cr, -w * 0.35, -h * 0.62, w * 0.7, 26, 12);
            cairo_set_line_width(cr, 5);
            setColour(cr, n);
            cairo_stroke(cr);
        }
        x += w + rng.range(-6, 8);
    }
    // The kerb starts 2 above the line the houses stand on and hides their feet.
    cairo_rectangle(cr, 0, b.horizon + 6, b.width, 18);
    paintShape(cr, darken(b.mood.groundTop, 0.15), {0.2, 0.2, 1.5});
}

void paintForest(cairo_t* cr, const Backdrop& b, const Forest& forest) {
    Rng rng(b.seed);
    skyDetail(cr, b, rng, 2, true);
    farSilhouettes(cr, b, rng, Far::TreeLine);
    groundGradient(cr, b, b.horizon);
    groundTexture(cr, b, rng, forest.ground);
    // Three rows of trees, paler and smaller further back.
    for (int row = 0; row < 3; ++row) {
        // From back to front the scale runs 0.55, 0.8, 1.05 and the mix with the sky colour 0.45,
        // 0.27, 0.09, so nearer trees are bigger and stronger in colour.
        double scale = 0.55 + 0.25 * row, fade = 0.45 - 0.18 * row;
        for (double x = rng.range(-60, 0); x < b.width + 60; x += rng.range(90, 170) * scale) {
            double baseY = b.horizon + 6 + row * 12, h = rng.range(360, 520) * scale;
            Rgb bark = mix(hex("#5a3a28"), b.mood.skyLow, fade);
            Rgb leaf = mix(forest.foliage, b.mood.skyLow, fade);
            cairo_move_to(cr, x - 14 * scale, baseY);
            cairo_line_to(cr, x - 8 * scale, baseY - h * 0.75);
            cairo_line_to(cr, x + 8 * scale, baseY - h * 0.75);
            cairo_line_to(cr, x + 14 * scale, baseY);
            cairo_close_path(cr);
            paintShape(cr, bark, {0.15, 0.2, 1.2, true});
            if (forest.bare) {
                for (int k = 0; k < 4; ++k) {
                    // Branches leave the trunk between 0.4 and 0.75 of h, and 0.75 is where the
                    // trunk ends, so none starts in the air.
                    double y = baseY - h * rng.range(0.4, 0.75), s = rng.sign();
                    cairo_move_to(cr, x, y);
                    cairo_curve_to(cr, x + s * 30 * scale, y - 20 * scale, x + s * 50 * scale, y - 50 * scale, x + s * 80 * scale, y - 70 * scale);
                    strokeLine(cr, bark, 5 * scale);
                }
            } else {
                // The four ellipses gather in one path and are painted together as a single crown;
                // the path is cleared first so nothing earlier joins it.
                cairo_new_path(cr);
                for (int k = 0; k < 4; ++k)
                    ellipsePath(cr, x + rng.range(-50, 50) * scale, baseY - h * rng.range(0.68, 0.95), rng.range(55, 85) * scale, rng.range(45, 70) * scale);
                paintShape(cr, leaf, {0.25, 0.25, 1.5});
                if (forest.snow) {
                    ellipsePath(cr, x, baseY - h * 0.95, 50 * scale, 16 * scale);
                    fillFlat(cr, {1, 1, 1}, 0.85);
                }
            }
        }
    }
}

// Each effect runs only when its strength is above 0. Rays and fog have separate streams, so
// switching one off leaves the other where it was.
void paintAir(cairo_t* cr, const Backdrop& b, const Air& air) {
    Rgb far = b.mood.skyLow;
    if (air.haze > 0) {
        cairo_rectangle(cr, 0, b.horizon - 200, b.width, 200 + (b.height - b.horizon) * 0.45);
        // Clear at both ends and strongest 0.45 of the way down, so the haze has no hard edge.
        // With the horizon at 400 and a height of 700 it runs from 200 to 535 and peaks near 351,
        // a little above the horizon.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, b.horizon - 200, 0, b.horizon + (b.height - b.horizon) * 0.45);
        cairo_pattern_add_color_stop_rgba(g, 0, far.r, far.g, far.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.45, far.r, far.g, far.b, air.haze);
        cairo_pattern_add_color_stop_rgba(g, 1, far.r, far.g, far.b, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    if (air.glow > 0) glow(cr, b.width * 0.5, b.horizon + 60, b.width * 0.5, air.glowColour, air.glow);
    if (air.rays > 0) {
        Rng rng(b.seed ^ 0x5eedu);
        for (int i = 0; i < 5; ++i) {
            double x = rng.range(0, b.width), w = rng.range(40, 110);
            // A ray slants 300 to the right and triples in width on its way down, while its
            // strength fades to nothing at the foot.
            polygonPath(cr, {{x, 0}, {x + w, 0}, {x + w * 3 + 300, b.height}, {x + 300, b.height}});
            linearFill(cr, 0, b.height, {1, 1, 0.92}, {1, 1, 0.92}, air.rays, 0);
        }
    }
    if (air.fog > 0) {
        Rng rng(b.seed ^ 0xf06u);
        for (int i = 0; i < 9; ++i) {
            double y = rng.range(b.horizon - 20, b.horizon + (b.height - b.horizon) * 0.5);
            ellipsePath(cr, rng.range(0, b.width), y, rng.range(200, 380), rng.range(24, 48));
            // Banks overlap and each has 0.5 to 1 of the fog strength, so the fog is uneven and
            // thicker where they cross.
            fillFlat(cr, air.fogColour, air.fog * rng.range(0.5, 1));
        }
    }
    // Comes last so that it also covers the haze, rays and fog.
    if (air.vignette > 0) vignette(cr, b, air.vignette);
}

}  // namespace levelgen
