#include "scene.h"

#include <cmath>

#include "shapes.h"

namespace levelgen {

void paintItem(cairo_t* cr, const Item& item) {
    Saved keep(cr);
    cairo_translate(cr, item.x, item.y);
    if (item.ground && item.kind->shadow)
        groundShadow(cr, 0, -item.height * 0.01, item.height * item.kind->aspect * 0.55, item.height * 0.07, 0.32);
    cairo_rotate(cr, item.tilt);
    cairo_scale(cr, item.flipped ? -item.height : item.height, item.height);
    item.kind->paint(cr, item.look);
}

Rect inkBounds(const Item& item) {
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(rec);
    paintItem(cr, item);
    cairo_destroy(cr);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
    cairo_surface_destroy(rec);
    if (w <= 0 || h <= 0) return {};
    // One pixel more on each side for antialiasing.
    int x0 = static_cast<int>(std::floor(x)) - 1, y0 = static_cast<int>(std::floor(y)) - 1;
    int x1 = static_cast<int>(std::ceil(x + w)) + 1, y1 = static_cast<int>(std::ceil(y + h)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

Surface renderBackdrop(const Scene& scene) {
    Surface picture(scene.backdrop.width, scene.backdrop.height, false);
    Context cr(picture);
    scene.theme->backdrop(cr, scene.backdrop);
    picture.flush();
    return picture;
}

Surface renderScene(const Scene& scene, const Surface* backdrop) {
    if (!backdrop) {
        Surface own = renderBackdrop(scene);
        return renderScene(scene, &own);
    }
    return renderWindow(scene, {0, 0, scene.backdrop.width, scene.backdrop.height}, *backdrop);
}

Surface renderWindow(const Scene& scene, const Rect& window, const Surface& backdrop) {
    Surface out(window.w, window.h, false);
    Context cr(out);
    cairo_set_source_surface(cr, backdrop.get(), -window.x, -window.y);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_translate(cr, -window.x, -window.y);
    for (const Item& item : scene.items) paintItem(cr, item);
    out.flush();
    return out;
}

}  // namespace levelgen
