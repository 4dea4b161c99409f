#pragma once
// Device services as the game calls them. The engine records every call (tests and the
// headless driver read the record); the running backend makes them real.
#include <string>
#include <vector>

namespace dt {

struct SideEffects {
    // Audio object paths, in order: the latest kKeptSounds; soundsForgotten counts the older
    // ones let go (so a long session does not grow with its record).
    std::vector<std::string> soundsPlayed;
    std::size_t soundsForgotten = 0;
    static constexpr std::size_t kKeptSounds = 4096;
    void recordSound(std::string path) {
        if (soundsPlayed.size() >= kKeptSounds) {
            const std::size_t drop = kKeptSounds / 2;
            soundsPlayed.erase(soundsPlayed.begin(), soundsPlayed.begin() + static_cast<long>(drop));
            soundsForgotten += drop;
        }
        soundsPlayed.push_back(std::move(path));
    }
    std::size_t soundsRecorded() const { return soundsForgotten + soundsPlayed.size(); }
    int vibrations = 0;
    std::vector<std::string> linksOpened;
    std::vector<std::string> shares;
    int sleepTimeout = -2;  // last value set (-1 = never sleep), -2 = never set
    bool quitRequested = false;
    std::vector<std::string> notices;  // short texts shown to the player
};

// What a backend does with the device services (the SDL backend opens links with the
// system's handler, the headless one does nothing beyond the engine's record).
class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;
    virtual void vibrate() {}
    virtual void openUrl(const std::string& /*url*/) {}
    virtual void setSleepTimeout(int /*seconds*/) {}
    virtual void share(const std::string& /*text*/) {}
    virtual void notify(const std::string& /*text*/) {}
    virtual void quit() {}
};

}  // namespace dt
