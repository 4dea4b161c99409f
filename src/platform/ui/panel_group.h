#pragma once
// A panel group: alpha, interactable and blocks-input for a UI subtree. Alpha multiplies
// down the tree; a non-interactable group makes the buttons below it ignore clicks; a group
// with blocksInput off lets the pointer through everything below it.
#include "../component.h"
#include "../registry.h"

namespace dt {

class PanelGroup : public ComponentOf<PanelGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksInput = true;

    void open() { alpha = 1; interactable = true; blocksInput = true; }
    void close() { alpha = 0; interactable = false; blocksInput = false; }
    static void reflect(TypeBuilder<PanelGroup>& t);
};

}  // namespace dt
