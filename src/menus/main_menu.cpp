/*
 * Runs the menu in which a chapter is chosen and opened: SetCurrentChapter records the choice in
 * the progress store, and PlayGameButton later builds a scene name from that record. Each settings
 * button is a toggle that reads the store's flag, applies the opposite and redraws itself through
 * showSwitch. onSceneStart draws the three toggles once enterMenu has succeeded. Without a store
 * the chapter and switch handlers change no state.
 */
#include "menus/main_menu.h"

#include <utility>

#include "ads/ads_manager.h"
#include "audio/audio_manager.h"
#include "platform/engine.h"
#include "menus/menu_actions.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/text.h"
#include "progress/global_variables.h"
#include "progress/pref_keys.h"

namespace game {

void MainMenu::onSceneStart() {
    if (enterMenu(*this, globalVariables, audioManager)) SetSettingsButtonSprites();
}

// The state shows in the button's shape, its icon (crossed out when off), a word and a tick or
// cross, not in shade alone.
void MainMenu::showSwitch(dt::Image* toggle, bool on) const {
    if (!toggle) return;
    toggle->sprite = on ? settingsButtonsOnSprite : settingsButtonsOffSprite;
    dt::SceneObject& button = toggle->object();
    // The children are looked up by name and skipped when absent, so a button may carry only some
    // of them.
    if (dt::SceneObject* state = button.childByName("State"))
        if (auto* text = state->getComponent<dt::Text>()) text->setKey(on ? "settings.on" : "settings.off");
    // Each pair names the child for on and the child for off, and both are set each time: with on
    // false, OnMark and OnIcon hide while OffMark and OffIcon show.
    for (auto [shownOn, shownOff] : {std::pair{"OnMark", "OffMark"}, std::pair{"OnIcon", "OffIcon"}}) {
        if (dt::SceneObject* o = button.childByName(shownOn)) o->setActive(on);
        if (dt::SceneObject* o = button.childByName(shownOff)) o->setActive(!on);
    }
}

// Redraws from the flags without changing them, so it can be repeated at will.
void MainMenu::SetSettingsButtonSprites() {
    const GlobalVariables* store = globalVariables.get();
    if (!store) return;
    showSwitch(soundButton.get(), store->isSoundOn);
    showSwitch(musicButton.get(), store->isMusicOn);
    showSwitch(vibrationButton.get(), store->isVibrationOn);
}

void MainMenu::SetCurrentChapter(std::string currentChapter) {
    // Logged before the store is tested, so the choice leaves a trace even when there is nowhere
    // to keep it.
    engine().log().line(currentChapter);
    GlobalVariables* store = globalVariables.get();
    if (!store) return;
    // Moved from here, so the total below is looked up by the store's copy of the name.
    store->currentChapterName = std::move(currentChapter);
    showChapterTotal(starsText.get(), *store, store->currentChapterName);
}

void MainMenu::PlayGameButton() {
    // With "circusConquest" current, this loads "circusConquest_MainMenu".
    if (const GlobalVariables* store = globalVariables.get())
        engine().loadScene(store->currentChapterName + "_MainMenu");
}

void MainMenu::SoundOnOffButton() {
    GlobalVariables* store = globalVariables.get();
    if (!store) return;
    // Apply first, draw second: the button is drawn from the flag as the store holds it
    // afterwards, not from the value requested. Drawing first would show the old state.
    applySoundSwitch(store, audioManager.get(), !store->isSoundOn);
    showSwitch(soundButton.get(), store->isSoundOn);
}

void MainMenu::MusicOnOffButton() {
    GlobalVariables* store = globalVariables.get();
    if (!store) return;
    // The same order as for sound, for the same reason.
    applyMusicSwitch(store, audioManager.get(), !store->isMusicOn);
    showSwitch(musicButton.get(), store->isMusicOn);
}

void MainMenu::VibrationOnOffButton() {
    GlobalVariables* store = globalVariables.get();
    if (!store) return;
    // No audio manager is involved, so the flag is flipped directly. It changes in memory only;
    // nothing is saved here.
    store->isVibrationOn = !store->isVibrationOn;
    showSwitch(vibrationButton.get(), store->isVibrationOn);
}

void MainMenu::ShareButton() { engine().share(storePageLink); }

// An unset link (a deployment setting left empty) opens nothing: openUrl refuses it.
void MainMenu::PrivacyPolicyButton() {
    if (AdsManager* ads = AdsManager::Instance()) engine().openUrl(ads->privacyPolicyLink);
}

// The reference may be empty, in which case playClick is handed null.
void MainMenu::PlaySoundClickedButton() { playClick(audioManager.get()); }

void MainMenu::OpenPanel(dt::PanelGroup* panel) { openPanel(panel); }

void MainMenu::ClosePanel(dt::PanelGroup* panel) { closePanel(panel); }

// Scenes can set the fields and call the operations listed here by their strings, so a new button
// handler needs an entry too. The store and audio references are left out, as they are filled at
// scene start.
void MainMenu::reflect(dt::TypeBuilder<MainMenu>& t) {
    t.field("starsText", &MainMenu::starsText)
        .field("settingsButtonsOnSprite", &MainMenu::settingsButtonsOnSprite)
        .field("settingsButtonsOffSprite", &MainMenu::settingsButtonsOffSprite)
        .field("soundButton", &MainMenu::soundButton)
        .field("musicButton", &MainMenu::musicButton)
        .field("vibrationButton", &MainMenu::vibrationButton)
        .field("storePageLink", &MainMenu::storePageLink)
        .op("SetCurrentChapter", &MainMenu::SetCurrentChapter)
        .op("PlayGameButton", &MainMenu::PlayGameButton)
        .op("SoundOnOffButton", &MainMenu::SoundOnOffButton)
        .op("MusicOnOffButton", &MainMenu::MusicOnOffButton)
        .op("VibrationOnOffButton", &MainMenu::VibrationOnOffButton)
        .op("SetSettingsButtonSprites", &MainMenu::SetSettingsButtonSprites)
        .op("ShareButton", &MainMenu::ShareButton)
        .op("PrivacyPolicyButton", &MainMenu::PrivacyPolicyButton)
        .op("PlaySoundClickedButton", &MainMenu::PlaySoundClickedButton)
        .op("OpenPanel", &MainMenu::OpenPanel)
        .op("ClosePanel", &MainMenu::ClosePanel);
}

}  // namespace game
