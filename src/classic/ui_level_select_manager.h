#pragma once
// A classic level button. Its scene object is named by its level number ("1".."24", the
// only place the number lives) and holds a child "LockedLevelOverlay" (the lock, shown as
// authored on every button but level 1) and a child "StarsHolder" whose children 0..2 are
// the star slots, child 0 of each the filled star (hidden as authored). Its parent holds the
// six buttons of the page as children 0..5 in level order. The object's Animator has the
// states "PlayLevelButtonAnimation" (pressed) and "IdleState".
//
// When its scene starts the button fills itself from the classic "LevelScore" keys: the
// lock opens once the level before has three stars, and the filled stars show the level's
// best. Filling only opens locks and shows stars; level 1's lock is never touched.
#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class UiLevelSelectManager : public dt::ComponentOf<UiLevelSelectManager> {
public:
    static constexpr int kButtonsPerPage = 6;

    void LoadNextLevel();        // loads the scene named like this button: its level
    void PlayButtonAnimation();  // the press on this button, idle on the page's other five

    void onSceneStart() override;
    static void reflect(dt::TypeBuilder<UiLevelSelectManager>& t);

private:
    void playState(dt::SceneObject& button, const char* state) const;
};

}  // namespace game
