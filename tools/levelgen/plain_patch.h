#pragma once
// How much of a picture is one plain, empty area: the picture is cut into cells of 1/64 of
// its width; a cell is plain when its pixels keep to one colour (each channel within a few
// levels), and neighbouring plain cells of about the same colour join one patch. Gentle
// gradients join too, since every step between cells is small; texture, outlines and
// props break a patch up.
#include "surface.h"

namespace levelgen {

// The largest patch's share of the picture, 0..1.
double largestPlainShare(const Surface& picture);

}  // namespace levelgen
