/*
 * Starts a routine on creation that waits out kDelay in game time, then loads the scene
 * "MainMenu".
 */
#include "startup/splash_screen.h"

#include "platform/engine.h"

namespace game {

void SplashScreen::onCreated() { startRoutine("LoadScene"); }

dt::Routine SplashScreen::LoadScene() {
    co_await dt::waitSeconds(kDelay);
    engine().loadScene("MainMenu");
}

void SplashScreen::reflect(dt::TypeBuilder<SplashScreen>& t) {
    t.routine("LoadScene", &SplashScreen::LoadScene);
}

}  // namespace game
