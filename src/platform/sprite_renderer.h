#pragma once
// A picture in the world (not UI): centred on its object, `size` in world units, scaled by
// the object's scale; drawn under the camera in sortingOrder, then hierarchy order.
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
    static void reflect(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace dt
