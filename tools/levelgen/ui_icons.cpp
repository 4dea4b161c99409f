/*
 * Draws the white, dark-edged glyphs that go on buttons, looked up by name. A painter builds a
 * path in a small space around the origin, with y pointing down, and passes it to glyph for filled
 * shapes or glyphLine for strokes. Both leave the path empty, so a painter can add layers one
 * after another, later ones on top. The caller moves and scales the context first; paintIcon and
 * paintOffBar then restore whatever they change.
 */
#include "ui_icons.h"

#include <cmath>
#include <functional>
#include <map>

#include "shapes.h"
#include "surface.h"

namespace levelgen {
namespace {
const Rgb kGlyph = {1, 1, 1};
const Rgb kGlyphEdge = {0.16, 0.12, 0.24};

// Fills the current path as a glyph: a dark edge under a white face.
void glyph(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The white fill covers the inner half of this stroke, leaving 0.08 units of edge, or about 4
    // pixels on a button scaled by 54.
    cairo_set_line_width(cr, 0.16);
    setColour(cr, kGlyphEdge, 0.85);
    cairo_stroke_preserve(cr);
    setColour(cr, kGlyph);
    cairo_fill(cr);
}

// Strokes the current path as a glyph line of the given width.
void glyphLine(cairo_t* cr, double width) {
    // Stroking clears the path, so a copy is kept for the white pass. The dark pass is 0.16 wider,
    // which shows 0.08 on each side and matches the edge that glyph leaves.
    cairo_path_t* p = cairo_copy_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width + 0.16);
    setColour(cr, kGlyphEdge, 0.85);
    cairo_stroke(cr);
    cairo_append_path(cr, p);
    cairo_set_line_width(cr, width);
    setColour(cr, kGlyph);
    cairo_stroke(cr);
    cairo_path_destroy(p);
}

// Only adds the path, so several triangles can share one glyph call. The tip lies at cx + 0.6 s
// and the back at cx - 0.45 s: for "play", from -0.37 to 0.68.
void triangleRight(cairo_t* cr, double cx, double s) {
    cairo_move_to(cr, cx - s * 0.45, -s * 0.6);
    cairo_line_to(cr, cx + s * 0.6, 0);
    cairo_line_to(cr, cx - s * 0.45, s * 0.6);
    cairo_close_path(cr);
}

void gear(cairo_t* cr) {
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // Sixteen arcs of 22.5 degrees alternate between the tooth radius 0.68 and the gap radius
        // 0.5. cairo_arc draws a line from the current point to its start, and those lines form
        // the sides of the teeth.
        double a0 = i * kPi / teeth, a1 = (i + 1) * kPi / teeth;
        double r = i % 2 ? 0.5 : 0.68;
        if (i == 0) cairo_move_to(cr, r * std::cos(a0), r * std::sin(a0));
        cairo_arc(cr, 0, 0, r, a0, a1);
    }
    cairo_close_path(cr);
    // Starts the hole as a separate subpath, so no line joins it to the rim. It runs the opposite
    // way round, which under cairo's default winding rule leaves it unfilled.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, 0.22, 2 * kPi, 0);
    cairo_close_path(cr);
    glyph(cr);
}

void speaker(cairo_t* cr) {
    polygonPath(cr, {{-0.6, -0.2}, {-0.35, -0.2}, {0.0, -0.5}, {0.0, 0.5}, {-0.35, 0.2}, {-0.6, 0.2}});
    glyph(cr);
}

