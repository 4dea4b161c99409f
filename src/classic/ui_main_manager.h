#pragma once
// The classic main menu: one sound toggle working through the listener volume and the
// stored "Mute" flag, buttons that load a scene by name or quit, and buttons that open the
// links of its `Links` record (more apps, rate, privacy policy, promoted apps by number).
//
// The listener volume is application-wide and not stored: the menu sets it from "Mute" when
// it is created, so the classic scenes play at the menu's volume. LeaveClassicMode sets it
// back to full before loading a scene of the main game, whose own switches then govern its
// sound again (a muted classic mode must not silence the chapter picker).
#include <string>

#include "classic/links.h"
#include "platform/assets.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/registry.h"

namespace game {

class UiMainManager : public dt::ComponentOf<UiMainManager> {
public:
    dt::ObjectRef soundButton;  // its Image shows soundOn or soundOff
    dt::Sprite soundOn;
    dt::Sprite soundOff;
    Links linksExternal;

    void SoundOnOff();
    void LoadNextLevel(std::string levelName);
    void LeaveClassicMode(std::string sceneName);
    void ExitApp();
    void AppPromoteButton(int appNumber);  // from 0; a number outside the list opens nothing
    void OpenMoreAppLink();
    void OpenRateAppLink();
    void OpenPrivacyPolicyLink();

    void onCreated() override;  // applies "Mute" to the volume and the toggle's face
    static void reflect(dt::TypeBuilder<UiMainManager>& t);
};

}  // namespace game
