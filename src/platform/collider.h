#pragma once
// 2D box colliders in world space and the point query ("ray cast with a zero direction").
#include "component.h"
#include "math.h"
#include "registry.h"

namespace dt {

class BoxCollider2D : public ComponentOf<BoxCollider2D> {
public:
    Vec2 size{1, 1};
    Vec2 offset{};
    // The box in world space: object position + offset, size scaled by the object's scale.
    Rect worldBox() const;
    static void reflect(TypeBuilder<BoxCollider2D>& t);
};

// The first enabled collider on an active object (hierarchy order) whose box contains the
// world point; null when none.
BoxCollider2D* overlapPoint(Engine& engine, Vec2 worldPoint);

}  // namespace dt
