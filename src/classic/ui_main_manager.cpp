/*
 * Runs the classic menu's buttons around one piece of shared state, the stored mute flag, which
 * onCreated reads and SoundOnOff flips. Both hand the resulting flag to showSoundFace, so the
 * button's picture follows the stored value and no copy is kept in the component. The other
 * handlers pass a scene name or a link on to the engine, and reflect registers fields and handlers
 * under string names.
 */
#include "classic/ui_main_manager.h"

#include "classic/classic_sound.h"
#include "platform/engine.h"

namespace game {

void UiMainManager::onCreated() {
    // Read once and used for both the volume and the picture, so the two cannot disagree.
    const bool muted = classicMuted(engine().prefs());
    engine().setListenerVolume(muted ? 0.0f : 1.0f);
    showSoundFace(soundButton.get(), soundOn, soundOff, muted);
}

void UiMainManager::SoundOnOff() { showSoundFace(soundButton.get(), soundOn, soundOff, toggleClassicMute(engine())); }

void UiMainManager::LoadNextLevel(std::string levelName) { engine().loadScene(levelName); }

void UiMainManager::LeaveClassicMode(std::string sceneName) {
    engine().setListenerVolume(1);
    engine().loadScene(sceneName);
}

void UiMainManager::ExitApp() { engine().quitApp(); }

void UiMainManager::AppPromoteButton(int appNumber) {
    const auto& apps = linksExternal.appPromotionLink;
    // Tested while still signed: -1 cast to size_t would become a huge index. With three apps, 0
    // to 2 pass, while 3 is logged and opens nothing.
    if (appNumber < 0 || appNumber >= static_cast<int>(apps.size())) {
        engine().log().line("UiMainManager: no promoted app " + std::to_string(appNumber) + " (the list holds " +
                            std::to_string(apps.size()) + ")");
        return;
    }
    engine().openUrl(apps[static_cast<std::size_t>(appNumber)]);
}

void UiMainManager::OpenMoreAppLink() { engine().openUrl(linksExternal.moreAppsLink); }

void UiMainManager::OpenRateAppLink() { engine().openUrl(linksExternal.rateAppLink); }

void UiMainManager::OpenPrivacyPolicyLink() { engine().openUrl(linksExternal.privacyPolicyLink); }

void UiMainManager::reflect(dt::TypeBuilder<UiMainManager>& t) {
    t.field("soundButton", &UiMainManager::soundButton)
        .field("soundOn", &UiMainManager::soundOn)
        .field("soundOff", &UiMainManager::soundOff)
        .field("linksExternal", &UiMainManager::linksExternal)
        .op("SoundOnOff", &UiMainManager::SoundOnOff)
        .op("LoadNextLevel", &UiMainManager::LoadNextLevel)
        .op("LeaveClassicMode", &UiMainManager::LeaveClassicMode)
        .op("ExitApp", &UiMainManager::ExitApp)
        .op("AppPromoteButton", &UiMainManager::AppPromoteButton)
        .op("OpenMoreAppLink", &UiMainManager::OpenMoreAppLink)
        .op("OpenRateAppLink", &UiMainManager::OpenRateAppLink)
        .op("OpenPrivacyPolicyLink", &UiMainManager::OpenPrivacyPolicyLink);
}

}  // namespace game
