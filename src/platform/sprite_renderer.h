#pragma once
// A picture in the world (not UI): centred on its object, `size` in world units, scaled by
// the object's scale; drawn under the camera in sortingOrder, then hierarchy order. It may
// show only a part of its picture, enlarged to the whole size (a zoomed view).
#include "assets.h"
#include "component.h"
#include "math.h"
#include "registry.h"

namespace dt {

class SpriteRenderer : public ComponentOf<SpriteRenderer> {
public:
    Sprite sprite;
    Color color{};
    Vec2 size{1, 1};
    int sortingOrder = 0;
    bool flipX = false;
    // The part of the picture shown across the whole size (0..1 of the picture, from its top
    // left): less than all of it enlarges that part, as a zoomed view does.
    Rect shownPart{0, 0, 1, 1};
    // The most the picture is ever shown enlarged (by a zoom): its texture is kept sharp up
    // to that many times its drawn size, never beyond the picture's own pixels.
    float magnification = 1;
    static void reflect(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace dt
