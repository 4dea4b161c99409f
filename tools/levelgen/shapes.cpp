/*
 * Adds shapes to a Cairo context's current path and paints them. A caller normally builds a path
 * in its own units, then calls a paint function that uses it up; dropShadow can go between the two
 * because it puts the path back. Path functions add to what is already there, except archPath,
 * which starts afresh. Widths given in pixels go through px, so outlines look equally thick at
 * different scales. The shadow and glow painters make their own round path and fill it at once.
 */
#include "shapes.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace levelgen {
namespace {
const Rgb kInk = {0.13, 0.09, 0.17};
}  // namespace

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Radii are cut to half the shorter side so that corners never overlap: a 10 by 4 box asked
    // for radius 3 gets 2.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, the first arc would be joined by a line to the point where the
    // previous path ended. The straight sides need no calls of their own, since each arc is linked
    // to the one before it.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Scaling by zero would leave a matrix that cannot be inverted and put the context into an
    // error state, in which later drawing is ignored.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // Points are transformed as they are added, so the ellipse survives the restore, while a later
    // stroke uses the caller's scale and keeps an even width.
    cairo_restore(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void archPath(cairo_t* cr, double halfWidth, double shoulder) {
    cairo_new_path(cr);
    cairo_move_to(cr, -halfWidth, 0);
    cairo_line_to(cr, -halfWidth, -shoulder);
    // Up is negative y, so the arc from kPi to 2 * kPi runs over the top. A half width of 10 on a
    // shoulder of 20 reaches y = -30.
    cairo_arc(cr, 0, -shoulder, halfWidth, kPi, 2 * kPi);
    cairo_line_to(cr, halfWidth, 0);
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, std::initializer_list<Pt> points) {
    bool first = true;
    for (const Pt& p : points) {
        if (first) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back puts the first tip straight up when turn is 0. Tips and notches
        // alternate: 5 points give ten corners, 36 degrees apart.
        double a = -kPi / 2 + turn + i * kPi / points;
        double r = i % 2 ? inner : outer;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double s) {
    // Starts at the bottom tip, curves up the left side to the notch at 0.3 s above the centre,
    // then mirrors that curve back down the right side.
    cairo_move_to(cr, cx, cy + s * 0.45);
    cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.1, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.1, cx, cy + s * 0.45);
    cairo_close_path(cr);
}

Rgb outlineOf(Rgb c) { return mix(c, kInk, 0.72); }

double px(cairo_t* cr, double pixels) {
    double dx = pixels, dy = 0;
    cairo_device_to_user_distance(cr, &dx, &dy);
    // The length of the converted vector is used, so a rotated context gives the same width: under
    // a scale of 4, 2 pixels become 0.5 units.
    return std::hypot(dx, dy);
}

void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void paintShape(cairo_t* cr, Rgb c, const Shade& shade) {
    double x0, y0, x1, y1;
    // The gradient spans the bounds of the whole current path, so several blobs painted together
    // share one run of light to dark.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* g = shade.horizontal ? cairo_pattern_create_linear(x0, 0, x1, 0)
                                          : cairo_pattern_create_linear(0, y0, 0, y1);
    Rgb top = lighten(c, shade.light), bottom = darken(c, shade.dark);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    // The outline is stroked under the fill, so overlapping blobs of one shape show only
    // their outer edge.
    if (shade.outline > 0) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Half of a stroke falls inside the path and is hidden by the fill, so the width is
        // doubled: 2.2 asks for a 4.4 pixel stroke, of which 2.2 stay visible.
        cairo_set_line_width(cr, px(cr, shade.outline * 2));
        setColour(cr, outlineOf(c));
        cairo_stroke_preserve(cr);
    }
    cairo_set_source(cr, g);
    // The context holds its own reference to the pattern, so this one can be dropped before the
    // fill.
    cairo_pattern_destroy(g);
    cairo_fill(cr);
}

void crescentPath(cairo_t* cr, double cx, double cy, double r, double dx, double dy, double r2) {
    double d = std::hypot(dx, dy);
    // The distance from the first centre to the line through the two crossing points; h is half
    // the gap between them. With r = r2 = 5 and an offset of (6, 0), a is 3 and h is 4, so the
    // circles cross at (3, 4) and (3, -4) from the centre. The offset must not be zero, as d is a
    // divisor.
    double a = (r * r - r2 * r2 + d * d) / (2 * d);
    double h = std::sqrt(std::max(0.0, r * r - a * a));
    double ux = dx / d, uy = dy / d;
    double plusX = cx + a * ux - h * uy, plusY = cy + a * uy + h * ux;
    double minusX = cx + a * ux + h * uy, minusY = cy + a * uy - h * ux;
    double alpha = std::atan2(uy, ux), beta = std::acos(std::clamp(a / r, -1.0, 1.0));
    double ox = cx + dx, oy = cy + dy;
    cairo_new_sub_path(cr);
    // Cairo raises the end angle until it passes the start, so this arc goes the long way round,
    // away from the second disc. The negative arc then returns along the second circle's edge
    // inside the first, cutting out the bite.
    cairo_arc(cr, cx, cy, r, alpha + beta, alpha - beta);
    cairo_arc_negative(cr, ox, oy, r2, std::atan2(minusY - oy, minusX - ox), std::atan2(plusY - oy, plusX - ox));
    cairo_close_path(cr);
}

void fillFlat(cairo_t* cr, Rgb c, double alpha) {
    setColour(cr, c, alpha);
    cairo_fill(cr);
}

void strokeLine(cairo_t* cr, Rgb c, double widthPx, double alpha) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, px(cr, widthPx));
    setColour(cr, c, alpha);
    cairo_stroke(cr);
}

void dropShadow(cairo_t* cr, double dxPx, double dyPx, double alpha) {
    // Cairo's save and restore do not cover the path, so it is copied here and put back at the
    // end.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    double dx = dxPx, dy = dyPx;
    // Converting the offset from pixels keeps the shadow falling the same way in the picture even
    // when the shape is rotated.
    cairo_device_to_user_distance(cr, &dx, &dy);
    cairo_new_path(cr);
    cairo_translate(cr, dx, dy);
    cairo_append_path(cr, path);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha * 0.55);
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Two wider, fainter strokes over the filled copy soften its edge, reaching 1.5 and 3 pixels
    // outwards.
    for (double w : {3.0, 6.0}) {
        cairo_set_line_width(cr, px(cr, w));
        cairo_set_source_rgba(cr, 0, 0, 0, alpha * 0.25);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // The copy holds user coordinates, so it must be added after the restore, when the shadow's
    // shift is gone.
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // The gradient is built for a unit circle and stretched by the scale above, and it reaches
    // zero alpha at the rim, so the ellipse has no visible edge.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0, 0, 0, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// A white glow of radius 1, squashed into the ellipse.
void glint(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    glow(cr, 0, 0, 1, {1, 1, 1}, alpha);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    // The colour stays the same and only alpha falls to zero. The radius is in current units,
    // which lets glint draw a unit glow under its own scale.
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Call this before centredTextPath, which measures with the font currently set. The size is in
// user units, so it follows the transform.
void setFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

void centredTextPath(cairo_t* cr, const std::string& text, double cx, double cy) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Centres the visible ink, not the advance width or baseline. Ink 40 wide with a bearing of 2,
    // centred on 100, starts from 78 and covers 80 to 120.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
}

void releaseFonts() {
    // Cairo's font caches hold fontconfig objects, so they must go before fontconfig itself shuts
    // down.
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace levelgen
