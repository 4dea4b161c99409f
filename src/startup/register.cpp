/*
 * Adds the start-up component types to the registry in one call, from the menu and splash to the
 * loading cover and the two interstitial parts, each under its class name.
 */
#include "game/register_game.h"
#include "platform/registry.h"
#include "startup/fake_loading.h"
#include "startup/splash_screen.h"
#include "startup/start_interstitial.h"
#include "startup/start_interstitial_intro.h"
#include "startup/start_menu.h"

namespace game {

void registerStartupComponents() {
    dt::registry().add<StartMenu>("StartMenu");
    dt::registry().add<SplashScreen>("SplashScreen");
    dt::registry().add<FakeLoading>("FakeLoading");
    dt::registry().add<StartInterstitial>("StartInterstitial");
    dt::registry().add<StartInterstitialIntro>("StartInterstitialIntro");
}

}  // namespace game
