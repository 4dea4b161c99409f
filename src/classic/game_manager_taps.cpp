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
    hit = RaycastHit2D{dt::CompRef<dt::BoxCollider2D>(dt::overlapPoint(engine(), world)), world};

    Check(pos);

    // Markers go on whatever the ray cast hit, also once the level is finishing.
    dt::BoxCollider2D* c = hit.collider.get();
    if (!c) return;
    const dt::Vec3 p = c->object().worldPosition();
    ObjectHitAnimationPlay(p);
    const float twinX = p.x > 0 ? p.x - GameController::kPictureOffset : p.x + GameController::kPictureOffset;
    ObjectHitAnimationPlay(dt::Vec3(twinX, p.y, 0));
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

// The viewport fraction of the world point times the "Canvas" size, around its centre: the
// marker lands over the point for any canvas size.
void GameManager::SetObjectPositionToCanvasPosition(dt::SceneObject& obj, dt::Vec3 worldPosition) {
    dt::SceneObject* canvas = engine().find("Canvas");
    dt::Camera* camera = engine().mainCamera();
    if (!canvas || !camera) return;
    const dt::Vec2 size = canvas->rectSize();
    const dt::Vec2 v = camera->worldToViewport(worldPosition);
    obj.rect().anchoredPosition = dt::Vec2(v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f);
}

}  // namespace game
