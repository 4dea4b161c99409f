/*
 * Draws the game's interface pictures with cairo and writes them under out/ui. Most drawing
 * functions build a path on a fresh transparent Surface, lay softShadow under it, which hands the
 * path back, and finish with glossy, which uses the path up. The order of painting is the order of
 * layers, so edges and backing parts come first. addUiArtJobs makes the folder and queues the work
 * as jobs that carry their own copy of the output path; nothing is drawn until those jobs run.
 */
#include "ui_art.h"

#include "desktop_icons.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>
#include <utility>

#include "error.h"
#include "picture_writer.h"
#include "rng.h"
#include "shapes.h"
#include "ui_icons.h"

namespace levelgen {
namespace {
// Same values as kGlyphEdge in ui_icons.cpp, which keeps shape outlines and icon edges alike;
// change both together.
const Rgb kInkDark = {0.16, 0.12, 0.24};
const Rgb kGreen = hex("#4cc35a"), kBlue = hex("#3a8ee8"), kOrange = hex("#ffa62b"), kRed = hex("#ef4b4b"),
          kPurple = hex("#9a5ae0"), kTeal = hex("#2cb8b0"), kPink = hex("#f0609e"), kSlate = hex("#6a7a9a"),
          kGrey = hex("#9aa0ae"), kGold = hex("#ffc93a");

void save(const Surface& s, const std::string& out, const std::string& name) { writeUiPicture(s, out + "/ui/" + name); }

// A soft shadow under a shape: the path filled dark a few times, a little larger each time.
void softShadow(cairo_t* cr, double dy, double alpha) {
    // Needs a current path and leaves the same path behind, so a caller can go straight on to fill
    // it. The copy is needed because cairo_save does not cover the path.
    cairo_path_t* p = cairo_copy_path(cr);
    cairo_save(cr);
    // The shift must come before the copy is appended: path points are placed by the matrix in
    // force when they are added.
    cairo_translate(cr, 0, dy);
    cairo_new_path(cr);
    cairo_append_path(cr, p);
    setColour(cr, {0, 0, 0}, alpha * 0.5);
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Strokes are centred on the edge, so widths 4, 8 and 14 reach 2, 4 and 7 units outwards.
    // Their overlap is darkest next to the shape and fades in steps.
    for (double w : {4.0, 8.0, 14.0}) {
        cairo_set_line_width(cr, w);
        setColour(cr, {0, 0, 0}, alpha * 0.18);
        cairo_stroke_preserve(cr);
    }
    cairo_restore(cr);
    // The restore brought back the matrix but not the path, which is still the shifted one, so it
    // is replaced by the copy.
    cairo_new_path(cr);
    cairo_append_path(cr, p);
    cairo_path_destroy(p);
}

// A glossy filled shape: outline, gradient body, light top edge.
void glossy(cairo_t* cr, Rgb c, double outline) {
    // Uses up the current path, so a caller that wants to draw on the same shape again has to
    // rebuild it. The extents are those of the bare path, without its outline, and place both
    // gradients.
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_path_t* p = cairo_copy_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Half of a centred stroke is covered by the body filled later, hence the doubling: an outline
    // of 5 is stroked 10 wide and 5 stay visible outside the shape.
    cairo_set_line_width(cr, outline * 2);
    setColour(cr, mix(c, kInkDark, 0.7));
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    Rgb top = lighten(c, 0.3), bottom = darken(c, 0.18);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Upper gloss, clipped to the shape.
    cairo_save(cr);
    // The fill above cleared the path, so the copy is put back to serve as the clip. Without the
    // clip the gloss ellipse would spill over curved or pointed outlines.
    cairo_append_path(cr, p);
    cairo_clip(cr);
    // The ellipse is centred 12% down with a half-height of 30%, so it ends at 42% of the height,
    // just where the gradient below has faded to almost nothing.
    ellipsePath(cr, (x0 + x1) / 2, y0 + (y1 - y0) * 0.12, (x1 - x0) * 0.46, (y1 - y0) * 0.3);
    cairo_pattern_t* gl = cairo_pattern_create_linear(0, y0, 0, y0 + (y1 - y0) * 0.42);
    cairo_pattern_add_color_stop_rgba(gl, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(gl, 1, 1, 1, 1, 0.02);
    cairo_set_source(cr, gl);
    cairo_fill(cr);
    cairo_pattern_destroy(gl);
    // Also lifts the clip, which would otherwise cut off whatever is drawn next.
    cairo_restore(cr);
    cairo_path_destroy(p);
}

// With off set, the given colour is replaced by grey and a bar crosses the icon. The disc ends at
// y = 104 + 94 = 198, and its shadow adds 8 of shift and 7 of stroke, reaching 213 of the 220
// available.
Surface roundButton(Rgb colour, const std::string& icon, bool off = false) {
    const int size = 220;
    Surface s(size, size, true);
    Context cr(s);
    circlePath(cr, 110, 104, 94);
    softShadow(cr, 8, 0.35);
    glossy(cr, off ? kGrey : colour, 5);
    Saved keep(cr);
    // Icons are drawn around the origin in a space about one unit each way, so the origin moves to
    // the disc's middle and one unit becomes 54 pixels.
    cairo_translate(cr, 110, 104);
    cairo_scale(cr, 54, 54);
    paintIcon(cr, icon);
    // Must follow the icon to lie on top of it, and needs the same moved and scaled space.
    if (off) paintOffBar(cr);
    return s;
}

// Drawn to be stretched by the 64-pixel borders in writeSlices. The outer corner curves end at 14
// + 44 = 58 and those of the inner line at 26 + 34 = 60, so the curves stay inside the border and
// only straight edges stretch. Larger radii or insets need larger borders.
Surface panel(bool dark) {
    Surface s(256, 256, true);
    Context cr(s);
    roundedRect(cr, 14, 10, 228, 230, 44);
    softShadow(cr, 6, 0.35);
    // The dark face is slightly see-through, while the light one is an opaque cream gradient with
    // a brown frame and a thin inner line.
    if (dark) {
        setColour(cr, hex("#1d1836"), 0.9);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 5);
        setColour(cr, hex("#8a7ad8"), 0.9);
        cairo_stroke(cr);
    } else {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 10, 0, 240);
        cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.98, 0.93);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.96, 0.88, 0.74);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_set_line_width(cr, 8);
        setColour(cr, hex("#7a4a2e"));
        cairo_stroke(cr);
        roundedRect(cr, 26, 22, 204, 206, 34);
        cairo_set_line_width(cr, 3);
        setColour(cr, hex("#e0c79a"));
        cairo_stroke(cr);
    }
    return s;
}

