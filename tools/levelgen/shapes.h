#pragma once
// Drawing primitives of the flat vector style: paths, shaded fills with a coloured outline,
// soft shadows, glints and text. Sizes given in "px" are picture pixels whatever the
// current transform, so painters can work in their own units.
#include <cairo.h>

#include <initializer_list>
#include <numbers>
#include <string>

#include "color.h"

namespace levelgen {

constexpr double kPi = std::numbers::pi;

struct Pt {
    double x, y;
};

// ---- paths -------------------------------------------------------------------------------
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void circlePath(cairo_t* cr, double cx, double cy, double r);
void polygonPath(cairo_t* cr, std::initializer_list<Pt> points);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
// A crescent: the disc (cx, cy, r) less a disc of radius r2 offset by (dx, dy).
void crescentPath(cairo_t* cr, double cx, double cy, double r, double dx, double dy, double r2);
void heartPath(cairo_t* cr, double cx, double cy, double size);
// A round-topped opening standing on the origin: sides of height `shoulder`, a half circle
// of radius `halfWidth` on them (doorways, gates, oven mouths).
void archPath(cairo_t* cr, double halfWidth, double shoulder);

// ---- paint ---------------------------------------------------------------------------------
struct Shade {
    double light = 0.28;     // how much lighter the top of the gradient is
    double dark = 0.22;      // how much darker the bottom is
    double outline = 2.2;    // outline width in px, 0 for none
    bool horizontal = false; // gradient left to right instead of top to bottom
};

// The outline colour for a fill colour: the colour sunk towards a deep ink.
Rgb outlineOf(Rgb c);
double px(cairo_t* cr, double pixels);  // pixels in current user units
void setColour(cairo_t* cr, Rgb c, double alpha = 1);
// Fills the current path with a gradient of c and strokes its outline; clears the path.
void paintShape(cairo_t* cr, Rgb c, const Shade& shade = {});
// Fills the current path flat (no outline); clears the path.
void fillFlat(cairo_t* cr, Rgb c, double alpha = 1);
// Strokes the current path; clears the path.
void strokeLine(cairo_t* cr, Rgb c, double widthPx, double alpha = 1);
// A soft dark copy of the current path, offset by (dx, dy) px; keeps the path.
void dropShadow(cairo_t* cr, double dxPx, double dyPx, double alpha = 0.22);
// A soft elliptical contact shadow on the ground.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.3);
// A white glint: a small soft ellipse that sells the gradient.
void glint(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);
// A radial glow of c fading out.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);

// ---- text (the game's rounded font) -------------------------------------------------------
void setFont(cairo_t* cr, double size, bool bold = true);
// Adds the text as a path centred on (cx, cy).
void centredTextPath(cairo_t* cr, const std::string& text, double cx, double cy);
// Frees the font caches of Cairo and fontconfig; call once at exit, after every drawing.
void releaseFonts();

}  // namespace levelgen
