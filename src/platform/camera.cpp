// The orthographic camera: its view (2 x orthographicSize high, aspect times as wide, centred
// on the camera's world position) fills the logical screen.
#include "camera.h"

#include "engine.h"
#include "scene_object.h"

namespace dt {

namespace {
// Converts points between world, viewport and screen through a View read afresh from the camera
// and engine by each conversion. worldToScreen goes by way of worldToViewport and then flips y,
// since screen y grows downward; screenToWorld undoes both steps.
struct View {
    Vec3 centre;
    float w, h;
    Vec2 screen;
};
View viewOf(const Camera& c) {
    const float h = 2 * c.orthographicSize;
    return {c.object().worldPosition(), c.aspect * h, h, c.engine().screenSize()};
}
}  // namespace

Vec2 Camera::worldToViewport(Vec3 world) const {
    const View v = viewOf(*this);
    // A view without width or height would divide by zero, so every point maps to the centre.
    if (v.w == 0 || v.h == 0) return {0.5f, 0.5f};
    return {(world.x - v.centre.x) / v.w + 0.5f, (world.y - v.centre.y) / v.h + 0.5f};
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    const View v = viewOf(*this);
    const Vec2 vp = worldToViewport(world);
    // With orthographicSize 5.4, a point 2.7 above the centre has vp.y 0.75, which is y 270 on a
    // 1080-high screen.
    return {vp.x * v.screen.x, (1 - vp.y) * v.screen.y};
}

Vec3 Camera::screenToWorld(Vec2 screen) const {
    const View v = viewOf(*this);
    const float vx = v.screen.x > 0 ? screen.x / v.screen.x : 0.5f;
    const float vy = v.screen.y > 0 ? 1 - screen.y / v.screen.y : 0.5f;
    return {v.centre.x + (vx - 0.5f) * v.w, v.centre.y + (vy - 0.5f) * v.h, v.centre.z};
}

void Camera::reflect(TypeBuilder<Camera>& t) {
    t.field("orthographicSize", &Camera::orthographicSize)
        .field("aspect", &Camera::aspect)
        .field("main", &Camera::main)
        .field("background", &Camera::background);
}

}  // namespace dt