Surface wideButton() {
    Surface s(420, 160, true);
    Context cr(s);
    // The radius of 65 is half the height of 130, which makes both ends half circles.
    roundedRect(cr, 12, 10, 396, 130, 65);
    softShadow(cr, 7, 0.35);
    glossy(cr, kGreen, 5);
    return s;
}

// The title ribbon behind a panel's heading: red, or gold for the classic mode's perfect result.
Surface ribbon(Rgb colour) {
    Surface s(900, 200, true);
    Context cr(s);
    // The tails are painted first so that the band covers their inner ends. On the right x is 830:
    // the tail runs from 790 to 890 with its notch at 860, and the band ends at 810, hiding 20
    // units. On the left, side = -1 mirrors all of it.
    for (double side : {-1.0, 1.0}) {
        double x = 450 + side * 380;
        polygonPath(cr, {{x - side * 40, 60}, {x + side * 60, 60}, {x + side * 30, 105}, {x + side * 60, 150}, {x - side * 40, 150}});
        paintShape(cr, darken(colour, 0.25), {0.2, 0.2, 3});
    }
    cairo_move_to(cr, 90, 40);
    // The top and bottom curves have the same shape, one 100 units below the other, so the band
    // arches upwards without changing its height.
    cairo_curve_to(cr, 300, 10, 600, 10, 810, 40);
    cairo_line_to(cr, 810, 140);
    cairo_curve_to(cr, 600, 110, 300, 110, 90, 140);
    cairo_close_path(cr);
    softShadow(cr, 6, 0.3);
    glossy(cr, colour, 4);
    return s;
}

