/*
 * Applies the music and sound switches by enabling or disabling child audio sources, and plays
 * effects through those same children. The switch methods all go through setChildrenEnabled and
 * the effect methods through playChild; both pass over a missing child or one without an
 * AudioSource. The store's two flags are read only in onCreated, so a later change takes effect
 * only when a switch method is called.
 */
#include "audio/audio_manager.h"

#include "platform/audio.h"
#include "platform/engine.h"
#include "progress/global_variables.h"

namespace game {

namespace {
// These must match the order of the children in the scene. kButtonClick is also where the sound
// switch's range starts, so the music child has to stay below it.
constexpr int kMusic = 0;
constexpr int kButtonClick = 1;
constexpr int kMissedHit = 2;
constexpr int kCorrectHit = 3;
constexpr int kStarCollected = 4;
constexpr int kClockTicking = 5;
}  // namespace

dt::CompRef<AudioManager> AudioManager::instance;

AudioManager* AudioManager::Instance() {
    // The lookup result is registered even when it is null, so the next call simply searches
    // again.
    if (AudioManager* a = instance.get()) return a;
    AudioManager* found = dt::Engine::current().findByType<AudioManager>();
    instance = dt::CompRef<AudioManager>(found);
    return found;
}

void AudioManager::onCreated() {
    // Only a registered manager counts: one created while none is registered stays.
    AudioManager* registered = instance.get();
    // Removal waits for the end of the frame, so a duplicate still runs the lines below, switching
    // its own children only.
    if (registered && registered != this) engine().destroy(&object());
    engine().keepAcrossLoads(&object());
    globalVariables = dt::CompRef<GlobalVariables>(engine().findByType<GlobalVariables>());
    GlobalVariables* store = globalVariables.get();
    // Without a progress store the scene file's enabled states stand.
    if (!store) return;
    if (store->isMusicOn) MusicOn(); else MusicOff();
    if (store->isSoundOn) SoundOn(); else SoundOff();
}

void AudioManager::setChildrenEnabled(int first, int last, bool on) {
    // Both bounds are included: first 0 and last 0 touch the music child alone.
    for (int i = first; i <= last; ++i)
        if (dt::SceneObject* c = object().child(i))
            if (auto* src = c->getComponent<dt::AudioSource>()) src->setEnabled(on);
}

void AudioManager::playChild(int index) {
    dt::SceneObject* c = object().child(index);
    if (!c) return;
    auto* src = c->getComponent<dt::AudioSource>();
    // A disabled source is a switched-off sound: silent, nothing queued.
    if (src && src->isActiveAndEnabled()) src->play();
}

void AudioManager::MusicOn() { setChildrenEnabled(kMusic, kMusic, true); }
void AudioManager::MusicOff() { setChildrenEnabled(kMusic, kMusic, false); }
// With six children the range is 1 to 5. With the music child alone it is 1 to 0, and the loop
// does nothing.
void AudioManager::SoundOn() { setChildrenEnabled(kButtonClick, object().childCount() - 1, true); }
void AudioManager::SoundOff() { setChildrenEnabled(kButtonClick, object().childCount() - 1, false); }

void AudioManager::PlaySoundButton() { playChild(kButtonClick); }
void AudioManager::PlayMissedHitSound() { playChild(kMissedHit); }
void AudioManager::PlayCorrectHitSound() { playChild(kCorrectHit); }
void AudioManager::PlayStarCollectedSound() { playChild(kStarCollected); }
void AudioManager::PlayClockTickingSound() { playChild(kClockTicking); }

void AudioManager::reflect(dt::TypeBuilder<AudioManager>& t) {
    t.op("MusicOn", &AudioManager::MusicOn)
        .op("MusicOff", &AudioManager::MusicOff)
        .op("SoundOn", &AudioManager::SoundOn)
        .op("SoundOff", &AudioManager::SoundOff)
        .op("PlaySoundButton", &AudioManager::PlaySoundButton)
        .op("PlayMissedHitSound", &AudioManager::PlayMissedHitSound)
        .op("PlayCorrectHitSound", &AudioManager::PlayCorrectHitSound)
        .op("PlayStarCollectedSound", &AudioManager::PlayStarCollectedSound)
        .op("PlayClockTickingSound", &AudioManager::PlayClockTickingSound);
}

}  // namespace game
