// Scroll view motion: the content follows a drag along the enabled axes, then coasts with
// the drag's recent velocity and slows exponentially until it stops. An elastic view
// resists drags past its edges and springs overscrolled content back.
#include "scroll_view.h"

#include <algorithm>
#include <cmath>

#include "../engine.h"
#include "../scene_object.h"
#include "ui_geometry.h"

namespace dt {

namespace {
constexpr float kVelocityWindow = 0.1f;  // seconds of drag that the release velocity averages
constexpr float kStopSpeed = 1.0f;       // units per second under which coasting stops

// Screen pixels per local unit of the content's parent, per axis.
Vec2 pixelsPerUnit(const SceneObject& content) {
    if (const SceneObject* p = content.parent())
        if (auto pose = ui::poseOf(*p)) {
            const float sx = std::fabs(pose->scale.x) * pose->frame.scale;
            const float sy = std::fabs(pose->scale.y) * pose->frame.scale;
            return {sx > 0 ? sx : 1, sy > 0 ? sy : 1};
        }
    return {1, 1};
}

// Canvas units per local unit of the content's parent, per axis.
Vec2 canvasUnitsPerUnit(const SceneObject& content) {
    if (const SceneObject* p = content.parent())
        if (auto pose = ui::poseOf(*p)) {
            const float sx = std::fabs(pose->scale.x), sy = std::fabs(pose->scale.y);
            return {sx > 0 ? sx : 1, sy > 0 ? sy : 1};
        }
    return {1, 1};
}

// How far a content edge lies beyond its allowed range along one axis (canvas units): a
// content longer than the view must cover it, a shorter one must stay inside it.
float beyond(float viewMin, float viewLength, float contentMin, float contentLength) {
    const float flush = viewMin + viewLength - contentLength;  // content's far edge on the view's
    const float lo = std::min(flush, viewMin), hi = std::max(flush, viewMin);
    if (contentMin < lo) return contentMin - lo;
    if (contentMin > hi) return contentMin - hi;
    return 0;
}

// A dragged edge follows the finger less the further out it is (not at all a whole view
// length out).
float resisted(float move, float over, float length) {
    if (over == 0 || move * over <= 0 || length <= 0) return move;
    const float left = 1 - std::min(std::fabs(over) / length, 1.0f);
    return move * 0.55f * left * left;
}

// A critically damped spring toward the edge over `dt` seconds: offset and velocity in,
// both updated. Settles exactly once it is within a tenth of a unit and slow.
void springBack(float& offset, float& speed, float omega, float dt, float stopSpeed) {
    const float decay = std::exp(-omega * dt);
    const float b = speed + omega * offset;
    const float nextOffset = (offset + b * dt) * decay;
    speed = (speed - omega * b * dt) * decay;
    offset = nextOffset;
    if (std::fabs(offset) < 0.1f && std::fabs(speed) < stopSpeed) {
        offset = 0;
        speed = 0;
    }
}

void moveBy(SceneObject& obj, Vec2 d) {
    const Vec3 p = obj.localPosition();
    obj.setLocalPosition({p.x + d.x, p.y + d.y, p.z});
}
}  // namespace

SceneObject* ScrollView::contentObject() const { return content.get(); }

Vec2 ScrollView::overscroll() const {
    const SceneObject* c = contentObject();
    if (!c) return {};
    const Rect view = object().canvasRect(), box = c->canvasRect();
    const Vec2 upu = canvasUnitsPerUnit(*c);
    // Content resting on an edge reads a hair off it through the layout's float arithmetic.
    auto settle = [](float v) { return std::fabs(v) < 1e-3f ? 0.0f : v; };
    return {settle(beyond(view.x, view.w, box.x, box.w) / upu.x), settle(beyond(view.y, view.h, box.y, box.h) / upu.y)};
}

Vec2 ScrollView::viewLength() const {
    const SceneObject* c = contentObject();
    const Rect view = object().canvasRect();
    const Vec2 upu = c ? canvasUnitsPerUnit(*c) : Vec2{1, 1};
    return {view.w / upu.x, view.h / upu.y};
}

void ScrollView::beginDrag(Vec2 screen) {
    dragging_ = true;
    lastPointer = screen;
    samples_.clear();
    dragVelocity = {};
    velocity = {};
}

void ScrollView::dragTo(Vec2 screen, float seconds) {
    const Vec2 d = screen - lastPointer;
    lastPointer = screen;
    Vec2 moved{};
    if (SceneObject* c = contentObject()) {
        const Vec2 ppu = pixelsPerUnit(*c);
        moved = {horizontal ? d.x / ppu.x : 0.0f, vertical ? -d.y / ppu.y : 0.0f};  // screen y runs down
        if (elastic) {
            const Vec2 over = overscroll(), length = viewLength();
            moved = {resisted(moved.x, over.x, length.x), resisted(moved.y, over.y, length.y)};
        }
        moveBy(*c, moved);
    }
    samples_.push_back({seconds, moved});
    float total = 0;
    for (const DragSample& s : samples_) total += s.seconds;
    while (samples_.size() > 1 && total - samples_.front().seconds >= kVelocityWindow) {
        total -= samples_.front().seconds;
        samples_.erase(samples_.begin());
    }
    Vec2 sum{};
    for (const DragSample& s : samples_) sum = sum + s.moved;
    dragVelocity = total > 0 ? sum * (1.0f / total) : Vec2{};
    velocity = dragVelocity;
}

void ScrollView::endDrag() {
    dragging_ = false;
    samples_.clear();
    velocity = inertia ? dragVelocity : Vec2{};
    releasedFrame_ = engine().clock().frameCount;
    engine().requestFrame();  // the coast or the spring back starts next frame
}

void ScrollView::onFrame() {
    if (dragging_ || releasedFrame_ == engine().clock().frameCount) return;
    const float dt = engine().clock().realDeltaTime;
    SceneObject* c = contentObject();
    const Vec2 over = elastic && c && dt > 0 ? overscroll() : Vec2{};
    const bool on[2] = {horizontal, vertical};
    float offset[2] = {over.x, over.y};
    float speed[2] = {velocity.x, velocity.y};
    float move[2] = {0, 0};
    for (int a = 0; a < 2; ++a) {
        if (!on[a]) {
            speed[a] = 0;
        } else if (offset[a] != 0) {
            // Beyond an edge the spring takes over from the coast (with or without inertia).
            const float before = offset[a];
            springBack(offset[a], speed[a], 2 / std::max(elasticity, 0.001f), dt, kStopSpeed);
            move[a] = offset[a] - before;
        } else if (!inertia) {
            speed[a] = 0;
        } else if (speed[a] != 0 && dt > 0) {
            move[a] = speed[a] * dt;
            speed[a] *= std::pow(decelerationRate, dt);
            if (std::fabs(speed[a]) < kStopSpeed) speed[a] = 0;
        }
    }
    if (c && (move[0] != 0 || move[1] != 0)) moveBy(*c, {move[0], move[1]});
    velocity = {speed[0], speed[1]};
    // Coasting or springing back goes on without input.
    if (velocity != Vec2{} || over != Vec2{}) engine().requestFrame();
}

void ScrollView::onDisabled() {
    if (dragging_) {
        dragging_ = false;
        samples_.clear();
        velocity = {};
    }
}

void ScrollView::reflect(TypeBuilder<ScrollView>& t) {
    t.field("content", &ScrollView::content)
        .field("horizontal", &ScrollView::horizontal)
        .field("vertical", &ScrollView::vertical)
        .field("inertia", &ScrollView::inertia)
        .field("decelerationRate", &ScrollView::decelerationRate)
        .field("elastic", &ScrollView::elastic)
        .field("elasticity", &ScrollView::elasticity)
        .field("velocity", &ScrollView::velocity);
}

}  // namespace dt
