/*
 * Both settings are made at scene start; without a main camera then, only the sleep setting
 * applies.
 */
#include "play/letterbox_camera.h"

#include "platform/camera.h"
#include "platform/engine.h"

namespace game {

void CameraAspect::onSceneStart() {
    if (dt::Camera* camera = engine().mainCamera()) camera->aspect = 16.0f / 9.0f;
    engine().setSleepTimeout(-1);  // never
}

void CameraAspect::reflect(dt::TypeBuilder<CameraAspect>&) {}

}  // namespace game
