// The engine's questions about the screen: the main camera, whether a pointer is over the
// UI, where a UI object's centre is on screen.
#include <functional>

#include "camera.h"
#include "draw_list.h"
#include "engine.h"
#include "scene_object.h"
#include "ui/press_snapshot.h"
#include "ui/ui_geometry.h"

namespace dt {

Camera* Engine::mainCamera() const {
    std::function<Camera*(const SceneObject&)> search = [&](const SceneObject& o) -> Camera* {
        if (!o.activeSelf()) return nullptr;
        for (const auto& c : o.components())
            if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled() && cam->main) return cam;
        for (const auto& ch : o.children())
            if (Camera* cam = search(*ch)) return cam;
        return nullptr;
    };
    for (SceneObject* root : roots())
        if (Camera* cam = search(*root)) return cam;
    return nullptr;
}

bool Engine::isPointerOverUiAt(Vec2 screen) const {
    return ui::pressedOverUi(*this, screen) || topUiHit(buildDrawList(*this), screen) != nullptr;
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
