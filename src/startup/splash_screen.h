#pragma once
// A splash scene's loader: 3 s of game time after it is created it opens the chapter
// picker "MainMenu".
#include "platform/component.h"
#include "platform/registry.h"
#include "platform/routine.h"

namespace game {

class SplashScreen : public dt::ComponentOf<SplashScreen> {
public:
    static constexpr float kDelay = 3.0f;

    dt::Routine LoadScene();
    void onCreated() override;
    static void reflect(dt::TypeBuilder<SplashScreen>& t);
};

}  // namespace game
