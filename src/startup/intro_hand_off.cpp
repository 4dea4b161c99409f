#include "startup/intro_hand_off.h"

#include "platform/engine.h"

namespace game {

// The load is applied at the end of this frame, after the progress store's own scene start
// has loaded the stored switches that the audio manager in "StartMenu" reads.
void IntroHandOff::onSceneStart() { engine().loadScene("StartMenu"); }

void IntroHandOff::reflect(dt::TypeBuilder<IntroHandOff>&) {}

}  // namespace game
