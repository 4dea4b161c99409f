// GameController: per-frame tap handling, the tap verdict and the markers on both pictures.
#include "audio/audio_manager.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/text.h"
#include "play/game_controller.h"
#include "play/object_hit.h"
#include "progress/global_variables.h"

namespace game {

void GameController::onFrame() {
    if (!wired_) return;
    handleBackKey();
    handleTap();
}

// Runs every frame, also at time scale 0: open panels swallow the taps that land on them.
void GameController::handleTap() {
    const dt::InputState& in = engine().input();
    if (!in.primaryDown) return;
    if (engine().isPointerOverUi(in.primaryFingerId)) return;
    dt::Camera* camera = engine().mainCamera();
    if (!camera) return;

    const dt::Vec2 screen = in.primaryPosition;
    const dt::Vec2 world = camera->screenToWorld(screen).xy();
    hit = RaycastHit2D{dt::CompRef<dt::BoxCollider2D>(dt::overlapPoint(engine(), world)), world};

    Check(dt::Vec3(screen.x, screen.y, 0));

    dt::BoxCollider2D* c = hit.collider.get();
    colliderHit = c ? dt::ObjectRef(&c->object()) : dt::ObjectRef();
    if (!c) return;
    const dt::Vec3 p = c->object().worldPosition();
    ObjectHitAnimationPlay(p);
    // The twin sits one picture offset away, on the other side of x = 0.
    const float twinX = p.x > 0 ? p.x - kPictureOffset : p.x + kPictureOffset;
    ObjectHitAnimationPlay(dt::Vec3(twinX, p.y, 0));
}

void GameController::Check(dt::Vec3 screenPosition) {
    if (isLevelCompleted) return;
    dt::BoxCollider2D* c = hit.collider.get();
    if (!c) {
        dt::Camera* camera = engine().mainCamera();
        const dt::Vec3 w = camera ? camera->screenToWorld(screenPosition.xy()) : dt::Vec3();
        gameDurationTime -= kMissPenalty;  // the bar shows it at the countdown's next tick
        ObjectMissedHitAnimationPlay(dt::Vec3(w.x, w.y, 0));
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
}

void GameController::ObjectHitAnimationPlay(dt::Vec3 world) { placeMarker(correctHit, world); }

void GameController::ObjectMissedHitAnimationPlay(dt::Vec3 world) { placeMarker(missedHit, world); }

void GameController::placeMarker(const dt::ObjectRef& templ, dt::Vec3 world) {
    dt::SceneObject* original = templ.get();
    dt::PanelGroup* layer = hitCanvas.get();
    if (!original || !layer) return;
    dt::SceneObject* marker = engine().instantiate(*original, &layer->object());
    marker->setLocalScale(dt::Vec3(1, 1, 1));
    SetObjectPositionToCanvasPosition(*marker, world);
}

// Places a centre-anchored marker over a world point: the viewport fraction times the root
// canvas size, around the canvas centre, so it lands right for any canvas size.
void GameController::SetObjectPositionToCanvasPosition(dt::SceneObject& marker, dt::Vec3 world) {
    dt::SceneObject* canvas = engine().find("Canvas");
    dt::Camera* camera = engine().mainCamera();
    if (!canvas || !camera) return;
    const dt::Vec2 size = canvas->rectSize();
    const dt::Vec2 v = camera->worldToViewport(world);
    marker.rect().anchoredPosition = dt::Vec2(v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f);
}

}  // namespace game