// Line widths follow the size, so the large and small stars look alike: the full star's outline is
// about 4.3 at size 256 and 1.6 at size 96. The empty star is a see-through dark shape with a pale
// edge and no shadow.
Surface star(int size, bool full) {
    Surface s(size, size, true);
    Context cr(s);
    double c = size / 2.0, r = size * 0.44;
    starPath(cr, c, c + size * 0.03, r, r * 0.5, 5);
    if (full) {
        softShadow(cr, size * 0.03, 0.3);
        glossy(cr, kGold, size / 60.0);
    } else {
        setColour(cr, hex("#3a3454"), 0.75);
        cairo_fill_preserve(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, size / 40.0);
        setColour(cr, hex("#8a84a8"));
        cairo_stroke(cr);
    }
    return s;
}

Surface crown() {
    Surface s(256, 256, true);
    Context cr(s);
    cairo_move_to(cr, 40, 200);
    cairo_line_to(cr, 28, 80);
    cairo_line_to(cr, 84, 130);
    cairo_line_to(cr, 128, 50);
    cairo_line_to(cr, 172, 130);
    cairo_line_to(cr, 228, 80);
    cairo_line_to(cr, 216, 200);
    cairo_close_path(cr);
    softShadow(cr, 6, 0.3);
    glossy(cr, kGold, 4);
    // The jewels sit on the three upper points, each centre 2 units above its tip, so they are
    // drawn after the body.
    for (Pt p : {Pt{28, 78}, Pt{128, 48}, Pt{228, 78}}) {
        circlePath(cr, p.x, p.y, 14);
        glossy(cr, kRed, 3);
    }
    // Drawn last: it spans y 185 to 211 and so hides the body's lower edge at 200.
    roundedRect(cr, 40, 185, 176, 26, 8);
    glossy(cr, darken(kGold, 0.1), 3);
    return s;
}

Surface lockArt() {
    Surface s(160, 160, true);
    Context cr(s);
    // The shackle is a half circle over the top plus two short legs, the left one as a separate
    // subpath. It is built and stroked twice, 24 wide in dark and then 14 wide in light, which
    // leaves a dark edge of 5 on either side.
    cairo_arc(cr, 80, 70, 34, kPi, 2 * kPi);
    cairo_line_to(cr, 114, 86);
    cairo_move_to(cr, 46, 86);
    cairo_line_to(cr, 46, 70);
    strokeLine(cr, hex("#3a3450"), 24);
    cairo_arc(cr, 80, 70, 34, kPi, 2 * kPi);
    cairo_line_to(cr, 114, 86);
    cairo_move_to(cr, 46, 86);
    cairo_line_to(cr, 46, 70);
    strokeLine(cr, hex("#c8c8d8"), 14);
    // The body starts at y 78 and is painted over the shackle, hiding the leg ends at 86.
    roundedRect(cr, 28, 78, 104, 72, 16);
    softShadow(cr, 4, 0.3);
    glossy(cr, kGold, 4);
    circlePath(cr, 80, 108, 10);
    fillFlat(cr, hex("#5a3a1a"));
    cairo_rectangle(cr, 76, 108, 8, 22);
    fillFlat(cr, hex("#5a3a1a"));
    return s;
}

Surface hitMarker() {
    Surface s(160, 160, true);
    Context cr(s);
    // Three strokes on one circle, each narrower than the last: 20 dark, 12 green and 3 pale. The
    // dark shows 4 units on both sides of the green, so the ring has an edge against light and
    // dark pictures alike.
    circlePath(cr, 80, 80, 62);
    strokeLine(cr, kInkDark, 20, 0.8);
    circlePath(cr, 80, 80, 62);
    strokeLine(cr, hex("#3ee06a"), 12);
    circlePath(cr, 80, 80, 62);
    strokeLine(cr, hex("#c8ffd0"), 3);
    return s;
}

