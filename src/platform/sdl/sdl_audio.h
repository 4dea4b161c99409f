#pragma once
// Sound through SDL2_mixer: clips (WAV or OGG) are decoded once and played on mixer
// channels; a voice handle names one play of a clip, so a stale handle never stops the
// clip that took its channel later. A long looping clip (music) is streamed from its file
// instead of being held decoded, one at a time. Without an audio device the game runs silent: one log
// line says so and every play returns -1.
//
// The device is opened when the first sound is asked for. Finding and opening it takes tens
// of milliseconds (sound servers are asked, ALSA's cards listed), so where the build has
// threads that happens on a worker: the caller gets its voice at once, and every play asked
// for meanwhile starts the moment the device is open, from the worker. Report lines from the
// worker are handed on at the caller's next call.
#include <SDL.h>
#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <mutex>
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

    // Opens the default device now, or waits for the opening under way; false (after one
    // report) when there is none.
    bool open();
    bool isOpen() const;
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
    enum class Device { Untried, Opening, Open, Missing, Closed };
    // A play asked for while the device opens.
    struct Waiting {
        int voice;
        std::string path, file;
        bool loop;
        float volume;
    };

    // The SDL audio subsystem and the mixer; why not, when there is no device.
    static std::string startDevice();
    // Starts opening (on a worker, or here without threads); mutex_ held.
    void beginOpening();
    // The opening's outcome: the device set up and the waiting plays started, or none.
    void finishOpening(const std::string& problem);
    // Waits for a worker's opening; `lock` holds mutex_ and is let go meanwhile.
    void awaitOpening(std::unique_lock<std::mutex>& lock);
    // Plays `file` as `voice` on the open device; false when it cannot.
    bool start(int voice, const std::string& path, const std::string& file, bool loop, float volume);
    Mix_Chunk* chunk(const std::string& path, const std::string& file);
    bool playStreamed(int voice, const std::string& path, const std::string& file, float volume);
    void applyMusicVolume();
    // The file of a clip; empty (reported once) when the content folders lack it.
    std::string fileOf(const std::string& path);
    // Report lines queued under mutex_, handed on without it on the calling thread.
    void handOnReports() const;

    Resolver resolve_;
    Reporter report_;
    mutable std::mutex mutex_;
    SDL_Thread* opener_ = nullptr;  // an SDL thread: SDL frees what it keeps per thread when it ends
    Device device_ = Device::Untried;
    std::vector<Waiting> waiting_;
    mutable std::vector<std::string> reports_;
    float listener_ = 1;
    std::set<std::string> unknown_;             // clips not in the content folders, reported
    std::map<std::string, Mix_Chunk*> chunks_;  // null: failed, reported once
    std::vector<int> channelVoice_;             // voice handle playing on each channel
    std::map<std::string, Mix_Music*> streams_; // null: failed, reported once
    int musicVoice_ = 0;                        // voice of the streamed clip, 0 when none
    float musicVolume_ = 1;
    int nextVoice_ = 1;
};

}  // namespace dt::sdl
