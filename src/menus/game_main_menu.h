#pragma once
// A chapter's menu scene (chapter id + "_MainMenu"), which also holds the level select.
// On entry it shows the banner, the three switches' marks, the one-time tutorial prompt,
// the chapter's star total out of 72 and the hint count. Its buttons change the switches,
// open and close panels, load scenes, share the game, open the store listing, the privacy
// policy and the maker's other apps, ask for a rewarded video and play the click sound.
//
// A switch control has two options by child index, 1 on and 2 off; child 1 of an option is
// its selection mark, and exactly the mark that matches the switch is shown. Switch changes
// stay in the progress store's memory until it next saves.
#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/registry.h"
#include "platform/ui/text.h"

namespace dt {
class PanelGroup;
}

namespace game {

class GlobalVariables;
class AudioManager;

class GameMainMenu : public dt::ComponentOf<GameMainMenu> {
public:
    dt::CompRef<GlobalVariables> globalVariables;  // looked up when the scene starts
    dt::CompRef<AudioManager> audioManager;        // looked up when the scene starts
    dt::ObjectRef vibrationButton;
    dt::ObjectRef musicButton;
    dt::ObjectRef soundButton;
    dt::ObjectRef tutorialMenuButton;
    dt::CompRef<dt::Text> totalStarsAmountText;
    dt::CompRef<dt::Text> hintsAmountText;
    // Deployment settings: the text shared by ShareButton, and the store listing link that
    // RateButton completes with the app identifier (it ends in "id=").
    std::string storePageLink;
    std::string storeListingLink;

    void VibrationOn();
    void VibrationOff();
    void MusicnOn();
    void MusicOff();
    void SoundOn();
    void SoundOff();
    // Makes currentChapter current and shows its total; an id that names no chapter leaves
    // the text as it is.
    void SetCurrentChapterTotalStarsText(std::string currentChapter);
    void UpdateHintText();
    void PlayGameButton(std::string sceneName);
    void ShareButton();
    void RateButton();
    void PrivacyPolicyButton();
    void MoreAppsButton();
    void GetHintButton();
    void ShowInterstital();
    void PlaySoundClickedButton();
    void CloseTutorialMenuButton();
    void OpenPanel(dt::PanelGroup* panel);
    void ClosePanel(dt::PanelGroup* panel);

    void onSceneStart() override;
    static void reflect(dt::TypeBuilder<GameMainMenu>& t);

private:
    void SetSettingsButton();
    // Shows the on option's mark and hides the off option's, or the other way round.
    static void showMarks(dt::SceneObject* control, bool on);
    // The marks, then the progress store's flag (in memory only).
    void setSwitch(dt::SceneObject* control, bool GlobalVariables::*flag, bool on);
};

}  // namespace game