// A hinted difference's ring: gold dashes with four pointers aimed at its middle, so it reads
// apart from a found ring by its shape, not by its colour alone.
Surface hintMarker() {
    Surface s(160, 160, true);
    Context cr(s);
    // A circle of radius 62 is about 390 units round, and a dash with its gap takes 16 + 23 = 39,
    // so the pattern closes with hardly a seam. A new radius needs new dash lengths.
    const double dash[] = {px(cr, 16), px(cr, 23)};  // ten dashes around the ring
    cairo_set_dash(cr, dash, 2, 0);
    // The layers share the dash pattern and its start, so the dark, gold and pale dashes lie
    // exactly on one another.
    for (auto [colour, width, alpha] : {std::tuple{kInkDark, 20.0, 0.8}, std::tuple{kGold, 12.0, 1.0},
                                        std::tuple{hex("#fff4c0"), 3.0, 1.0}}) {
        circlePath(cr, 80, 80, 62);
        strokeLine(cr, colour, width, alpha);
    }
    // The dash setting stays with the context, so it is switched off here; the pointers would come
    // out dashed otherwise.
    cairo_set_dash(cr, nullptr, 0, 0);
    // One full pass in dark, then one in gold, so that no dark edge covers a gold pointer. Each
    // pointer runs inwards from 48 to 36 units off the middle: for i = 0 it goes from (128, 80) to
    // (116, 80).
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 4; ++i) {
            const double a = i * kPi / 2, c = std::cos(a), sn = std::sin(a);
            cairo_move_to(cr, 80 + c * 48, 80 + sn * 48);
            cairo_line_to(cr, 80 + c * 36, 80 + sn * 36);
            strokeLine(cr, pass ? kGold : kInkDark, pass ? 8 : 14, pass ? 1 : 0.8);
        }
    return s;
}

// The shade a hint casts around the difference it shows: clear in the middle (where the
// ring sits, a sixth of the picture's width), dark around it, fading out at its edge.
Surface spotlight() {
    const int size = 256;
    Surface s(size, size, true);
    Context cr(s);
    cairo_pattern_t* g = cairo_pattern_create_radial(128, 128, 0, 128, 128, 128);
    const Rgb shade = hex("#0c0820");
    // Stops are fractions of the radius of 128. The middle is clear out to 0.155, about 20 units,
    // so the clear disc is some 40 of 256 wide. The shade peaks at 0.21, about 27 units, then
    // thins slowly to 0.6 and vanishes at the rim.
    for (auto [at, alpha] : {std::pair{0.0, 0.0}, std::pair{0.155, 0.0}, std::pair{0.21, 0.86},
                             std::pair{0.6, 0.74}, std::pair{1.0, 0.0}})
        cairo_pattern_add_color_stop_rgba(g, at, shade.r, shade.g, shade.b, alpha);
    // The corners lie beyond the gradient's radius. Cairo extends the last stop there, and its
    // alpha of 0 keeps them clear.
    cairo_rectangle(cr, 0, 0, size, size);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    return s;
}

Surface missMarker() {
    Surface s(160, 160, true);
    Context cr(s);
    // Both diagonals go into one stroke per pass. This keeps the dark edge from crossing the red,
    // and the see-through dark from doubling where the lines meet.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 38, 38);
        cairo_line_to(cr, 122, 122);
        cairo_move_to(cr, 122, 38);
        cairo_line_to(cr, 38, 122);
        strokeLine(cr, pass ? kRed : kInkDark, pass ? 18 : 28, pass ? 1 : 0.8);
    }
    return s;
}

Surface barFrame() {
    Surface s(240, 64, true);
    Context cr(s);
    // The rounded ends finish at 4 + 28 = 32, the larger of the borders that writeSlices gives
    // this picture, so stretching leaves them round. Keep the two in step.
    roundedRect(cr, 4, 4, 232, 56, 28);
    setColour(cr, hex("#2a2440"), 0.85);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 6);
    setColour(cr, hex("#f4e6c8"));
    cairo_stroke(cr);
    return s;
}

Surface barFill() {
    Surface s(240, 44, true);
    Context cr(s);
    // The ends finish at 2 + 20 = 22, matching the larger border listed for this picture in
    // writeSlices.
    roundedRect(cr, 2, 2, 236, 40, 20);
    setColour(cr, {1, 1, 1});
    cairo_fill(cr);
    roundedRect(cr, 10, 6, 220, 12, 6);
    setColour(cr, {1, 1, 1});
    cairo_fill(cr);
    return s;
}

