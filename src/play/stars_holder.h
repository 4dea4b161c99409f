#pragma once
// The complete panel's star animation: states "StarsAchieved0" to "StarsAchieved3" on the
// Animator of the same object. Its clips call PlayStarSound for each star and, at the end,
// SetButtonsInteractible, which makes the panel's buttons usable.
#include "platform/animation.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/registry.h"

namespace game {

class AudioManager;
class GameController;

class StarsHolder : public dt::ComponentOf<StarsHolder> {
public:
    void PlayStarAnimation(int numberOfStars);
    void PlayStarSound();
    void SetButtonsInteractible();

    void onSceneStart() override;
    static void reflect(dt::TypeBuilder<StarsHolder>& t);

private:
    dt::CompRef<AudioManager> audioManager;
    dt::CompRef<GameController> gameController;
    dt::CompRef<dt::Animator> animator;
};

}  // namespace game
