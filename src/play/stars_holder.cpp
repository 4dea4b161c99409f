/*
 * Connects the star animation to the audio manager and the game controller. The three references
 * are looked up once at scene start, and each operation checks its own before use, so a scene that
 * lacks one of them skips just that step.
 */
#include "play/stars_holder.h"

#include "audio/audio_manager.h"
#include "platform/engine.h"
#include "play/game_controller.h"

namespace game {

void StarsHolder::onSceneStart() {
    audioManager = dt::CompRef<AudioManager>(engine().findByType<AudioManager>());
    gameController = dt::CompRef<GameController>(engine().findByType<GameController>());
    animator = dt::CompRef<dt::Animator>(object().getComponent<dt::Animator>());
}

void StarsHolder::PlayStarAnimation(int numberOfStars) {
    // A count of 2 plays the state "StarsAchieved2".
    if (dt::Animator* a = animator.get())
        a->play("StarsAchieved" + std::to_string(numberOfStars));
    else
        SetButtonsInteractible();  // no animation to wait for
}

void StarsHolder::PlayStarSound() {
    if (AudioManager* a = audioManager.get()) a->PlayStarCollectedSound();
}

void StarsHolder::SetButtonsInteractible() {
    if (GameController* g = gameController.get()) g->SetButtonInteractible();
}

void StarsHolder::reflect(dt::TypeBuilder<StarsHolder>& t) {
    t.op("PlayStarAnimation", &StarsHolder::PlayStarAnimation)
        .op("PlayStarSound", &StarsHolder::PlayStarSound)
        .op("SetButtonsInteractible", &StarsHolder::SetButtonsInteractible);
}

}  // namespace game
