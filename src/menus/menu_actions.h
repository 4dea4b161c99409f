#pragma once
// What every menu screen's buttons do alike: open and close a panel, play the click, apply a
// sound or music switch to the store and the speakers, show a chapter's star total. Both the
// chapter picker and a chapter's menu call these, so the two screens cannot drift apart.
#include <string_view>

#include "platform/object_ref.h"

namespace dt {
class Component;
class PanelGroup;
class Text;
}  // namespace dt

namespace game {

class AudioManager;
class GlobalVariables;

// What a menu screen does as it starts: asks for the banner and finds the progress store and
// the audio manager. Without a store it logs one line naming the menu and returns false (the
// screen then stays as authored).
bool enterMenu(const dt::Component& menu, dt::CompRef<GlobalVariables>& store, dt::CompRef<AudioManager>& audio);

void openPanel(dt::PanelGroup* panel);
void closePanel(dt::PanelGroup* panel);
void playClick(AudioManager* audio);

// Sets the switch in the store's memory (saved at its next save) and turns the sound effects
// or the music on or off at once. Without a store nothing changes.
void applySoundSwitch(GlobalVariables* store, AudioManager* audio, bool on);
void applyMusicSwitch(GlobalVariables* store, AudioManager* audio, bool on);

// Shows the chapter's total as "N/72" (a pack of N levels: out of 3N); a chapter the store
// does not know leaves the text.
void showChapterTotal(dt::Text* text, const GlobalVariables& store, std::string_view chapterId);

}  // namespace game
