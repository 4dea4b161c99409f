#pragma once
// Painters shared by several chapters (trees, clouds, moons, stars, flowers, lanterns,
// presents, balloons). Each follows the painter convention of theme.h.
#include <cairo.h>

#include "theme.h"

namespace levelgen {

// A candle flame with its glow, standing on (cx, baseY).
void paintFlame(cairo_t* cr, double cx, double baseY, double h);

void paintRoundTree(cairo_t* cr, const Look& look);   // part: fruit in the crown
void paintPineTree(cairo_t* cr, const Look& look);    // part: a star or snow cap on top
void paintBush(cairo_t* cr, const Look& look);        // part: flowers
void paintCloud(cairo_t* cr, const Look& look);       // part: a small puff beside it
void paintCrescentMoon(cairo_t* cr, const Look& look);// part: a star by its horn
void paintSparkle(cairo_t* cr, const Look& look);     // part: small side sparkles
void paintFlower(cairo_t* cr, const Look& look);      // part: a leaf on the stem
void paintLantern(cairo_t* cr, const Look& look);     // part: the flame
void paintPresent(cairo_t* cr, const Look& look);     // part: the bow
void paintBalloon(cairo_t* cr, const Look& look);     // part: the shine stripe
void paintCandle(cairo_t* cr, const Look& look);      // part: the flame
void paintStarShape(cairo_t* cr, const Look& look);   // part: a face

}  // namespace levelgen
