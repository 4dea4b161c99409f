#pragma once
// Audio sources and the listener volume. Every play is recorded (by the object's path) so
// tests can see which sounds played; the backend makes them heard.
#include "assets.h"
#include "component.h"
#include "registry.h"

namespace dt {

class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;

    void play();
    void stop();
    bool isPlaying() const;

    void onCreated() override { voice = -1; }  // a copy does not share the original's voice
    void onEnabled() override;   // plays when playOnEnable
    void onDisabled() override;  // falls silent
    void onDestroyed() override;
    static void reflect(TypeBuilder<AudioSource>& t);

    int voice = -1;  // backend's handle of the playing voice, -1 when silent
};

}  // namespace dt
