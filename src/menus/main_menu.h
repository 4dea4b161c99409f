#pragma once
// The chapter picker (the scene "MainMenu"): the player picks one of the seven chapters,
// sees its star total out of 72 and enters its menu scene. It also carries the sound, music
// and vibration toggles, whose image shows the shared on or off picture, share, the privacy
// policy, panel open and close and the click sound. On entry it asks for the banner.
//
// The picker knows nothing of the carousel that presents the chapters: the scene decides
// which controls call SetCurrentChapter and PlayGameButton. Switch changes stay in the
// progress store's memory until it next saves.
#include <string>

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace dt {
class PanelGroup;
}

namespace game {

class GlobalVariables;
class AudioManager;

class MainMenu : public dt::ComponentOf<MainMenu> {
public:
    dt::CompRef<dt::Text> starsText;  // the chosen chapter's total followed by "/72"
    dt::Sprite settingsButtonsOnSprite;   // shared by the three toggles
    dt::Sprite settingsButtonsOffSprite;
    dt::CompRef<dt::Image> soundButton;
    dt::CompRef<dt::Image> musicButton;
    dt::CompRef<dt::Image> vibrationButton;
    dt::CompRef<GlobalVariables> globalVariables;  // looked up when the scene starts
    dt::CompRef<AudioManager> audioManager;        // looked up when the scene starts
    // Deployment setting: the app's store page link, the text ShareButton shares.
    std::string storePageLink;

    // Makes currentChapter the current chapter (whatever it is) and shows its total; an id
    // that names no chapter leaves the text as it is.
    void SetCurrentChapter(std::string currentChapter);
    void PlayGameButton();  // loads the current chapter's menu scene
    void SoundOnOffButton();
    void MusicOnOffButton();
    void VibrationOnOffButton();
    void SetSettingsButtonSprites();
    void ShareButton();
    void PrivacyPolicyButton();
    void PlaySoundClickedButton();
    void OpenPanel(dt::PanelGroup* panel);
    void ClosePanel(dt::PanelGroup* panel);

    void onSceneStart() override;
    static void reflect(dt::TypeBuilder<MainMenu>& t);

private:
    void showSwitch(dt::Image* toggle, bool on) const;
};

}  // namespace game
