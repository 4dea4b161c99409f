#pragma once
// Sound through SDL2_mixer: clips (WAV or OGG) are decoded once and played on mixer
// channels; a voice handle names one play of a clip, so a stale handle never stops the
// clip that took its channel later. A long looping clip (music) is streamed from its file
// instead of being held decoded, one at a time. Without an audio device the game runs silent: one log
// line says so and every play returns -1.
#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../assets.h"

namespace dt::sdl {

class SdlAudio {
public:
    using Resolver = std::function<std::string(const std::string&)>;
    using Reporter = std::function<void(const std::string&)>;

    SdlAudio(Resolver resolve, Reporter report) : resolve_(std::move(resolve)), report_(std::move(report)) {}
    ~SdlAudio() { close(); }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default device; false (after one report) when there is none.
    bool open();
    bool isOpen() const { return open_; }
    // Stops every voice, frees the clips and closes the device (again: nothing).
    void close();

    int play(const AudioClip& clip, bool loop, float volume);
    void stop(int voice);
    bool isPlaying(int voice) const;
    void setListenerVolume(float v);

    // Looping clips whose file is at least this big are streamed.
    static constexpr long long kStreamBytes = 1 << 20;
    // A looping file that plays streamed rather than held decoded: compressed, or big.
    static bool streamed(const std::string& file);

private:
    Mix_Chunk* chunk(const std::string& path);
    int playStreamed(const std::string& path, const std::string& file, float volume);
    void applyMusicVolume();

    Resolver resolve_;
    Reporter report_;
    bool open_ = false;
    bool triedOpen_ = false;
    float listener_ = 1;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: failed, reported once
    std::vector<int> channelVoice_;             // voice handle playing on each channel
    std::map<std::string, Mix_Music*> streams_; // null: failed, reported once
    int musicVoice_ = 0;                        // voice of the streamed clip, 0 when none
    float musicVolume_ = 1;
    int nextVoice_ = 1;
};

}  // namespace dt::sdl
