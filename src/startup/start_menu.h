#pragma once
// The "StartMenu" scene's loader: when the scene starts it sets up the ads (the ad manager's
// Initialize), and 1.2 s of game time later it opens the menu scene of the progress store's
// current chapter, read when the wait is over.
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/registry.h"
#include "platform/routine.h"

namespace game {

class GlobalVariables;

class StartMenu : public dt::ComponentOf<StartMenu> {
public:
    static constexpr float kDelay = 1.2f;

    dt::Routine LoadScene();
    void onSceneStart() override;
    static void reflect(dt::TypeBuilder<StartMenu>& t);

private:
    dt::CompRef<GlobalVariables> globalVariables;
};

}  // namespace game
