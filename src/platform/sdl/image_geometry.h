#pragma once
// The shapes an image is drawn with, as plain rectangles and polygons (no SDL here, so the
// arithmetic can be checked on its own). Screen rectangles are y-down; source rectangles
// are in picture pixels, y-down from the picture's top left.
#include <vector>

#include "../math.h"
#include "../ui/image.h"

namespace dt::sdl {

// One piece of a picture drawn into one screen rectangle.
struct Patch {
    Rect dst;
    Rect src;
};

// The nine pieces of a sliced picture stretched over `dst`. `border` is the sprite's
// (left, bottom, right, top) in picture pixels, drawn `unitScale` screen pixels per picture
// pixel; when the corners would overlap they shrink in proportion. `pictureSize` and the
// pieces' sources are in texture pixels, `textureScale` of them per picture pixel (a
// reduced copy of a big picture). Empty pieces are left out.
std::vector<Patch> nineSlice(Rect dst, Vec2 pictureSize, const float border[4], float unitScale,
                             float textureScale = 1);

// A horizontally or vertically filled image: the shown part of `dst` and of `src`.
// Horizontal origin 0 fills from the left, 1 from the right; vertical origin 0 from the
// bottom, 1 from the top. `amount` is clamped to 0..1.
Patch linearFill(Rect dst, Rect src, FillMethod method, int origin, float amount);

// A radial fill clockwise from the top centre: the polygon of the shown part as a fan
// around the centre, in unit coordinates (0..1 of the rectangle, y down). The first point
// is the centre; consecutive pairs after it span the fan's triangles. Empty for amount <= 0;
// the full square (centre plus the boundary walked all the way round) for amount >= 1.
std::vector<Vec2> radialFillFan(float amount);

// The largest rectangle of the picture's shape centred in `dst` (preserve aspect).
Rect fitAspect(Rect dst, Vec2 pictureSize);

}  // namespace dt::sdl
