/*
 * Composes a picture in layers: the backdrop, the items in list order, then the setting's air if
 * it has one. Backdrop pixels are copied at one unit per pixel, while painting runs in drawing
 * units under a temporary device scale. inkBounds measures through the same paintItem that draws,
 * so bounds follow any change to the painting.
 */
#include "scene.h"

#include <cmath>

#include "shapes.h"

namespace levelgen {

void paintItem(cairo_t* cr, const Item& item) {
    Saved keep(cr);
    cairo_translate(cr, item.x, item.y);
    // Drawn before the rotation and scaling, so the shadow stays level under a tilted item and its
    // sizes are in drawing units.
    if (item.ground && item.kind->shadow)
        groundShadow(cr, 0, -item.height * 0.01, item.height * item.kind->aspect * 0.55, item.height * 0.07, 0.32);
    cairo_rotate(cr, item.tilt);
    // From here one unit is the item's height, with the base at the origin and upwards negative;
    // flipping mirrors x alone.
    cairo_scale(cr, item.flipped ? -item.height : item.height, item.height);
    if (item.kind->place == Place::Wall) {
        // A cord over a nail above it.
        const double w = item.kind->aspect * 0.3;
        cairo_move_to(cr, -w, -0.9);
        cairo_line_to(cr, 0, -1.14);
        cairo_line_to(cr, w, -0.9);
        strokeLine(cr, hex("#3a3030"), 1.6, 0.75);
        circlePath(cr, 0, -1.14, 0.035);
        fillFlat(cr, hex("#8a8078"));
    } else if (item.kind->place == Place::Ceiling) {
        // The chain or thread up to the ceiling at the top of the picture.
        cairo_move_to(cr, 0, -0.98);
        // Distance to the picture's top in item heights: an untilted item at y 300 with height 100
        // needs a line up to -3.
        cairo_line_to(cr, 0, -item.y / item.height);
        strokeLine(cr, hex("#9a9090"), 1.4, 0.8);
    }
    item.kind->paint(cr, item.look);
}

Rect inkBounds(const Item& item, int scale) {
    // Without extents the recording surface is unbounded, so ink left of or above the origin is
    // measured too.
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(rec);
    paintItem(cr, item);
    cairo_destroy(cr);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
    cairo_surface_destroy(rec);
    // An item without ink gets an empty rectangle instead of a bare antialiasing border.
    if (w <= 0 || h <= 0) return {};
    // One pixel more on each side for antialiasing.
    int x0 = static_cast<int>(std::floor(x * scale)) - 1, y0 = static_cast<int>(std::floor(y * scale)) - 1;
    // At scale 2, ink from 10.25 to 15.25 covers 20.5 to 30.5 pixels, giving x0 19, x1 32 and a
    // width of 13.
    int x1 = static_cast<int>(std::ceil((x + w) * scale)) + 1, y1 = static_cast<int>(std::ceil((y + h) * scale)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect pictureRect(const Backdrop& b) { return {0, 0, b.width * b.scale, b.height * b.scale}; }

namespace {

// Draws in drawing units onto a picture of `scale` pixels per unit; the picture keeps one
// pixel per unit afterwards for everything that reads or copies it.
template <class Draw> void drawScaled(Surface& picture, int scale, Draw draw) {
    cairo_surface_set_device_scale(picture.get(), scale, scale);
    {
        // The context ends with this block, before the flush and the return to scale 1.
        Context cr(picture);
        draw(static_cast<cairo_t*>(cr));
    }
    picture.flush();
    cairo_surface_set_device_scale(picture.get(), 1, 1);
}

}  // namespace

Surface renderBackdrop(const Scene& scene) {
    const Backdrop& b = scene.backdrop;
    Surface picture(b.width * b.scale, b.height * b.scale, false);
    drawScaled(picture, b.scale, [&](cairo_t* cr) { scene.setting->backdrop(cr, b); });
    return picture;
}

Surface renderScene(const Scene& scene, const Surface* backdrop) {
    if (!backdrop) {
        Surface own = renderBackdrop(scene);
        return renderScene(scene, &own);
    }
    return renderWindow(scene, pictureRect(scene.backdrop), *backdrop);
}

Surface renderWindow(const Scene& scene, const Rect& window, const Surface& backdrop) {
    Surface out(window.w, window.h, false);
    {
        Context cr(out);
        cairo_set_source_surface(cr, backdrop.get(), -window.x, -window.y);
        // SOURCE replaces the new surface's pixels instead of blending with them.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    }
    const double s = scene.backdrop.scale;
    drawScaled(out, scene.backdrop.scale, [&](cairo_t* cr) {
        // The window is in pixels but the shift is in drawing units: 200 pixels at scale 2 are 100
        // units.
        cairo_translate(cr, -window.x / s, -window.y / s);
        for (const Item& item : scene.items) paintItem(cr, item);
        if (scene.setting->air) scene.setting->air(cr, scene.backdrop);
    });
    return out;
}

}  // namespace levelgen
