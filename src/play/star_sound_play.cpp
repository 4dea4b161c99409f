/*
 * Plays the audio source on the component's own object when triggered, and stays silent if there
 * is none or it is inactive.
 */
#include "play/star_sound_play.h"

#include "platform/audio.h"
#include "platform/scene_object.h"

namespace game {

void StarSoundPlay::PlayStarSound() {
    if (auto* src = object().getComponent<dt::AudioSource>())
        if (src->isActiveAndEnabled()) src->play();
}

void StarSoundPlay::reflect(dt::TypeBuilder<StarSoundPlay>& t) {
    t.op("PlayStarSound", &StarSoundPlay::PlayStarSound);
}

}  // namespace game
