#pragma once
// The audio manager: the single owner of the main game's music and five sound effects, and
// the place where the music and sound switches take effect. It lives on a long-lived object
// whose children each carry one AudioSource, addressed by child index only:
//   0 music, 1 button click, 2 missed tap, 3 difference found, 4 star collected, 5 ticking.
// Muting enables and disables the sources themselves (never the listener volume): a
// disabled source stays silent when asked to play, so callers never test the switches.
// The sound switch covers children 1 to last, however many there are; the music switch
// covers child 0 alone.
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/registry.h"

namespace game {

class GlobalVariables;

class AudioManager : public dt::ComponentOf<AudioManager> {
public:
    // The registered audio manager; when none is registered or its object is gone, looks
    // one up among the loaded objects by type and registers what it finds (maybe nothing).
    static AudioManager* Instance();

    void MusicOn();
    void MusicOff();
    void SoundOn();
    void SoundOff();

    void PlaySoundButton();
    void PlayMissedHitSound();
    void PlayCorrectHitSound();
    void PlayStarCollectedSound();
    void PlayClockTickingSound();

    // At creation: a duplicate of the registered manager removes its own object (end of
    // frame); the object survives scene loads; the store's switches are applied once.
    void onCreated() override;
    static void reflect(dt::TypeBuilder<AudioManager>& t);

private:
    static dt::CompRef<AudioManager> instance;
    dt::CompRef<GlobalVariables> globalVariables;

    void playChild(int index);
    void setChildrenEnabled(int first, int last, bool on);
};

}  // namespace game
