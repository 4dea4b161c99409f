// The layout step of each frame: grid layouts place their children (parents before
// children, so a nested grid sees its final size). Positions of UI objects follow from
// their rectangles whenever they are read, so nothing else needs refreshing here.
#include "../engine.h"
#include "../engine_hooks.h"
#include "grid_layout.h"

namespace dt::internal {

void layoutUi(Engine& engine) {
    for (GridLayout* g : engine.findAllByType<GridLayout>())
        if (g->isActiveAndEnabled()) g->layout();
}

}  // namespace dt::internal
