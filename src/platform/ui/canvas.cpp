/*
 * Registers the canvas settings as named fields for the type registry.
 */
#include "canvas.h"

namespace dt {

void Canvas::reflect(TypeBuilder<Canvas>& t) {
    t.field("referenceResolution", &Canvas::referenceResolution).field("sortOrder", &Canvas::sortOrder);
}

}  // namespace dt
