/*
 * Registers the engine's components first, then each game group.
 */
#include "game/register_game.h"

#include "platform/registry.h"

namespace game {

void registerGameComponents() {
    static bool done = false;
    if (done) return;
    // Set before the calls below, so even a nested call returns at once.
    done = true;
    dt::registerEngineComponents();
    registerProgressComponents();
    registerAudioComponents();
    registerPlayComponents();
    registerMenuComponents();
    registerStartupComponents();
    registerAdsComponents();
    registerClassicComponents();
}

}  // namespace game
