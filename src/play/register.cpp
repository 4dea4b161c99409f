/*
 * Adds the play components to the shared registry, each under a string key spelled like its class.
 */
#include "game/register_game.h"
#include "platform/registry.h"
#include "play/letterbox_camera.h"
#include "play/game_controller.h"
#include "play/miss_click.h"
#include "play/object_hit.h"
#include "play/picture_zoom.h"
#include "play/star_sound_play.h"
#include "play/stars_holder.h"

namespace game {

void registerPlayComponents() {
    dt::registry().add<GameController>("GameController");
    dt::registry().add<ObjectHit>("ObjectHit");
    dt::registry().add<MissClick>("MissClick");
    dt::registry().add<StarsHolder>("StarsHolder");
    dt::registry().add<StarSoundPlay>("StarSoundPlay");
    // Declared in letterbox_camera.h: the key follows the class name, not the file name.
    dt::registry().add<CameraAspect>("CameraAspect");
    dt::registry().add<PictureZoom>("PictureZoom");
}

}  // namespace game
