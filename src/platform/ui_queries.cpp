// The engine's questions about the screen: the main camera, whether a pointer is over the
// UI, where a UI object's centre is on screen.
#include "camera.h"
#include "draw_list.h"
#include "engine.h"
#include "engine_internals.h"
#include "scene_object.h"
#include "ui/press_snapshot.h"
#include "ui/ui_geometry.h"

namespace dt {

namespace {
// Depth first through active objects, stopping at the first hit: the main camera usually
// sits near the top of the first root, and a walk that stops early needs no cache that a
// copied or destroyed object would make stale.
Camera* firstMainCamera(const SceneObject& o) {
    if (!o.activeSelf()) return nullptr;
    for (const auto& c : o.components())
        if (detail::isA<Camera>(*c))
            if (auto* cam = static_cast<Camera*>(c.get()); cam->enabled() && cam->main) return cam;
    for (const auto& ch : o.children())
        if (Camera* cam = firstMainCamera(*ch)) return cam;
    return nullptr;
}
}  // namespace

Camera* Engine::mainCamera() const {
    for (const auto* list : Internals::rootLists(*this))
        for (auto& root : *list)
            if (Camera* cam = firstMainCamera(*root)) return cam;
    return nullptr;
}

bool Engine::isPointerOverUiAt(Vec2 screen) const {
    return ui::pressedOverUi(*this, screen) || topUiObjectAt(*this, screen) != nullptr;
}

bool Engine::isPointerOverUi(int fingerId) const {
    for (const Touch& t : input_.touches)
        if (t.fingerId == fingerId) return isPointerOverUiAt(t.position);
    // The mouse, the primary finger, or a finger the backend did not list: the primary
    // pointer's position is the best knowledge of where it is.
    return isPointerOverUiAt(input_.primaryPosition);
}

Vec2 Engine::uiObjectScreenCenter(const SceneObject& obj) const {
    if (auto pose = ui::poseOf(obj)) {
        const Vec2 mn = pose->space.min();
        const Vec2 centre{mn.x + pose->space.size.x * 0.5f, mn.y + pose->space.size.y * 0.5f};
        return pose->frame.toScreen(pose->toCanvas.apply(centre));
    }
    if (const Camera* cam = mainCamera()) return cam->worldToScreen(obj.worldPosition());
    return {screenSize().x * 0.5f, screenSize().y * 0.5f};
}

}  // namespace dt