Surface hudStrip() {
    Surface s(1920, 150, true);
    Context cr(s);
    // Fully opaque: the chapter's backdrop lies under the strip, and any see-through shows
    // its shapes as faint ghosts between the HUD's labels.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 150);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.16, 0.12, 0.28);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.08, 0.06, 0.16);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 6, 1920, 144);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Fills the top 6 rows, which the body above leaves empty, so that no transparent line
    // remains.
    cairo_rectangle(cr, 0, 0, 1920, 6);
    setColour(cr, kGold);
    cairo_fill(cr);
    return s;
}

// The unlocked face is left empty; the locked one turns grey and carries the lock icon.
Surface levelButton(bool locked) {
    Surface s(200, 200, true);
    Context cr(s);
    roundedRect(cr, 14, 10, 172, 172, 36);
    softShadow(cr, 7, 0.35);
    glossy(cr, locked ? kGrey : kBlue, 5);
    if (locked) {
        Saved keep(cr);
        cairo_translate(cr, 100, 98);
        cairo_scale(cr, 62, 62);
        paintIcon(cr, "lock");
    }
    return s;
}

Surface hintBadge() {
    Surface s(96, 96, true);
    Context cr(s);
    circlePath(cr, 48, 46, 38);
    softShadow(cr, 3, 0.3);
    glossy(cr, kRed, 4);
    // glossy has used up the circle, so it is built again for the white rim, which runs along the
    // edge of the red disc.
    circlePath(cr, 48, 46, 38);
    strokeLine(cr, {1, 1, 1}, 3);
    return s;
}

Surface tutorialHand() {
    Surface s(256, 256, true);
    Context cr(s);
    Rgb skin = hex("#ffd2b0");
    // Turns the drawing about the middle of the picture rather than its corner: move the middle to
    // the origin, rotate, move back. The angle of -0.35 radians is about 20 degrees anticlockwise,
    // so the upright finger leans left.
    cairo_translate(cr, 128, 128);
    cairo_rotate(cr, -0.35);
    cairo_translate(cr, -128, -128);
    // The parts are gathered in one path, so one shadow and one paint call serve the whole hand.
    cairo_new_path(cr);
    roundedRect(cr, 104, 30, 40, 120, 20);             // pointing finger
    roundedRect(cr, 84, 110, 110, 96, 34);             // palm
    // The three start at y 112, 138 and 164 and are 30 high, so neighbours overlap by 4 and leave
    // no gap.
    for (int i = 0; i < 3; ++i) roundedRect(cr, 142 + i * 0, 112 + i * 26, 46, 30, 15);  // folded fingers
    roundedRect(cr, 70, 128, 36, 60, 18);              // thumb
    softShadow(cr, 6, 0.3);
    paintShape(cr, skin, {0.2, 0.15, 4});
    // The cuff starts at y 200 and is painted over the palm, which ends at 206, hiding the join.
    roundedRect(cr, 88, 200, 104, 40, 10);
    paintShape(cr, kBlue, {0.3, 0.2, 4});
    glint(cr, 118, 56, 8, 16, 0.6);
    return s;
}

Surface solid(int w, int h, Rgb c) {
    Surface s(w, h, true);
    Context cr(s);
    setColour(cr, c);
    cairo_paint(cr);
    return s;
}

Surface disc() {
    Surface s(128, 128, true);
    Context cr(s);
    // A radius of 63 rather than 64 leaves one pixel all round, so the smoothed edge is not cut
    // off by the picture's border.
    circlePath(cr, 64, 64, 63);
    setColour(cr, {1, 1, 1});
    cairo_fill(cr);
    return s;
}

