// GameManager: per-frame tap handling, the tap verdict and the markers.
#include "classic/game_manager.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "play/object_hit.h"

namespace game {

void GameManager::onFrame() { handleTap(); }

// The primary pointer's press of this frame (a mouse button or a first finger), unless the
// pause menu is up. There is no over-UI test: the HUD sits outside the playing area and the
// game-over panel only appears once taps are no longer judged.
void GameManager::handleTap() {
    const dt::InputState& in = engine().input();
    if (!in.primaryDown) return;
    if (dt::SceneObject* pause = pauseMenu.get(); pause && pause->activeInHierarchy()) return;
    dt::Camera* camera = engine().mainCamera();
    if (!camera) return;

    const dt::Vec3 pos(in.primaryPosition.x, in.primaryPosition.y, 0);
    const dt::Vec2 world = camera->screenToWorld(pos.xy()).xy();
    hit = raycastAt(engine(), world);

    Check(pos);

    // Markers go on whatever the ray cast hit, also once the level is finishing.
    dt::BoxCollider2D* c = hit.collider.get();
    if (!c) return;
    const dt::Vec3 p = c->object().worldPosition();
    ObjectHitAnimationPlay(p);
    ObjectHitAnimationPlay(twinPoint(p));
}

void GameManager::Check(dt::Vec3 pos) {
    if (isGameFinished) return;
    dt::BoxCollider2D* c = hit.collider.get();
    if (!c) {
        dt::Camera* camera = engine().mainCamera();
        if (!camera) return;
        const dt::Vec3 w = camera->screenToWorld(pos.xy());
        const bool inX = -kAreaHalfWidth <= w.x && w.x <= kAreaHalfWidth;
        const bool inY = kAreaBottom <= static_cast<double>(w.y) && static_cast<double>(w.y) <= kAreaTop;
        if (!inX || !inY) return;  // outside the playing area a miss costs nothing
        gameDurationTime -= kMissPenalty;
        SetTime();  // may end the level at once
        if (dt::SceneObject* templ = missedHit.get()) {
            dt::SceneObject* marker = engine().instantiate(*templ, nullptr);
            marker->setLocalRotation(0);
            marker->setWorldPosition(dt::Vec3(w.x, w.y, 0));
        }
        engine().vibrate();
        return;
    }
    // A difference object is one that carries ObjectHit (the generated levels name them
    // "Diff01".."Diff15"); any other collider is ignored. The pair counts only while it was
    // still to find, so no difference is counted twice.
    auto* difference = c->object().getComponent<ObjectHit>();
    if (!difference || !c->enabled()) return;
    difference->Check();
    SetScore();
}

void GameManager::ObjectHitAnimationPlay(dt::Vec3 worldPosition) {
    dt::SceneObject* templ = correctHit.get();
    dt::SceneObject* layer = engine().find("HitCanvas");
    if (!templ || !layer) return;
    dt::SceneObject* marker = engine().instantiate(*templ, layer);
    SetObjectPositionToCanvasPosition(*marker, worldPosition);
}

void GameManager::SetObjectPositionToCanvasPosition(dt::SceneObject& obj, dt::Vec3 worldPosition) {
    placeOverWorldPoint(engine(), obj, worldPosition);
}

}  // namespace game
