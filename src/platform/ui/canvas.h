#pragma once
// A canvas: the root of a UI tree, drawn over the world at its reference resolution scaled
// to the game screen (1920x1080 logical). Canvases draw in sortOrder, then hierarchy order.
#include "../component.h"
#include "../math.h"
#include "../registry.h"

namespace dt {

class Canvas : public ComponentOf<Canvas> {
public:
    Vec2 referenceResolution{1920, 1080};
    int sortOrder = 0;
    static void reflect(TypeBuilder<Canvas>& t);
};

}  // namespace dt
