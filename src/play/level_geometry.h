#pragma once
// Where things sit in a level, for every controller that judges taps on two pictures: the
// point query a tap makes, the right picture's offset from the left one, a difference's twin
// on the other picture, and placing a centre-anchored UI marker over a world point.
#include "platform/collider.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace dt {
class Engine;
class SceneObject;
}  // namespace dt

namespace game {

// The right picture is the left one moved this far along x (world units).
inline constexpr float kPictureOffset = 9.6f;

// Result of the point query a tap makes: the collider under the tap's world point, if any.
struct RaycastHit2D {
    dt::CompRef<dt::BoxCollider2D> collider;
    dt::Vec2 point;
    explicit operator bool() const { return static_cast<bool>(collider); }
};

// The first enabled collider under a world point.
RaycastHit2D raycastAt(dt::Engine& engine, dt::Vec2 world);

// The same place on the other picture: one picture offset away, across x = 0.
inline dt::Vec3 twinPoint(dt::Vec3 p) { return {p.x > 0 ? p.x - kPictureOffset : p.x + kPictureOffset, p.y, 0}; }

// The world rectangle (y up) a picture's SpriteRenderer covers; empty without one.
dt::Rect spriteBounds(const dt::SceneObject* picture);

// Places a centre-anchored marker over a world point: the viewport fraction times the "Canvas"
// size, around its centre, so it lands right for any canvas size. Without a "Canvas" or a main
// camera the marker stays where it is.
void placeOverWorldPoint(dt::Engine& engine, dt::SceneObject& marker, dt::Vec3 world);

}  // namespace game
