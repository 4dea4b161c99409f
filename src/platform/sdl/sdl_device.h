#pragma once
// Device services on a desktop: links go to the system's handler (http and https only,
// without a shell), vibration uses a haptic device when one is attached and otherwise
// shakes the view, screen sleep follows the game's request, and sharing copies the text to
// the clipboard and shows "Link copied" over the game.
#include <SDL.h>

#include <functional>
#include <string>

#include "view_effects.h"

namespace dt::sdl {

class SdlDevice {
public:
    using Reporter = std::function<void(const std::string&)>;
    // Opens the links it is allowed to; the system's handler by default (SDL_OpenURL).
    using LinkOpener = std::function<bool(const std::string&)>;

    explicit SdlDevice(Reporter report, LinkOpener opener = {});
    ~SdlDevice();
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    void vibrate(double now);
    // False when the link was refused (not http/https) or the handler failed; both logged.
    bool openUrl(const std::string& url);
    // Negative: the screen never sleeps while the game runs; otherwise the system decides.
    void setSleepTimeout(int seconds);
    void share(const std::string& text, double now);
    void notify(const std::string& text, double now) { effects_.showNotice(text, now); }
    // Lets go of the haptic device (before SDL shuts down).
    void close();

    ViewEffects& effects() { return effects_; }
    const ViewEffects& effects() const { return effects_; }

private:
    Reporter report_;
    LinkOpener opener_;
    SDL_Haptic* haptic_ = nullptr;
    bool hapticTried_ = false;
    ViewEffects effects_;
};

}  // namespace dt::sdl
