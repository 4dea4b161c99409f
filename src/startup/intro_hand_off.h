#pragma once
// The intro scene's hand-over to "StartMenu" at its first frame, standing in for the intro's
// progress bar and start-up advertisement until those exist.
#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class IntroHandOff : public dt::ComponentOf<IntroHandOff> {
public:
    void onSceneStart() override;
    static void reflect(dt::TypeBuilder<IntroHandOff>& t);
};

}  // namespace game
