/*
 * Gives the menu screens one set of stateless steps over the progress store and the audio manager.
 * enterMenu fills the screen's two references, and the switch and total functions then work on
 * what it found. Null panels, audio managers and labels are passed over.
 */
#include "menus/menu_actions.h"

#include <string>

#include "ads/ads_manager.h"
#include "audio/audio_manager.h"
#include "platform/engine.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/text.h"
#include "progress/global_variables.h"
#include "progress/installed_packs.h"
#include "progress/pref_keys.h"

namespace game {

bool enterMenu(const dt::Component& menu, dt::CompRef<GlobalVariables>& store, dt::CompRef<AudioManager>& audio) {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
    dt::Engine& engine = menu.engine();
    store = engine.findByType<GlobalVariables>();
    audio = engine.findByType<AudioManager>();
    // Only the store decides the result: a screen without an audio manager still starts.
    if (store) return true;
    engine.log().line(menu.object().path() + ": " + menu.typeName() + " found no GlobalVariables; the screen stays as authored");
    return false;
}

void openPanel(dt::PanelGroup* panel) {
    if (panel) panel->open();
}

void closePanel(dt::PanelGroup* panel) {
    if (panel) panel->close();
}

void playClick(AudioManager* audio) {
    if (audio) audio->PlaySoundButton();
}

void applySoundSwitch(GlobalVariables* store, AudioManager* audio, bool on) {
    if (!store) return;
    store->isSoundOn = on;
    // The store already holds the new value here, so without an audio manager the choice is kept
    // and only the audible change is skipped.
    if (!audio) return;
    if (on) audio->SoundOn();
    else audio->SoundOff();
}

void applyMusicSwitch(GlobalVariables* store, AudioManager* audio, bool on) {
    if (!store) return;
    store->isMusicOn = on;
    if (!audio) return;
    if (on) audio->MusicOn();
    else audio->MusicOff();
}

void showChapterTotal(dt::Text* text, const GlobalVariables& store, std::string_view chapterId) {
    if (!text) return;
    // A null total means an unknown chapter, while a total of 0 is still shown, as "0/72".
    if (const int* total = store.TotalStarsOf(chapterId))
        text->text = std::to_string(*total) + "/" + std::to_string(maxStarsOf(chapterId));
}

}  // namespace game
