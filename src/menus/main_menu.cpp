#include "menus/main_menu.h"

#include "ads/ads_manager.h"
#include "audio/audio_manager.h"
#include "platform/engine.h"
#include "platform/ui/panel_group.h"
#include "progress/global_variables.h"
#include "progress/pref_keys.h"

namespace game {

void MainMenu::onSceneStart() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
    globalVariables = engine().findByType<GlobalVariables>();
    audioManager = engine().findByType<AudioManager>();
    if (!globalVariables) {
        engine().log().line(object().path() + ": MainMenu found no GlobalVariables; the toggles stay as authored");
        return;
    }
    SetSettingsButtonSprites();
}

void MainMenu::showSwitch(dt::Image* toggle, bool on) const {
    if (toggle) toggle->sprite = on ? settingsButtonsOnSprite : settingsButtonsOffSprite;
}

void MainMenu::SetSettingsButtonSprites() {
    const GlobalVariables* store = globalVariables.get();
    if (!store) return;
    showSwitch(soundButton.get(), store->isSoundOn);
    showSwitch(musicButton.get(), store->isMusicOn);
    showSwitch(vibrationButton.get(), store->isVibrationOn);
}

void MainMenu::SetCurrentChapter(std::string currentChapter) {
    engine().log().line(currentChapter);
    GlobalVariables* store = globalVariables.get();
    if (!store) return;
    store->currentChapterName = std::move(currentChapter);
    if (const int* total = store->TotalStarsOf(store->currentChapterName))
        if (dt::Text* text = starsText.get())
            text->text = std::to_string(*total) + "/" + std::to_string(kMaxChapterStars);
}

void MainMenu::PlayGameButton() {
    if (const GlobalVariables* store = globalVariables.get())
        engine().loadScene(store->currentChapterName + "_MainMenu");
}

void MainMenu::SoundOnOffButton() {
    GlobalVariables* store = globalVariables.get();
    if (!store) return;
    store->isSoundOn = !store->isSoundOn;
    showSwitch(soundButton.get(), store->isSoundOn);
    if (AudioManager* audio = audioManager.get()) {
        if (store->isSoundOn) audio->SoundOn();
        else audio->SoundOff();
    }
}

void MainMenu::MusicOnOffButton() {
    GlobalVariables* store = globalVariables.get();
    if (!store) return;
    store->isMusicOn = !store->isMusicOn;
    showSwitch(musicButton.get(), store->isMusicOn);
    if (AudioManager* audio = audioManager.get()) {
        if (store->isMusicOn) audio->MusicOn();
        else audio->MusicOff();
    }
}

void MainMenu::VibrationOnOffButton() {
    GlobalVariables* store = globalVariables.get();
    if (!store) return;
    store->isVibrationOn = !store->isVibrationOn;
    showSwitch(vibrationButton.get(), store->isVibrationOn);
}

void MainMenu::ShareButton() { engine().share(storePageLink); }

// An unset link (a deployment setting left empty) opens nothing rather than an empty URL.
void MainMenu::PrivacyPolicyButton() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    if (ads->privacyPolicyLink.empty()) {
        engine().log().line(object().path() + ": MainMenu has no privacy policy link to open (deployment setting empty)");
        return;
    }
    engine().openUrl(ads->privacyPolicyLink);
}

void MainMenu::PlaySoundClickedButton() {
    if (AudioManager* audio = audioManager.get()) audio->PlaySoundButton();
}

void MainMenu::OpenPanel(dt::PanelGroup* panel) {
    if (panel) panel->open();
}

void MainMenu::ClosePanel(dt::PanelGroup* panel) {
    if (panel) panel->close();
}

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