const std::map<std::string, std::function<void(cairo_t*)>>& painters() {
    // Built on the first call and then reused. The keys are the names that callers pass to
    // paintIcon.
    static const std::map<std::string, std::function<void(cairo_t*)>> all = {
        {"play", [](cairo_t* cr) { triangleRight(cr, 0.08, 1.0); glyph(cr); }},
        {"resume", [](cairo_t* cr) { triangleRight(cr, 0.08, 0.95); glyph(cr); }},
        {"pause", [](cairo_t* cr) {
             roundedRect(cr, -0.42, -0.55, 0.28, 1.1, 0.08);
             roundedRect(cr, 0.14, -0.55, 0.28, 1.1, 0.08);
             glyph(cr);
         }},
        {"next", [](cairo_t* cr) {
             triangleRight(cr, -0.22, 0.8);
             // The triangles overlap, from -0.58 to 0.26 and from 0.02 to 0.86. Being in one path,
             // they share a single white face.
             triangleRight(cr, 0.38, 0.8);
             glyph(cr);
         }},
        {"hint", [](cairo_t* cr) {
             circlePath(cr, -0.12, -0.12, 0.42);
             cairo_new_sub_path(cr);
             // Runs backwards to cut the lens opening, as in gear. The handle below starts about
             // 0.45 from the lens's centre, just at its rim.
             cairo_arc_negative(cr, -0.12, -0.12, 0.24, 2 * kPi, 0);
             cairo_close_path(cr);
             glyph(cr);
             cairo_move_to(cr, 0.2, 0.2);
             cairo_line_to(cr, 0.55, 0.55);
             glyphLine(cr, 0.2);
         }},
        {"home", [](cairo_t* cr) {
             polygonPath(cr, {{0, -0.65}, {0.65, -0.02}, {0.45, -0.02}, {0.45, 0.58}, {0.12, 0.58}, {0.12, 0.2},
                              {-0.12, 0.2}, {-0.12, 0.58}, {-0.45, 0.58}, {-0.45, -0.02}, {-0.65, -0.02}});
             glyph(cr);
         }},
        {"retry", [](cairo_t* cr) {
             // Sweeps from -63 to 243 degrees, leaving a gap of 54 degrees at the top; the
             // arrowhead is then painted over the arc's starting end.
             cairo_arc(cr, 0, 0, 0.45, -kPi * 0.35, kPi * 1.35);
             glyphLine(cr, 0.2);
             polygonPath(cr, {{0.1, -0.72}, {0.5, -0.45}, {0.12, -0.2}});
             glyph(cr);
         }},
        {"levels", [](cairo_t* cr) {
             // i % 2 picks the column and i / 2 the row. Steps of 0.56 with squares of 0.44 leave
             // gaps of 0.12.
             for (int i = 0; i < 4; ++i) roundedRect(cr, -0.5 + (i % 2) * 0.56, -0.5 + (i / 2) * 0.56, 0.44, 0.44, 0.1);
             glyph(cr);
         }},
        {"settings", gear},
        {"share", [](cairo_t* cr) {
             // The connecting lines come first, so the three discs cover their ends and corner.
             cairo_move_to(cr, 0.35, -0.4);
             cairo_line_to(cr, -0.35, 0);
             cairo_line_to(cr, 0.35, 0.4);
             glyphLine(cr, 0.12);
             circlePath(cr, 0.35, -0.4, 0.2);
             circlePath(cr, -0.35, 0, 0.2);
             circlePath(cr, 0.35, 0.4, 0.2);
             glyph(cr);
         }},
        {"rate", [](cairo_t* cr) { starPath(cr, 0, 0.05, 0.68, 0.3, 5); glyph(cr); }},
        {"privacy", [](cairo_t* cr) {
             cairo_move_to(cr, 0, -0.62);
             cairo_curve_to(cr, 0.25, -0.45, 0.45, -0.45, 0.5, -0.45);
             cairo_curve_to(cr, 0.5, 0.1, 0.3, 0.45, 0, 0.62);
             cairo_curve_to(cr, -0.3, 0.45, -0.5, 0.1, -0.5, -0.45);
             cairo_curve_to(cr, -0.45, -0.45, -0.25, -0.45, 0, -0.62);
             cairo_close_path(cr);
             glyph(cr);
             cairo_move_to(cr, -0.2, 0.0);
             cairo_line_to(cr, -0.03, 0.18);
             cairo_line_to(cr, 0.25, -0.18);
             // A plain dark stroke instead of glyphLine, because a white line would not show on
             // the white shield.
             cairo_set_line_width(cr, 0.14);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             setColour(cr, kGlyphEdge);
             cairo_stroke(cr);
         }},
        {"more", [](cairo_t* cr) {
             for (double x : {-0.45, 0.0, 0.45}) circlePath(cr, x, 0, 0.16);
             glyph(cr);
         }},
        {"close", [](cairo_t* cr) {
             cairo_move_to(cr, -0.42, -0.42);
             cairo_line_to(cr, 0.42, 0.42);
             cairo_move_to(cr, 0.42, -0.42);
             cairo_line_to(cr, -0.42, 0.42);
             // Both diagonals are stroked together, so neither one's dark edge cuts across the
             // other's white.
             glyphLine(cr, 0.26);
         }},
        {"back", [](cairo_t* cr) {
             cairo_move_to(cr, 0.5, 0.45);
             cairo_curve_to(cr, 0.5, -0.1, 0.2, -0.2, -0.2, -0.2);
             glyphLine(cr, 0.2);
             polygonPath(cr, {{-0.62, -0.2}, {-0.2, -0.58}, {-0.2, 0.18}});
             glyph(cr);
         }},
        {"arrow_left", [](cairo_t* cr) {
             cairo_move_to(cr, 0.2, -0.5);
             cairo_line_to(cr, -0.3, 0);
             cairo_line_to(cr, 0.2, 0.5);
             glyphLine(cr, 0.26);
         }},
        {"arrow_right", [](cairo_t* cr) {
             cairo_move_to(cr, -0.2, -0.5);
             cairo_line_to(cr, 0.3, 0);
             cairo_line_to(cr, -0.2, 0.5);
             glyphLine(cr, 0.26);
         }},
        {"video", [](cairo_t* cr) {
             roundedRect(cr, -0.62, -0.4, 0.85, 0.8, 0.14);
             polygonPath(cr, {{0.28, -0.1}, {0.65, -0.38}, {0.65, 0.38}, {0.28, 0.1}});
             glyph(cr);
             // Drawn after the camera body and filled red, without the usual dark edge, so it
             // stands out on the white.
             triangleRight(cr, -0.2, 0.36);
             setColour(cr, {0.9, 0.3, 0.35});
             cairo_fill(cr);
         }},
        {"quit", [](cairo_t* cr) {
             // The ring is open for 72 degrees at the top, where the upright stroke passes
             // through.
             cairo_arc(cr, 0, 0.05, 0.5, -kPi * 0.3, kPi * 1.3);
             glyphLine(cr, 0.18);
             cairo_move_to(cr, 0, -0.62);
             cairo_line_to(cr, 0, -0.05);
             glyphLine(cr, 0.18);
         }},
        {"sound", [](cairo_t* cr) {
             speaker(cr);
             // Two waves of about 46 degrees either side of straight right. speaker leaves no path
             // behind, so no line ties them to the cone.
             cairo_arc(cr, 0.05, 0, 0.3, -0.8, 0.8);
             glyphLine(cr, 0.1);
             cairo_arc(cr, 0.05, 0, 0.52, -0.8, 0.8);
             glyphLine(cr, 0.1);
         }},
        {"music", [](cairo_t* cr) {
             cairo_move_to(cr, -0.18, 0.38);
             cairo_line_to(cr, -0.18, -0.5);
             cairo_line_to(cr, 0.45, -0.62);
             cairo_line_to(cr, 0.45, 0.25);
             glyphLine(cr, 0.13);
             ellipsePath(cr, -0.33, 0.4, 0.2, 0.15);
             ellipsePath(cr, 0.3, 0.27, 0.2, 0.15);
             glyph(cr);
         }},
        {"vibration", [](cairo_t* cr) {
             roundedRect(cr, -0.26, -0.55, 0.52, 1.1, 0.12);
             glyph(cr);
             roundedRect(cr, -0.15, -0.4, 0.3, 0.7, 0.04);
             setColour(cr, {0.45, 0.55, 0.75});
             cairo_fill(cr);
             // s mirrors the zigzag to the other side; both go into one path and are stroked once
             // after the loop.
             for (double s : {-1.0, 1.0}) {
                 cairo_move_to(cr, s * 0.42, -0.3);
                 cairo_line_to(cr, s * 0.52, -0.15);
                 cairo_line_to(cr, s * 0.42, 0.0);
                 cairo_line_to(cr, s * 0.52, 0.15);
                 cairo_line_to(cr, s * 0.42, 0.3);
             }
             glyphLine(cr, 0.08);
         }},
        {"tick", [](cairo_t* cr) {
             cairo_move_to(cr, -0.5, 0.02);
             cairo_line_to(cr, -0.14, 0.4);
             cairo_line_to(cr, 0.55, -0.42);
             glyphLine(cr, 0.24);
         }},
        {"zoom_out", [](cairo_t* cr) {
             cairo_move_to(cr, 0.22, 0.22);
             cairo_line_to(cr, 0.62, 0.62);
             glyphLine(cr, 0.22);
             cairo_new_sub_path(cr);
             cairo_arc(cr, -0.12, -0.12, 0.46, 0, 2 * kPi);
             glyphLine(cr, 0.16);
             // The minus bar. The lens is stroked and not filled, so the background shows around
             // the bar.
             cairo_move_to(cr, -0.36, -0.12);
             cairo_line_to(cr, 0.12, -0.12);
             glyphLine(cr, 0.14);
         }},
        {"lock", [](cairo_t* cr) {
             cairo_arc(cr, 0, -0.15, 0.3, kPi, 2 * kPi);
             cairo_line_to(cr, 0.3, 0.05);
             cairo_move_to(cr, -0.3, 0.05);
             cairo_line_to(cr, -0.3, -0.15);
             glyphLine(cr, 0.14);
             // Painted over the shackle: the body's top at -0.02 hides the leg ends at 0.05.
             roundedRect(cr, -0.45, -0.02, 0.9, 0.65, 0.12);
             glyph(cr);
             circlePath(cr, 0, 0.25, 0.08);
             setColour(cr, kGlyphEdge);
             cairo_fill(cr);
         }},
    };
    return all;
}

}  // namespace

void paintIcon(cairo_t* cr, const std::string& name) {
    auto it = painters().find(name);
    // An unknown name draws nothing and raises no error, so a missing glyph shows only in the
    // picture.
    if (it == painters().end()) return;
    Saved keep(cr);
    // The path is not part of the saved state, so any left by the caller is dropped here;
    // otherwise it would be painted with the glyph.
    cairo_new_path(cr);
    it->second(cr);
}

void paintOffBar(cairo_t* cr) {
    Saved keep(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.6, -0.6);
    cairo_line_to(cr, 0.6, 0.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The dark stroke of 0.34 under the red one of 0.2 leaves an edge of 0.07 on each side. The
    // path is preserved between the two strokes.
    cairo_set_line_width(cr, 0.34);
    setColour(cr, {0.16, 0.12, 0.24}, 0.85);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 0.2);
    setColour(cr, {0.95, 0.3, 0.3});
    cairo_stroke(cr);
}

}  // namespace levelgen
