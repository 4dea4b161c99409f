/*
 * Keeps its object across scene loads and reflects no fields or operations.
 */
#include "audio/music_controller.h"

#include "platform/engine.h"

namespace game {

void MusicController::onCreated() { engine().keepAcrossLoads(&object()); }

void MusicController::reflect(dt::TypeBuilder<MusicController>&) {}

}  // namespace game
