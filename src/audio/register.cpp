/*
 * Adds both audio components to the registry, each under a string equal to its class name.
 */
#include "audio/audio_manager.h"
#include "audio/music_controller.h"
#include "game/register_game.h"
#include "platform/registry.h"

namespace game {

void registerAudioComponents() {
    dt::registry().add<AudioManager>("AudioManager");
    dt::registry().add<MusicController>("MusicController");
}

}  // namespace game
