#pragma once
// A star object that sounds on its own: an animation event calls PlayStarSound, which plays
// the AudioSource on this object.
#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class StarSoundPlay : public dt::ComponentOf<StarSoundPlay> {
public:
    void PlayStarSound();
    static void reflect(dt::TypeBuilder<StarSoundPlay>& t);
};

}  // namespace game
