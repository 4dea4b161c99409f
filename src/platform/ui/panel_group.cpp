/*
 * Registers the group's three settings and the two calls that switch them together, under
 * scene-file names.
 */
#include "panel_group.h"

namespace dt {

void PanelGroup::reflect(TypeBuilder<PanelGroup>& t) {
    t.field("alpha", &PanelGroup::alpha)
        .field("interactable", &PanelGroup::interactable)
        .field("blocksInput", &PanelGroup::blocksInput)
        .op("open", &PanelGroup::open)
        .op("close", &PanelGroup::close);
}

}  // namespace dt
