// PictureZoom: the shared view of both pictures, the gestures that move it, and the markers
// that follow it.
#include "play/picture_zoom.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "play/level_geometry.h"

namespace game {

namespace {
float length(dt::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

void PictureZoom::onSceneStart() { applyView(); }

dt::Rect PictureZoom::pictureRect(const dt::ObjectRef& picture) const { return spriteBounds(picture.get()); }

const dt::ObjectRef* PictureZoom::pictureAt(dt::Vec2 world) const {
    for (const dt::ObjectRef* p : {&left, &right})
        if (const dt::Rect r = pictureRect(*p); r.w > 0 && r.contains(world)) return p;
    return nullptr;
}

bool PictureZoom::overPicture(dt::Vec2 screen) const {
    const dt::Camera* camera = engine().mainCamera();
    return camera && pictureAt(camera->screenToWorld(screen).xy());
}

dt::Vec2 PictureZoom::worldAt(dt::Vec2 screen) const {
    const dt::Camera* camera = engine().mainCamera();
    if (!camera) return {};
    const dt::Vec2 w = camera->screenToWorld(screen).xy();
    const dt::ObjectRef* p = pictureAt(w);
    if (!p || zoom_ == 1) return w;
    const dt::Rect r = pictureRect(*p);
    const dt::Vec2 u{(w.x - r.x) / r.w, (w.y - r.y) / r.h};
    return {r.x + (focus_.x + (u.x - 0.5f) / zoom_) * r.w, r.y + (focus_.y + (u.y - 0.5f) / zoom_) * r.h};
}

std::optional<dt::Vec3> PictureZoom::shownAt(dt::Vec3 world) const {
    const dt::ObjectRef* p = pictureAt(world.xy());
    if (!p || zoom_ == 1) return world;
    const dt::Rect r = pictureRect(*p);
    const dt::Vec2 u{((world.x - r.x) / r.w - focus_.x) * zoom_ + 0.5f, ((world.y - r.y) / r.h - focus_.y) * zoom_ + 0.5f};
    if (u.x < 0 || u.x > 1 || u.y < 0 || u.y > 1) return std::nullopt;
    return dt::Vec3(r.x + u.x * r.w, r.y + u.y * r.h, world.z);
}

void PictureZoom::zoomAbout(dt::Vec2 screen, float zoom) {
    zoom = std::clamp(zoom, 1.0f, kMaxZoom);
    const dt::Camera* camera = engine().mainCamera();
    const dt::Vec2 w = camera ? camera->screenToWorld(screen).xy() : dt::Vec2{};
    if (const dt::ObjectRef* p = pictureAt(w)) {
        // The fraction of the view under the pointer keeps showing the same picture point.
        const dt::Rect r = pictureRect(*p);
        const dt::Vec2 u{(w.x - r.x) / r.w - 0.5f, (w.y - r.y) / r.h - 0.5f};
        focus_ = {focus_.x + u.x * (1 / zoom_ - 1 / zoom), focus_.y + u.y * (1 / zoom_ - 1 / zoom)};
    }
    zoom_ = zoom;
    applyView();
}

void PictureZoom::panBy(dt::Vec2 screenDelta) {
    const dt::Camera* camera = engine().mainCamera();
    const dt::Rect r = pictureRect(left);
    if (!camera || r.w <= 0 || zoom_ == 1) return;
    const dt::Vec2 a = camera->screenToWorld({0, 0}).xy(), b = camera->screenToWorld(screenDelta).xy();
    focus_ = {focus_.x - (b.x - a.x) / r.w / zoom_, focus_.y - (b.y - a.y) / r.h / zoom_};
    applyView();
}

void PictureZoom::ZoomOut() {
    zoom_ = 1;
    focus_ = {0.5f, 0.5f};
    applyView();
}

// Holds the focus so the part shown stays inside the picture, then shows it on both
// pictures and moves the markers with it.
void PictureZoom::applyView() {
    const float h = 0.5f / zoom_;
    focus_ = {std::clamp(focus_.x, h, 1 - h), std::clamp(focus_.y, h, 1 - h)};
    const dt::Rect part{focus_.x - h, 1 - focus_.y - h, 2 * h, 2 * h};  // picture fraction, y down
    for (const dt::ObjectRef* p : {&left, &right})
        if (dt::SceneObject* o = p->get())
            if (auto* sr = o->getComponent<dt::SpriteRenderer>()) sr->shownPart = part;
    if (dt::SceneObject* b = zoomOutButton.get()) b->setActive(zoom_ > 1);
    std::erase_if(followed_, [](const Followed& f) { return !f.marker.get() || f.marker.get()->destroyPending(); });
    for (const Followed& f : followed_) place(f);
}

void PictureZoom::place(const Followed& f) const {
    dt::SceneObject* marker = f.marker.get();
    if (!marker) return;
    const std::optional<dt::Vec3> at = shownAt(f.world);
    marker->setActive(at.has_value());
    if (!at) return;
    placeOverWorldPoint(engine(), *marker, *at);
    marker->setLocalScale({zoom_, zoom_, 1});
}

void PictureZoom::follow(dt::SceneObject& marker, dt::Vec3 world) {
    followed_.push_back({dt::ObjectRef(&marker), world});
    if (zoom_ != 1) place(followed_.back());
}

// Two fingers down: their spread zooms and their middle pans. Returns whether a pinch ran.
bool PictureZoom::readPinch(const dt::InputState& in) {
    const dt::Touch* a = nullptr;
    const dt::Touch* b = nullptr;
    for (const dt::Touch& t : in.touches) {
        if (!t.held) continue;
        if (!a) a = &t;
        else if (!b) b = &t;
    }
    if (!a || !b) {
        pinchSpread_.reset();
        return false;
    }
    const float spread = length({b->position.x - a->position.x, b->position.y - a->position.y});
    const dt::Vec2 middle{(a->position.x + b->position.x) * 0.5f, (a->position.y + b->position.y) * 0.5f};
    if (pinchSpread_ && *pinchSpread_ > 1 && (overPicture(middle) || zoom_ > 1)) {
        panBy({middle.x - pinchMiddle_.x, middle.y - pinchMiddle_.y});
        zoomAbout(middle, zoom_ * spread / *pinchSpread_);
    }
    pinchSpread_ = spread;
    pinchMiddle_ = middle;
    press_.reset();  // a pinch is never a tap
    return true;
}

std::optional<dt::Vec2> PictureZoom::readPointer(const dt::InputState& in, bool pressOverUi) {
    const double now = engine().clock().realTime;
    std::optional<dt::Vec2> judge;
    // A single tap whose double-tap window has passed is judged now.
    if (pending_ && now - pending_->at > kDoubleTapSeconds) {
        judge = pending_->screen;
        pending_.reset();
    }
    if (in.wheel != 0 && overPicture(in.primaryPosition))
        zoomAbout(in.primaryPosition, zoom_ * std::pow(kWheelStep, in.wheel));
    if (readPinch(in)) return judge;

    if (in.primaryDown) {
        if (pressOverUi) {
            press_.reset();
        } else if (zoom_ == 1 && in.primaryFingerId < 0 && !pending_) {
            return in.primaryPosition;  // at 1x a mouse press is a tap at once
        } else {
            press_ = Press{in.primaryPosition, in.primaryPosition};
        }
    }
    // The release's own place counts as a move too: a press that went past the slop by the
    // time it was let go pans, however few frames saw it held.
    if (press_ && (in.primaryHeld || in.primaryUp) && !in.primaryDown) {
        const dt::Vec2 p = in.primaryPosition;
        if (!press_->panning && length({p.x - press_->start.x, p.y - press_->start.y}) > kDragSlop) {
            press_->panning = true;  // the picture catches up with the whole movement
            press_->last = press_->start;
        }
        if (press_->panning) panBy({p.x - press_->last.x, p.y - press_->last.y});
        press_->last = p;
    }
    if (press_ && in.primaryUp) {
        const Press done = *press_;
        press_.reset();
        if (done.panning) return judge;
        if (zoom_ == 1) return done.start;  // a finger at 1x: nothing to double-tap back to
        if (pending_ && length({done.start.x - pending_->screen.x, done.start.y - pending_->screen.y}) <= kDoubleTapReach) {
            pending_.reset();  // a double tap: back to 1x, neither tap judged
            ZoomOut();
            return judge;
        }
        if (pending_) judge = pending_->screen;  // a second tap elsewhere: the first is judged now
        pending_ = PendingTap{done.start, now};
        // The window sleeps without input: wake it when the double-tap window has passed.
        engine().requestFrameAt(now + kDoubleTapSeconds + 0.02);
    }
    return judge;
}

void PictureZoom::reflect(dt::TypeBuilder<PictureZoom>& t) {
    t.field("left", &PictureZoom::left)
        .field("right", &PictureZoom::right)
        .field("zoomOutButton", &PictureZoom::zoomOutButton)
        .op("ZoomOut", &PictureZoom::ZoomOut);
}

}  // namespace game
