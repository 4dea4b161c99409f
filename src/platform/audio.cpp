// Audio sources: a play asks the backend for a voice and is recorded by the object's path.
// A source that is disabled or on an inactive object stays silent when asked to play (the
// sound switches mute by disabling sources).
#include "audio.h"

#include "engine.h"
#include "scene_object.h"

namespace dt {

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    stop();
    engine().effects().recordSound(object().path());
    voice = engine().backend().play(clip, loop, volume);
}

void AudioSource::stop() {
    if (voice < 0) return;
    engine().backend().stop(voice);
    voice = -1;
}

bool AudioSource::isPlaying() const {
    return voice >= 0 && object().engine().backend().isPlaying(voice);
}

void AudioSource::onEnabled() {
    if (playOnEnable) play();
}

void AudioSource::onDisabled() { stop(); }
void AudioSource::onDestroyed() { stop(); }

void AudioSource::reflect(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("playOnEnable", &AudioSource::playOnEnable)
        .field("volume", &AudioSource::volume)
        .op("play", &AudioSource::play)
        .op("stop", &AudioSource::stop);
}

}  // namespace dt
