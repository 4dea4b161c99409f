/*
 * Answers tap queries and turns world positions into picture rectangles and canvas positions. The
 * functions keep no state: each reads the colliders, sprite or camera afresh when called.
 */
#include "play/level_geometry.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"

namespace game {

RaycastHit2D raycastAt(dt::Engine& engine, dt::Vec2 world) {
    return RaycastHit2D{dt::CompRef<dt::BoxCollider2D>(dt::overlapPoint(engine, world)), world};
}

dt::Rect spriteBounds(const dt::SceneObject* picture) {
    const auto* sr = picture ? picture->getComponent<dt::SpriteRenderer>() : nullptr;
    if (!sr) return {};
    const dt::Vec3 c = picture->worldPosition(), s = picture->lossyScale();
    // A mirrored picture has a negative scale; fabs keeps its width and height positive.
    const float w = sr->size.x * std::fabs(s.x), h = sr->size.y * std::fabs(s.y);
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

void placeOverWorldPoint(dt::Engine& engine, dt::SceneObject& marker, dt::Vec3 world) {
    dt::SceneObject* canvas = engine.find("Canvas");
    dt::Camera* camera = engine.mainCamera();
    if (!canvas || !camera) return;
    const dt::Vec2 size = canvas->rectSize();
    const dt::Vec2 v = camera->worldToViewport(world);
    // Measured from the canvas centre: on a 1920-wide canvas, v.x = 0.75 gives 1440 - 960 = 480.
    marker.rect().anchoredPosition = dt::Vec2(v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f);
}

}  // namespace game