// The title as art: "Double" over "Take", chunky rounded letters with an outline, a
// gradient and a shadow, and a magnifier dotting the scene.
void paintTitle(cairo_t* cr, double cx, double cy, double size) {
    // Paints one word in layers on a single path: shadow, dark stroke, white stroke, then the
    // gradient face. All measures are shares of size, so the title keeps its look at any scale.
    auto word = [&](const char* text, double y, Rgb top, Rgb bottom) {
        setFont(cr, size);
        cairo_new_path(cr);
        centredTextPath(cr, text, cx, y);
        cairo_path_t* p = cairo_copy_path(cr);
        softShadow(cr, size * 0.06, 0.35);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // At size 150 the strokes are 24 and 12 wide. That reaches 12 and 6 units outside the
        // letters, giving a white rim of 6 with 6 of dark around it; the face covers the inner
        // halves.
        cairo_set_line_width(cr, size * 0.16);
        setColour(cr, kInkDark);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, size * 0.08);
        setColour(cr, {1, 1, 1});
        cairo_stroke_preserve(cr);
        double x0, y0, x1, y1;
        // Measured for each word, so the gradient runs over the full height of its own letters.
        cairo_path_extents(cr, &x0, &y0, &x1, &y1);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
        cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_path_destroy(p);
    };
    word("Double", cy - size * 0.52, hex("#ffe066"), hex("#ff8a2a"));
    word("Take", cy + size * 0.52, hex("#7ee0ff"), hex("#3a6ae8"));
    // A magnifier beside the second word.
    double mx = cx + size * 1.85, my = cy + size * 0.5, r = size * 0.32;
    // The handle begins 0.7 r along both axes, about 0.99 r from the lens's middle, so it meets
    // the rim. It is stroked dark, then brown, and the lens painted afterwards covers its inner
    // end.
    cairo_move_to(cr, mx + r * 0.7, my + r * 0.7);
    cairo_line_to(cr, mx + r * 1.5, my + r * 1.5);
    strokeLine(cr, kInkDark, size * 0.2);
    cairo_move_to(cr, mx + r * 0.7, my + r * 0.7);
    cairo_line_to(cr, mx + r * 1.5, my + r * 1.5);
    strokeLine(cr, hex("#8a5a3b"), size * 0.11);
    circlePath(cr, mx, my, r);
    setColour(cr, hex("#d8f4ff"));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, size * 0.09);
    setColour(cr, kInkDark);
    cairo_stroke(cr);
    glint(cr, mx - r * 0.3, my - r * 0.35, r * 0.3, r * 0.18, 0.8);
}

Surface logo() {
    Surface s(1200, 460, true);
    Context cr(s);
    paintTitle(cr, 560, 230, 150);
    return s;
}

Surface appIcon() {
    Surface s(512, 512, true);
    Context cr(s);
    roundedRect(cr, 16, 16, 480, 480, 100);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 16, 0, 496);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.4, 0.95);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.25, 0.2, 0.6);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Two picture cards, side by side, one with a ringed difference.
    for (int i = 0; i < 2; ++i) {
        // Undoes the move and the turn after each card; without it the second card would be placed
        // relative to the first.
        Saved keep(cr);
        // The cards are centred at x 170 and 342, evenly about the icon's middle at 256, and lean
        // about 6 degrees in opposite directions. Everything on a card is given relative to its
        // own middle.
        cairo_translate(cr, 170 + i * 172, 250);
        cairo_rotate(cr, i ? 0.1 : -0.1);
        roundedRect(cr, -80, -105, 160, 210, 18);
        softShadow(cr, 6, 0.35);
        paintShape(cr, hex("#fffaf0"), {0.05, 0.1, 4});
        cairo_rectangle(cr, -64, -88, 128, 150);
        setColour(cr, hex("#8fd7ff"));
        cairo_fill(cr);
        polygonPath(cr, {{-64, 62}, {-64, 10}, {-20, -30}, {20, 10}, {64, -20}, {64, 62}});
        fillFlat(cr, hex("#5cc46b"));
        // The difference itself: the sun has radius 12 on the left card and 18 on the right, where
        // the red ring is added.
        circlePath(cr, 30, -50, i ? 18 : 12);
        fillFlat(cr, hex("#ffd24a"));
        if (i) {
            circlePath(cr, 30, -50, 32);
            strokeLine(cr, kRed, 7);
        }
    }
    return s;
}

