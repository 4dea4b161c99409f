#pragma once
// A composed picture: a backdrop and an ordered list of placed objects. The right picture
// is the left one's scene with the differences applied.
#include <vector>

#include "geometry.h"
#include "surface.h"
#include "theme.h"

namespace levelgen {

struct Item {
    const PropKind* kind = nullptr;
    double x = 0, y = 0;  // base centre in px
    double height = 100;  // px
    Look look;
    bool flipped = false;
    double tilt = 0;      // radians
    bool landmark = false;
    bool centrepiece = false;  // the focal group's table: it holds things, so it never changes
    bool ground = true;   // gets a contact shadow
    // The shelf or table top it stands on, in px (restX0 < restX1), so a move keeps it there,
    // and the foot of the furniture that holds it (it is drawn just after that).
    double restX0 = 0, restX1 = 0, restDepth = 0;
    int id = 0;           // stable identity across the pair
};

struct Scene {
    const Theme* theme = nullptr;
    const Setting* setting = nullptr;
    std::vector<const PropKind*> cast;  // the props that belong in this setting
    Backdrop backdrop;
    std::vector<Item> items;  // in drawing order
    double wallRail = 0;      // y of the top of every hung thing, in px
};

// Paints one item onto cr.
void paintItem(cairo_t* cr, const Item& item);
// The pixels an item can touch (its ink, contact shadow included) in a picture of `scale`
// pixels per drawing unit, rounded outwards.
Rect inkBounds(const Item& item, int scale);
// The whole picture in pixels.
Rect pictureRect(const Backdrop& b);
// Paints the scene's backdrop alone, to be reused under several item sets.
Surface renderBackdrop(const Scene& scene);
// Paints the whole scene onto a new opaque picture; with a backdrop picture, that stands
// in for drawing the backdrop again.
Surface renderScene(const Scene& scene, const Surface* backdrop = nullptr);
// The same for a window of the picture only (window.x, window.y at the top left, in pixels).
Surface renderWindow(const Scene& scene, const Rect& window, const Surface& backdrop);

}  // namespace levelgen
