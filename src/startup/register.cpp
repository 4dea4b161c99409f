#include "game/register_game.h"
#include "platform/registry.h"
#include "startup/intro_hand_off.h"
#include "startup/splash_screen.h"
#include "startup/start_menu.h"

namespace game {

void registerStartupComponents() {
    dt::registry().add<StartMenu>("StartMenu");
    dt::registry().add<SplashScreen>("SplashScreen");
    dt::registry().add<IntroHandOff>("IntroHandOff");
}

}  // namespace game
