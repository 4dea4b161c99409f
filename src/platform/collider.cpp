// 2D box colliders and the point query.
#include "collider.h"

#include <cmath>

#include "engine.h"
#include "engine_internals.h"
#include "scene_object.h"

namespace dt {

// Builds axis-aligned boxes from an object's world position and scale, and finds the first live
// one holding a point. Scale counts by magnitude, so a mirrored object keeps a positive size.
Rect BoxCollider2D::worldBox() const {
    const SceneObject& o = object();
    const Vec3 p = o.worldPosition();
    const Vec3 s = o.lossyScale();
    const float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
    // The offset is not scaled: at scale 2, an offset of 1 still moves the centre by 1.
    const Vec2 c{p.x + offset.x, p.y + offset.y};
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

BoxCollider2D* overlapPoint(Engine& engine, Vec2 worldPoint) {
    for (BoxCollider2D* box : Engine::Internals::allOfType<BoxCollider2D>(engine))
        if (box->enabled() && box->object().activeInHierarchy() && box->worldBox().contains(worldPoint)) return box;
    return nullptr;
}

void BoxCollider2D::reflect(TypeBuilder<BoxCollider2D>& t) {
    t.field("size", &BoxCollider2D::size).field("offset", &BoxCollider2D::offset);
}

}  // namespace dt
