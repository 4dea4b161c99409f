#pragma once
// The classic mode's sound switch: the stored "Mute" flag together with the engine's
// listener volume (1 on, 0 off). The volume is not stored; it holds across scene loads
// until something sets it again. The classic main menu and the classic level share these.
#include "platform/assets.h"

namespace dt {
class Engine;
class PrefStore;
class SceneObject;
}  // namespace dt

namespace game {

bool classicMuted(const dt::PrefStore& prefs);  // "Mute" reads non-zero (absent reads 0)

// Flips the switch: a muted game gets volume 1 and "Mute" 0, an unmuted one volume 0 and
// "Mute" 1. Returns whether it is muted now.
bool toggleClassicMute(dt::Engine& engine);

// Gives the Image on `button` the face for the state (nothing when there is no such Image).
void showSoundFace(dt::SceneObject* button, const dt::Sprite& soundOn, const dt::Sprite& soundOff, bool muted);

}  // namespace game
