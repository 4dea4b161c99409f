#include "play/level_geometry.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace game {

RaycastHit2D raycastAt(dt::Engine& engine, dt::Vec2 world) {
    return RaycastHit2D{dt::CompRef<dt::BoxCollider2D>(dt::overlapPoint(engine, world)), world};
}

void placeOverWorldPoint(dt::Engine& engine, dt::SceneObject& marker, dt::Vec3 world) {
    dt::SceneObject* canvas = engine.find("Canvas");
    dt::Camera* camera = engine.mainCamera();
    if (!canvas || !camera) return;
    const dt::Vec2 size = canvas->rectSize();
    const dt::Vec2 v = camera->worldToViewport(world);
    marker.rect().anchoredPosition = dt::Vec2(v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f);
}

}  // namespace game