// A house ad for the simulated network: the game's own promotion.
Surface houseAd(int w, int h, bool video) {
    // Lays out the ad in one of two ways by height: a stacked page from 500 pixels up, a single
    // row below that. The video flag changes the wording and adds a frame, in the tall layout
    // only.
    Surface s(w, h, true);
    Context cr(s);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.2, 0.7);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.95, 0.4, 0.55);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // The seed is a constant, so the scatter of stars does not depend on the seed given to the
    // tool.
    Rng rng(7);
    for (int i = 0; i < 40; ++i) {
        starPath(cr, rng.range(0, w), rng.range(0, h), rng.range(6, 18), rng.range(2, 6), 4);
        fillFlat(cr, {1, 1, 1}, rng.range(0.2, 0.6));
    }
    // Tall layouts are designed for a height of 1080, where scale is 1; at 540 each scaled measure
    // would halve.
    double scale = h / 1080.0;
    if (h >= 500) {
        // The title's centre sits left of the middle because the magnifier lies to its right,
        // reaching about 2.33 times the size from that centre.
        paintTitle(cr, w * 0.5 - 120 * scale, h * 0.34, 170 * scale);
        setFont(cr, 64 * scale);
        centredTextPath(cr, video ? "Watch to the end for 3 hints" : "Spot all 15 differences!", w * 0.5, h * 0.7);
        cairo_set_line_width(cr, 10 * scale);
        setColour(cr, kInkDark);
        cairo_stroke_preserve(cr);
        setColour(cr, {1, 1, 1});
        cairo_fill(cr);
        // At 1920 by 1080 the button starts at x 960 - 260 = 700 and is 520 wide, so it is
        // centred. Its label is placed 65 down, half of the button's height of 130.
        roundedRect(cr, w * 0.5 - 260 * scale, h * 0.78, 520 * scale, 130 * scale, 65 * scale);
        softShadow(cr, 8 * scale, 0.35);
        glossy(cr, kGreen, 5 * scale);
        setFont(cr, 60 * scale);
        centredTextPath(cr, video ? "Free hints" : "Play now", w * 0.5, h * 0.78 + 65 * scale);
        setColour(cr, {1, 1, 1});
        cairo_fill(cr);
        if (video) {
            roundedRect(cr, 24, 24, w - 48, h - 48, 40);
            cairo_set_line_width(cr, 14);
            setColour(cr, {1, 1, 1}, 0.85);
            cairo_stroke(cr);
        }
    } else {
        Saved keep(cr);
        // At the banner's height of 180 the title size is 54 and the slogan is centred at 62% of
        // the width, to the right of the title.
        paintTitle(cr, 250, h * 0.5, h * 0.3);
        setFont(cr, h * 0.3);
        centredTextPath(cr, "Find all 15 differences - play free!", w * 0.62, h * 0.5);
        cairo_set_line_width(cr, 6);
        setColour(cr, kInkDark);
        cairo_stroke_preserve(cr);
        setColour(cr, {1, 1, 1});
        cairo_fill(cr);
    }
    return s;
}

void writeSlices(const std::string& out) {
    // Each key is a name passed to save in addUiArtJobs with .webp added, and its borders must fit
    // the radii drawn above. Renaming or reshaping one of these pictures means editing this text
    // too.
    std::ofstream f(out + "/ui/slices.json", std::ios::trunc);
    f << "{\n"
         "  \"panel.webp\": [64, 64, 64, 64],\n"
         "  \"panel_dark.webp\": [64, 64, 64, 64],\n"
         "  \"button_wide.webp\": [76, 76, 76, 76],\n"
         "  \"bar_frame.webp\": [32, 30, 32, 30],\n"
         "  \"bar_fill.webp\": [22, 20, 22, 20]\n"
         "}\n";
    // A failed open marks the stream as bad and turns the writes into no-ops, so this one check
    // also covers a missing folder.
    if (!f) throw Error(out + "/ui/slices.json: cannot write file");
}

}  // namespace

const std::vector<std::string>& chapterIds() {
    // Written by hand rather than read from allSets(), so adding or reordering sets means updating
    // this list as well.
    static const std::vector<std::string> ids = {"magicKingdom", "adventureQuest", "horrorBasement", "casinoClash",
                                                 "christmas", "spookyHelloween", "circusConquest"};
    return ids;
}

