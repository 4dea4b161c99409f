/*
 * Searches the non-persistent roots depth first, each parent before its children, for a named
 * object carrying a Button.
 */
#include "back_control.h"

#include <string_view>

#include "../engine.h"
#include "../ui/button.h"

namespace dt::sdl {

namespace {
SceneObject* findNamed(const SceneObject& o, std::string_view name) {
    // An inactive object hides its whole subtree.
    if (!o.activeSelf()) return nullptr;
    if (o.name() == name && o.getComponent<Button>()) return const_cast<SceneObject*>(&o);
    for (const auto& ch : o.children())
        if (SceneObject* hit = findNamed(*ch, name)) return hit;
    return nullptr;
}
}  // namespace

SceneObject* findBackControl(const Engine& engine) {
    // Names are the outer loop, so a BackButton under the last root beats a PauseButton under the
    // first.
    for (std::string_view name : {"BackButton", "PauseButton"})
        for (SceneObject* root : engine.roots())
            if (!root->persistent())
                if (SceneObject* hit = findNamed(*root, name)) return hit;
    return nullptr;
}

}  // namespace dt::sdl
