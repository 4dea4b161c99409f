/*
 * Drives one level button, whose object name is both its level number and the scene it loads. At
 * scene start the stored scores decide its lock and stars; on a press, PlayButtonAnimation
 * animates it and sets the page's other buttons idle.
 */
#include "classic/ui_level_select_manager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "classic/classic_keys.h"
#include "classic/level_score.h"
#include "platform/animation.h"
#include "platform/engine.h"

namespace game {

namespace {

constexpr int kStarSlots = 3;
constexpr int kStarsToOpenNext = 3;

// The page a level-select scene shows, as the number of levels before its first button.
int pageOffset(const std::string& sceneName) {
    if (sceneName == "LevelSelect1") return 0;
    if (sceneName == "LevelSelect2") return 6;
    if (sceneName == "LevelSelect3") return 12;
    // Adding a page between these needs its own case, or it would share offset 18.
    return 18;  // the fourth page, whatever it is called
}

}  // namespace

void UiLevelSelectManager::onSceneStart() {
    dt::SceneObject& button = object();
    const std::optional<int> n = classicLevelNumber(button.name());
    if (!n || *n < 1) {
        engine().log().line(button.path() + ": a classic level button must be named by its level number, found \"" +
                            button.name() + "\"; it stays as authored");
        return;
    }
    dt::PrefStore& prefs = engine().prefs();
    // Button "4" loses its lock when level 3 has three stars stored; its own score plays no part.
    // Level 1 has no level before it, so its overlay stays as authored.
    if (*n != 1 && storedLevelScore(prefs, *n - 1) >= kStarsToOpenNext)
        if (dt::SceneObject* lock = button.childByName("LockedLevelOverlay")) lock->setActive(false);

    const int earned = std::min(storedLevelScore(prefs, *n), kStarSlots);
    dt::SceneObject* holder = button.childByName("StarsHolder");
    // Stars are only ever switched on, so the filled images must be inactive in the scene. Two
    // stars light slots 0 and 1.
    for (int i = 0; holder && i < earned; ++i)
        if (dt::SceneObject* slot = holder->child(i))
            if (dt::SceneObject* filled = slot->child(0)) filled->setActive(true);
}

void UiLevelSelectManager::LoadNextLevel() { engine().loadScene(object().name()); }

void UiLevelSelectManager::PlayButtonAnimation() {
    dt::SceneObject* page = object().parent();
    if (!page) return;
    const int offset = pageOffset(engine().activeSceneName());
    // The pressed button is matched by name but the others by position, so child i must be the
    // button named offset + i + 1: on "LevelSelect2", child 0 is "7". In another order, the
    // pressed button could be set idle too.
    for (int i = 0; i < kButtonsPerPage; ++i) {
        if (object().name() == std::to_string(offset + i + 1))
            playState(object(), "PlayLevelButtonAnimation");
        else if (dt::SceneObject* other = page->child(i))
            playState(*other, "IdleState");
    }
}

void UiLevelSelectManager::playState(dt::SceneObject& button, const char* state) const {
    if (auto* animator = button.getComponent<dt::Animator>()) animator->play(state);
}

void UiLevelSelectManager::reflect(dt::TypeBuilder<UiLevelSelectManager>& t) {
    t.op("LoadNextLevel", &UiLevelSelectManager::LoadNextLevel)
        .op("PlayButtonAnimation", &UiLevelSelectManager::PlayButtonAnimation);
}

}  // namespace game
