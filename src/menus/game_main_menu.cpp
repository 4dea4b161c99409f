/*
 * Drives a chapter's menu from the progress store and the audio manager, whose references
 * enterMenu receives as the scene starts; if it returns false, no further setup is done. Setup
 * then draws the switches, the tutorial prompt, the star total and the hint count from stored
 * state. The switch handlers move the marks and pass the new state on: vibration goes straight
 * into the store's flag, while music and sound go through helpers that are also given the audio
 * manager.
 */
#include "menus/game_main_menu.h"

#include "ads/ads_manager.h"
#include "audio/audio_manager.h"
#include "platform/engine.h"
#include "menus/menu_actions.h"
#include "platform/ui/panel_group.h"
#include "progress/global_variables.h"
#include "progress/pref_keys.h"

namespace game {

namespace {
constexpr int kOnOption = 1;
constexpr int kOffOption = 2;
constexpr int kMarkChild = 1;

// Walks from control to option to mark and stops quietly at the first one missing, so a scene may
// leave a switch out.
void setMark(dt::SceneObject* control, int option, bool shown) {
    if (!control) return;
    if (dt::SceneObject* o = control->child(option))
        if (dt::SceneObject* mark = o->child(kMarkChild)) mark->setActive(shown);
}
}  // namespace

void GameMainMenu::onSceneStart() {
    // Has to come first: globalVariables is dereferenced below without a null test, on the
    // strength of this result.
    if (!enterMenu(*this, globalVariables, audioManager)) return;
    SetSettingsButton();
    // The default is 0 too, so the prompt appears until CloseTutorialMenuButton has stored a 1.
    if (engine().prefs().getInt(kTutorialMenuDoneKey, 0) == 0)
        if (dt::SceneObject* prompt = tutorialMenuButton.get()) prompt->setActive(true);
    // Hands the store its own chapter name back, which changes nothing there but draws the total.
    // The parameter is taken by value, so the move inside works on a copy.
    SetCurrentChapterTotalStarsText(globalVariables->currentChapterName);
    UpdateHintText();
}

// Writes both marks on each call, so the result does not depend on which one was showing before.
void GameMainMenu::showMarks(dt::SceneObject* control, bool on) {
    setMark(control, kOnOption, on);
    setMark(control, kOffOption, !on);
}

// Only draws: it reads the three flags and changes none. Without a store the marks keep their
// present state.
void GameMainMenu::SetSettingsButton() {
    GlobalVariables* store = globalVariables.get();
    if (!store) return;
    showMarks(soundButton.get(), store->isSoundOn);
    showMarks(musicButton.get(), store->isMusicOn);
    showMarks(vibrationButton.get(), store->isVibrationOn);
}

// The member pointer selects which store flag to write. The mark moves even when there is no store
// to write to.
void GameMainMenu::setSwitch(dt::SceneObject* control, bool GlobalVariables::*flag, bool on) {
    showMarks(control, on);
    if (GlobalVariables* store = globalVariables.get()) store->*flag = on;
}

void GameMainMenu::VibrationOn() { setSwitch(vibrationButton.get(), &GlobalVariables::isVibrationOn, true); }
void GameMainMenu::VibrationOff() { setSwitch(vibrationButton.get(), &GlobalVariables::isVibrationOn, false); }

// Unlike vibration, the flag is not written here: applyMusicSwitch gets the store, the audio
// manager and the new state together. Either pointer may be null at this call.
void GameMainMenu::MusicnOn() {
    showMarks(musicButton.get(), true);
    applyMusicSwitch(globalVariables.get(), audioManager.get(), true);
}

void GameMainMenu::MusicOff() {
    showMarks(musicButton.get(), false);
    applyMusicSwitch(globalVariables.get(), audioManager.get(), false);
}

void GameMainMenu::SoundOn() {
    showMarks(soundButton.get(), true);
    applySoundSwitch(globalVariables.get(), audioManager.get(), true);
}

void GameMainMenu::SoundOff() {
    showMarks(soundButton.get(), false);
    applySoundSwitch(globalVariables.get(), audioManager.get(), false);
}

void GameMainMenu::SetCurrentChapterTotalStarsText(std::string currentChapter) {
    GlobalVariables* store = globalVariables.get();
    if (!store) return;
    // The parameter is moved from here, so the next line must read the name back from the store.
    store->currentChapterName = std::move(currentChapter);
    showChapterTotal(totalStarsAmountText.get(), *store, store->currentChapterName);
}

void GameMainMenu::UpdateHintText() {
    GlobalVariables* store = globalVariables.get();
    dt::Text* text = hintsAmountText.get();
    // A snapshot of the count: a later change to hintsAmount shows only after another call.
    if (store && text) text->text = std::to_string(store->hintsAmount);
}

void GameMainMenu::PlayGameButton(std::string sceneName) { engine().loadScene(sceneName); }

void GameMainMenu::ShareButton() { engine().share(storePageLink); }

// An unset link (a deployment setting left empty) opens nothing: openUrl refuses it. The
// listing link is completed with the app identifier only when there is one to complete.
void GameMainMenu::RateButton() {
    engine().openUrl(storeListingLink.empty() ? std::string() : storeListingLink + engine().appIdentifier());
}

// The link is kept on the ads manager, so without one the press does nothing.
void GameMainMenu::PrivacyPolicyButton() {
    if (AdsManager* ads = AdsManager::Instance()) engine().openUrl(ads->privacyPolicyLink);
}

void GameMainMenu::MoreAppsButton() {
    if (AdsManager* ads = AdsManager::Instance()) engine().openUrl(ads->moreAppsLink);
}

void GameMainMenu::GetHintButton() {
    if (AdsManager* ads = AdsManager::Instance()) ads->IsVideoRewardAvailable();
}

void GameMainMenu::ShowInterstital() {}

void GameMainMenu::PlaySoundClickedButton() { playClick(audioManager.get()); }

void GameMainMenu::CloseTutorialMenuButton() {
    if (dt::SceneObject* prompt = tutorialMenuButton.get()) prompt->setActive(false);
    // Stored even if the prompt object is missing, so later visits do not show it again.
    engine().prefs().setInt(kTutorialMenuDoneKey, 1);
}

void GameMainMenu::OpenPanel(dt::PanelGroup* panel) { openPanel(panel); }

void GameMainMenu::ClosePanel(dt::PanelGroup* panel) { closePanel(panel); }

// The strings are independent of the C++ identifiers: renaming a method leaves its string, and
// whatever refers to it, as it was. globalVariables and audioManager are not registered, because
// they are filled when the scene starts.
void GameMainMenu::reflect(dt::TypeBuilder<GameMainMenu>& t) {
    t.field("vibrationButton", &GameMainMenu::vibrationButton)
        .field("musicButton", &GameMainMenu::musicButton)
        .field("soundButton", &GameMainMenu::soundButton)
        .field("tutorialMenuButton", &GameMainMenu::tutorialMenuButton)
        .field("totalStarsAmountText", &GameMainMenu::totalStarsAmountText)
        .field("hintsAmountText", &GameMainMenu::hintsAmountText)
        .field("storePageLink", &GameMainMenu::storePageLink)
        .field("storeListingLink", &GameMainMenu::storeListingLink)
        .op("VibrationOn", &GameMainMenu::VibrationOn)
        .op("VibrationOff", &GameMainMenu::VibrationOff)
        .op("MusicnOn", &GameMainMenu::MusicnOn)
        .op("MusicOff", &GameMainMenu::MusicOff)
        .op("SoundOn", &GameMainMenu::SoundOn)
        .op("SoundOff", &GameMainMenu::SoundOff)
        .op("SetCurrentChapterTotalStarsText", &GameMainMenu::SetCurrentChapterTotalStarsText)
        .op("UpdateHintText", &GameMainMenu::UpdateHintText)
        .op("PlayGameButton", &GameMainMenu::PlayGameButton)
        .op("ShareButton", &GameMainMenu::ShareButton)
        .op("RateButton", &GameMainMenu::RateButton)
        .op("PrivacyPolicyButton", &GameMainMenu::PrivacyPolicyButton)
        .op("MoreAppsButton", &GameMainMenu::MoreAppsButton)
        .op("GetHintButton", &GameMainMenu::GetHintButton)
        .op("ShowInterstital", &GameMainMenu::ShowInterstital)
        .op("PlaySoundClickedButton", &GameMainMenu::PlaySoundClickedButton)
        .op("CloseTutorialMenuButton", &GameMainMenu::CloseTutorialMenuButton)
        .op("OpenPanel", &GameMainMenu::OpenPanel)
        .op("ClosePanel", &GameMainMenu::ClosePanel);
}

}  // namespace game
