// GameManager: what a classic level does when its scene starts, the pause menu, the sound
// toggle and the buttons that leave the level.
#include "ads/ads_manager.h"
#include "classic/classic_keys.h"
#include "classic/classic_sound.h"
#include "classic/game_manager.h"
#include "platform/engine.h"
#include "platform/ui/panel_group.h"

namespace game {

void GameManager::onSceneStart() {
    // Like every level, a classic level plays without the menus' banner over its pictures.
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    score = kDifferences + 1;
    SetScore();  // the counter now shows numberSprites[15]
    isGameFinished = false;
    gameDurationTime = wholeGameSeconds() + kGameDuration;
    SetTime();
    invokeRepeating("SetTime", 1, 1);
    // The face follows the stored flag; the volume stays as the menus or the last toggle left it.
    showSoundFace(soundButton.get(), soundOn, soundOff, classicMuted(engine().prefs()));
}

void GameManager::OpenLevel(std::string levelName) {
    engine().loadScene(levelName);
    engine().setTimeScale(1);
}

void GameManager::NextLevel() {
    const std::string& name = engine().activeSceneName();
    const std::optional<int> n = classicLevelNumber(name);
    if (!n) {
        engine().log().line("GameManager: classic level scene \"" + name +
                            "\" is not named by a level number; there is no next level to load");
        return;
    }
    engine().loadScene(std::to_string(*n + 1));
}

void GameManager::RestartLevel() {
    engine().setTimeScale(1);
    engine().loadScene(engine().activeSceneBuildIndex());
}

// The marker layer goes transparent while the pause menu is up, so the pictures' found
// places do not show through it.
void GameManager::PauseMenuOn() {
    dt::SceneObject* menu = pauseMenu.get();
    if (!menu) return;
    dt::SceneObject* layer = engine().find("HitCanvas");
    dt::PanelGroup* markers = layer ? layer->getComponent<dt::PanelGroup>() : nullptr;
    const bool resume = menu->activeSelf();
    if (markers) markers->alpha = resume ? 1.0f : 0.0f;
    menu->setActive(!resume);
    engine().setTimeScale(resume ? 1.0f : 0.0f);
}

void GameManager::SoundOnOff() {
    showSoundFace(soundButton.get(), soundOn, soundOff, toggleClassicMute(engine()));
}

void GameManager::reflect(dt::TypeBuilder<GameManager>& t) {
    t.field("timeBarFill", &GameManager::timeBarFill)
        .field("numbersLeft", &GameManager::numbersLeft)
        .field("numberSprites", &GameManager::numberSprites)
        .field("gameOverMenu", &GameManager::gameOverMenu)
        .field("title", &GameManager::title)
        .field("titleSprite", &GameManager::titleSprite)
        .field("titleText", &GameManager::titleText)
        .field("titleKeys", &GameManager::titleKeys)
        .field("crownImage", &GameManager::crownImage)
        .field("nextButton", &GameManager::nextButton)
        .field("stars", &GameManager::stars)
        .field("buttonsGameOver", &GameManager::buttonsGameOver)
        .field("pauseMenu", &GameManager::pauseMenu)
        .field("correctHit", &GameManager::correctHit)
        .field("missedHit", &GameManager::missedHit)
        .field("soundButton", &GameManager::soundButton)
        .field("soundOn", &GameManager::soundOn)
        .field("soundOff", &GameManager::soundOff)
        .op("SetScore", &GameManager::SetScore)
        .op("SetTime", &GameManager::SetTime)
        .op("GameOver", &GameManager::GameOver)
        .op("EnableButtonsGameOver", &GameManager::EnableButtonsGameOver)
        .op("ShowInterstital", &GameManager::ShowInterstital)
        .op("OpenLevel", &GameManager::OpenLevel)
        .op("NextLevel", &GameManager::NextLevel)
        .op("RestartLevel", &GameManager::RestartLevel)
        .op("PauseMenuOn", &GameManager::PauseMenuOn)
        .op("SoundOnOff", &GameManager::SoundOnOff);
}

}  // namespace game
