// GameController: per-frame tap handling, the tap verdict and the markers on both pictures.
#include "audio/audio_manager.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/text.h"
#include "play/game_controller.h"
#include "play/object_hit.h"
#include "play/picture_zoom.h"
#include "play/ring_fit.h"
#include "progress/global_variables.h"

namespace game {

void GameController::onFrame() {
    if (!wired_) return;
    handleBackKey();
    handleTap();
}

// Runs every frame, also at time scale 0: open panels swallow the taps that land on them.
// With a zoom, the zoom reads the pointer first (wheel, pinch, drag) and says which tap to
// judge; without one, a press is judged as it goes down.
void GameController::handleTap() {
    const dt::InputState& in = engine().input();
    const bool overUi = in.primaryDown && engine().isPointerOverUi(in.primaryFingerId);
    if (PictureZoom* zoom = zoom_.get()) {
        if (std::optional<dt::Vec2> tap = zoom->readPointer(in, overUi)) judgeTap(*tap);
        return;
    }
    if (in.primaryDown && !overUi) judgeTap(in.primaryPosition);
}

dt::Vec2 GameController::tapWorld(dt::Vec2 screen) const {
    if (const PictureZoom* zoom = zoom_.get()) return zoom->worldAt(screen);
    const dt::Camera* camera = engine().mainCamera();
    return camera ? camera->screenToWorld(screen).xy() : dt::Vec2{};
}

void GameController::judgeTap(dt::Vec2 screen) {
    if (!engine().mainCamera()) return;
    hit = raycastAt(engine(), tapWorld(screen));

    Check(dt::Vec3(screen.x, screen.y, 0));

    dt::BoxCollider2D* c = hit.collider.get();
    colliderHit = c ? dt::ObjectRef(&c->object()) : dt::ObjectRef();
    if (!c) return;
    markDifference(*c);
}

void GameController::Check(dt::Vec3 screenPosition) {
    if (isLevelCompleted) return;
    dt::BoxCollider2D* c = hit.collider.get();
    if (!c) {
        const dt::Vec2 w = tapWorld(screenPosition.xy());
        const float penalty = relaxed_ ? 0 : kMissPenalty;
        gameDurationTime -= penalty;  // the bar shows it at the countdown's next tick
        dt::SceneObject* marker = placeMarker(missedHit, dt::Vec3(w.x, w.y, 0));
        if (marker) feedback_.missed(*marker, static_cast<int>(penalty));
        playSound(&AudioManager::PlayMissedHitSound);
        if (store().isVibrationOn) engine().vibrate();
        return;
    }
    auto* difference = c->object().getComponent<ObjectHit>();
    if (!difference) return;  // every tappable collider of a level is a difference
    difference->Check();
    markFound();
}

void GameController::markFound() {
    playSound(&AudioManager::PlayCorrectHitSound);
    --objectsLeftCounter;
    foundedCounterText->text = std::to_string(objectsLeftCounter) + "/" + std::to_string(kDifferences);
    if (objectsLeftCounter <= 0) isLevelCompleted = true;
    feedback_.found();
}

void GameController::ObjectHitAnimationPlay(dt::Vec3 world) { placeMarker(correctHit, world); }

// A ring over the difference and one at its twin's place, each as wide as the difference's
// box and kept inside its picture.
std::array<dt::SceneObject*, 2> GameController::markDifference(const dt::BoxCollider2D& box) {
    const dt::Vec3 p = box.object().worldPosition();
    const dt::Rect b = box.worldBox();
    std::array<dt::SceneObject*, 2> marks{};
    const dt::Vec3 places[2] = {p, twinPoint(p)};
    for (int i = 0; i < 2; ++i) {
        dt::SceneObject* marker = placeMarker(correctHit, places[i]);
        if (!marker) continue;
        applyRingFit(*marker, fitRing({b.w, b.h}, places[i].xy(), pictureUnder(places[i].xy()), canvasPerWorldUnit(),
                                      correctHit.get()->rect().sizeDelta.x));
        marks[i] = marker;
    }
    return marks;
}

dt::Rect GameController::pictureUnder(dt::Vec2 world) const {
    for (const char* name : {"PictureLeft", "PictureRight"})
        if (const dt::Rect r = spriteBounds(engine().find(name)); r.w > 0 && r.contains(world)) return r;
    return {};
}

float GameController::canvasPerWorldUnit() const {
    const dt::Camera* camera = engine().mainCamera();
    const dt::SceneObject* canvas = engine().find("Canvas");
    if (!camera || !canvas) return 0;
    const float across = camera->worldToViewport({1, 0, 0}).x - camera->worldToViewport({0, 0, 0}).x;
    return across * canvas->rectSize().x;
}

void GameController::ObjectMissedHitAnimationPlay(dt::Vec3 world) { placeMarker(missedHit, world); }

dt::SceneObject* GameController::placeMarker(const dt::ObjectRef& templ, dt::Vec3 world) {
    dt::SceneObject* original = templ.get();
    dt::PanelGroup* layer = hitCanvas.get();
    if (!original || !layer) return nullptr;
    dt::SceneObject* marker = engine().instantiate(*original, &layer->object());
    marker->setLocalScale(dt::Vec3(1, 1, 1));
    SetObjectPositionToCanvasPosition(*marker, world);
    if (PictureZoom* zoom = zoom_.get()) zoom->follow(*marker, world);
    return marker;
}

void GameController::SetObjectPositionToCanvasPosition(dt::SceneObject& marker, dt::Vec3 world) {
    placeOverWorldPoint(engine(), marker, world);
}

}  // namespace game
