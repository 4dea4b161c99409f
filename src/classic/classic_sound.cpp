/*
 * Reads and flips the classic mode's mute, setting volume and stored flag from one new value so
 * they agree after a toggle.
 */
#include "classic/classic_sound.h"

#include "classic/classic_keys.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui/image.h"

namespace game {

bool classicMuted(const dt::PrefStore& prefs) { return prefs.getInt(kMuteKey, 0) != 0; }

bool toggleClassicMute(dt::Engine& engine) {
    // Any non-zero flag counts as muted, so a stored 2 toggles to 0.
    const bool muteNow = !classicMuted(engine.prefs());
    engine.setListenerVolume(muteNow ? 0.0f : 1.0f);
    engine.prefs().setInt(kMuteKey, muteNow ? 1 : 0);
    return muteNow;
}

void showSoundFace(dt::SceneObject* button, const dt::Sprite& soundOn, const dt::Sprite& soundOff, bool muted) {
    if (!button) return;
    if (auto* image = button->getComponent<dt::Image>()) image->sprite = muted ? soundOff : soundOn;
}

}  // namespace game
