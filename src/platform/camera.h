#pragma once
// The orthographic camera. The main camera is the enabled Camera with `main` set (the first
// in hierarchy order). Screen coordinates are the engine's logical screen (1920x1080, origin
// top left); viewport coordinates run 0..1 from the bottom left of the camera's view.
#include "component.h"
#include "math.h"
#include "registry.h"

namespace dt {

class Camera : public ComponentOf<Camera> {
public:
    float orthographicSize = 5.4f;  // half the view's height in world units
    float aspect = 16.0f / 9.0f;    // width / height of the view
    bool main = true;
    Color background{0, 0, 0, 1};

    Vec3 screenToWorld(Vec2 screen) const;  // z = camera's z
    Vec2 worldToViewport(Vec3 world) const;
    Vec2 worldToScreen(Vec3 world) const;

    static void reflect(TypeBuilder<Camera>& t);
};

}  // namespace dt
