#include "ui_feedback_art.h"

#include <cmath>

#include "picture_writer.h"
#include "shapes.h"
#include "surface.h"
#include "ui_icons.h"

namespace levelgen {
namespace {

void save(const Surface& s, const std::string& out, const std::string& name) { writeUiPicture(s, out + "/ui/" + name); }

// A four-pointed sparkle with a soft glow, white so a tint colours it.
Surface sparkle() {
    Surface s(96, 96, true);
    Context cr(s);
    glow(cr, 48, 48, 40, {1, 1, 1}, 0.45);
    starPath(cr, 48, 48, 46, 9, 4);
    fillFlat(cr, {1, 1, 1});
    circlePath(cr, 48, 48, 8);
    fillFlat(cr, {1, 1, 1});
    return s;
}

// Rays around an open centre: the flash behind a star as it lands.
Surface burst() {
    Surface s(320, 320, true);
    Context cr(s);
    glow(cr, 160, 160, 150, {1, 0.93, 0.6}, 0.5);
    const int rays = 14;
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * kPi * i / rays, w = 0.09;
        cairo_move_to(cr, 160 + 60 * std::cos(a - w), 160 + 60 * std::sin(a - w));
        cairo_line_to(cr, 160 + 156 * std::cos(a), 160 + 156 * std::sin(a));
        cairo_line_to(cr, 160 + 60 * std::cos(a + w), 160 + 60 * std::sin(a + w));
        cairo_close_path(cr);
    }
    fillFlat(cr, {1, 0.96, 0.75}, 0.85);
    return s;
}

// A pill of the wide buttons' shape: filled, or only its outline (for an unselected option).
Surface pill(bool outlined) {
    Surface s(420, 160, true);
    Context cr(s);
    roundedRect(cr, 14, 14, 392, 132, 66);
    if (outlined) {
        fillFlat(cr, {1, 1, 1}, 0.12);
        roundedRect(cr, 14, 14, 392, 132, 66);
        strokeLine(cr, {1, 1, 1}, 10);
        return s;
    }
    fillFlat(cr, {1, 1, 1});
    roundedRect(cr, 14, 14, 392, 132, 66);
    strokeLine(cr, {0.55, 0.55, 0.6}, 6);
    return s;
}

Surface icon(const std::string& name, int size) {
    Surface s(size, size, true);
    Context cr(s);
    cairo_translate(cr, size / 2.0, size / 2.0);
    cairo_scale(cr, size / 2.2, size / 2.2);
    paintIcon(cr, name);
    return s;
}

// The zoom-out button: a round dark-glass disc with the magnifier glyph.
Surface zoomOutButton() {
    Surface s(160, 160, true);
    Context cr(s);
    circlePath(cr, 80, 80, 74);
    fillFlat(cr, {0.12, 0.1, 0.2}, 0.78);
    circlePath(cr, 80, 80, 74);
    strokeLine(cr, {1, 1, 1}, 6, 0.9);
    cairo_translate(cr, 80, 80);
    cairo_scale(cr, 52, 52);
    paintIcon(cr, "zoom_out");
    return s;
}

}  // namespace

void addFeedbackArtJobs(const std::string& out, std::vector<std::function<void()>>& jobs) {
    jobs.push_back([out] {
        save(sparkle(), out, "sparkle");
        save(burst(), out, "burst");
        save(pill(false), out, "pill");
        save(pill(true), out, "pill_outline");
        save(icon("tick", 96), out, "tick");
        save(zoomOutButton(), out, "button_zoom_out");
    });
}

}  // namespace levelgen
