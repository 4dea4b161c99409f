#pragma once
// Building blocks of the backdrops: skies, star fields, rolling hills, ground, room walls
// and floors. Backdrops are drawn identically in both pictures; they hold no differences.
#include <cairo.h>

#include "rng.h"
#include "theme.h"

namespace levelgen {

void skyGradient(cairo_t* cr, const Backdrop& b);
void starField(cairo_t* cr, const Backdrop& b, Rng& rng, int count);
// A band of hills whose ridge waves around baseY; filled down to the bottom edge.
void hillBand(cairo_t* cr, const Backdrop& b, Rng& rng, double baseY, double amplitude, Rgb colour,
              double waves = 3);
void groundGradient(cairo_t* cr, const Backdrop& b, double fromY);
// Short strokes of grass or pebbles scattered over the ground.
void groundSpeckles(cairo_t* cr, const Backdrop& b, Rng& rng, Rgb colour, int count);
// A soft far cloud (not a prop, never changes).
void farCloud(cairo_t* cr, double cx, double cy, double w, double alpha);
// An indoor back wall (top to horizon) and a floor of boards below it.
void roomWall(cairo_t* cr, const Backdrop& b, Rgb top, Rgb low);
void plankFloor(cairo_t* cr, const Backdrop& b, Rgb top, Rgb low, int boards);
// Darkens the picture's edges a little.
void vignette(cairo_t* cr, const Backdrop& b, double alpha);

}  // namespace levelgen