void addUiArtJobs(const std::string& out, std::uint64_t, std::vector<std::function<void()>>& jobs) {
    // Done at once, not inside a job, so the folder exists whichever job runs first.
    std::filesystem::create_directories(out + "/ui");
    // file is the picture's name without an extension, and icon is a key of painters() in
    // ui_icons.cpp. A misspelt key gives a button without a glyph, not an error.
    struct Button {
        const char* file;
        Rgb colour;
        const char* icon;
        bool off;
    };
    // Static, so the job can use the table without capturing it and still find it after this
    // function has returned. Rows with off set show grey whatever colour they list.
    static const std::vector<Button> buttons = {
        {"button_play", kGreen, "play", false},       {"button_pause", kBlue, "pause", false},
        {"button_resume", kGreen, "resume", false},   {"button_hint", kOrange, "hint", false},
        {"button_home", kBlue, "home", false},        {"button_retry", kPurple, "retry", false},
        {"button_next", kGreen, "next", false},       {"button_levels", kBlue, "levels", false},
        {"button_settings", kSlate, "settings", false}, {"button_share", kTeal, "share", false},
        {"button_rate", kPink, "rate", false},        {"button_privacy", kSlate, "privacy", false},
        {"button_more", kPurple, "more", false},      {"button_close", kRed, "close", false},
        {"button_back", kBlue, "back", false},        {"arrow_left", kOrange, "arrow_left", false},
        {"arrow_right", kOrange, "arrow_right", false}, {"button_video", kOrange, "video", false},
        {"button_quit", kRed, "quit", false},         {"toggle_sound_on", kGreen, "sound", false},
        {"toggle_sound_off", kGreen, "sound", true},  {"toggle_music_on", kGreen, "music", false},
        {"toggle_music_off", kGreen, "music", true},  {"toggle_vibration_on", kGreen, "vibration", false},
        {"toggle_vibration_off", kGreen, "vibration", true}, {"button_locked", kGrey, "lock", false},
        {"button_video_off", kOrange, "video", true},
    };
    // The path is captured by copy because the job runs later, when the caller's string may be
    // gone.
    jobs.push_back([out] {
        for (const Button& b : buttons) save(roundButton(b.colour, b.icon, b.off), out, b.file);
    });
    jobs.push_back([out] {
        save(panel(false), out, "panel");
        save(panel(true), out, "panel_dark");
        save(wideButton(), out, "button_wide");
        save(ribbon(kRed), out, "title_ribbon");
        save(ribbon(kGold), out, "title_ribbon_gold");
        save(star(256, false), out, "star_empty");
        save(star(256, true), out, "star_full");
        save(star(96, false), out, "star_small_empty");
        save(star(96, true), out, "star_small_full");
        save(crown(), out, "crown");
        save(lockArt(), out, "lock");
        save(hitMarker(), out, "marker_hit");
        save(hintMarker(), out, "marker_hint");
        save(spotlight(), out, "spotlight");
        save(missMarker(), out, "marker_miss");
        save(barFrame(), out, "bar_frame");
        save(barFill(), out, "bar_fill");
        save(hudStrip(), out, "hud_strip");
        save(levelButton(false), out, "level_button");
        save(levelButton(true), out, "level_button_locked");
        save(hintBadge(), out, "hint_badge");
        save(tutorialHand(), out, "tutorial_hand");
        save(solid(4, 4, {1, 1, 1}), out, "white");
        save(solid(4, 4, {0, 0, 0}), out, "shade");
        save(disc(), out, "circle");
        save(logo(), out, "logo");
        // Kept in a variable because it is used twice: as a picture of its own and as the source
        // for the desktop icons.
        const Surface icon = appIcon();
        save(icon, out, "app_icon");
        writeDesktopIcons(icon, out);
        writeSlices(out);
    });
    jobs.push_back([out] {
        // The two pictures 1080 high take houseAd's stacked layout; the banner, 180 high, takes
        // the single row.
        save(houseAd(1920, 1080, false), out, "ad_interstitial");
        save(houseAd(1920, 1080, true), out, "ad_video");
        save(houseAd(1456, 180, false), out, "ad_banner");
    });
}

}  // namespace levelgen
