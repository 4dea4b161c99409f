/*
 * Carries out device requests through SDL and falls back to a drawn effect where it can: a
 * vibration that no haptic device plays shakes the view instead. A link must pass isOpenableLink
 * before the opener sees it, and failures go to the reporter as text.
 */
#include "sdl_device.h"

#include "link_policy.h"

namespace dt::sdl {

namespace {
// A refused link is shown in the log as text, never as extra lines or terminal codes.
std::string printable(const std::string& s) {
    std::string out;
    // Without the cast a signed char would make UTF-8 bytes negative, so below 0x20, and turn each
    // into '?'.
    for (char c : s) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return out.size() > 200 ? out.substr(0, 200) + "..." : out;
}
}  // namespace

SdlDevice::SdlDevice(Reporter report, LinkOpener opener) : report_(std::move(report)), opener_(std::move(opener)) {
    // The default opener captures this, so the object must stay at its address; the class cannot
    // be copied.
    if (!opener_)
        opener_ = [this](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) == 0) return true;
            report_("cannot open link " + url + ": " + SDL_GetError());
            return false;
        };
}

SdlDevice::~SdlDevice() { close(); }

void SdlDevice::close() {
    if (haptic_) SDL_HapticClose(haptic_);
    haptic_ = nullptr;
}

void SdlDevice::vibrate(double now) {
    if (!hapticTried_) {
        // Set before the attempt, so a machine without a haptic device is searched once and shakes
        // the view from then on.
        hapticTried_ = true;
        if (SDL_WasInit(SDL_INIT_HAPTIC) || SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
            for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
                haptic_ = SDL_HapticOpen(i);
                if (haptic_ && (SDL_HapticRumbleSupported(haptic_) != SDL_TRUE || SDL_HapticRumbleInit(haptic_) != 0)) {
                    SDL_HapticClose(haptic_);
                    haptic_ = nullptr;
                }
            }
        }
    }
    // Strength 0.6 for 250 ms; a device that fails to play falls through to the shake.
    if (haptic_ && SDL_HapticRumblePlay(haptic_, 0.6f, 250) == 0) return;
    effects_.shake(now);
}

bool SdlDevice::openUrl(const std::string& url) {
    if (!isOpenableLink(url)) {
        report_("refused to open link \"" + printable(url) + "\": only http and https links open");
        return false;
    }
    return opener_(url);
}

void SdlDevice::setSleepTimeout(int seconds) {
    if (seconds < 0) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void SdlDevice::share(const std::string& text, double now) {
    if (SDL_SetClipboardText(text.c_str()) != 0) report_(std::string("cannot copy to the clipboard: ") + SDL_GetError());
    effects_.showNotice("Link copied", now);
}

}  // namespace dt::sdl
