#pragma once
// The SDL backend behind makeSdlBackend: one window with its renderer, the picture and
// text caches, pointer input, the mixer and the device services. Only the window loop
// (sdl_app.cpp) and tests reach this type; the engine sees a plain Backend.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../backend.h"
#include "frame_backdrop.h"
#include "frame_damage.h"
#include "frame_painter.h"
#include "letterbox.h"
#include "gamepad_input.h"
#include "pointer_input.h"
#include "sdl_audio.h"
#include "sdl_device.h"
#include "text_cache.h"
#include "texture_cache.h"

namespace dt {
struct WindowOptions;
class PrefStore;
}

namespace dt::sdl {

class SdlBackend final : public Backend {
public:
    static std::unique_ptr<SdlBackend> create(const WindowOptions& options, std::string* error);
    ~SdlBackend() override;

    // --- Backend --------------------------------------------------------------------------
    bool pollInput(InputState& input, Engine& engine) override;
    void present(Engine& engine) override;
    double frameSeconds() override;
    void preload(const Engine& engine) override;

    int play(const AudioClip& clip, bool loop, float volume) override { return audio_.play(clip, loop, volume); }
    void stop(int voice) override { audio_.stop(voice); }
    bool isPlaying(int voice) const override { return audio_.isPlaying(voice); }
    void setListenerVolume(float v) override { audio_.setListenerVolume(v); }

    void vibrate() override { device_.vibrate(now()); }
    void openUrl(const std::string& url) override { device_.openUrl(url); }
    void setSleepTimeout(int seconds) override { device_.setSleepTimeout(seconds); }
    void share(const std::string& text) override { device_.share(text, now()); }
    void notify(const std::string& text) override { device_.notify(text, now()); }
    void quit() override { quitAsked_ = true; }
    void wake() override;

    // --- the window loop ------------------------------------------------------------------
    // Seconds of real time since the backend was made.
    double now() const;
    // The next drawn frame (the next present) is also written to `path` as a PNG.
    void requestScreenshot(std::string path);
    bool screenshotPending() const { return screenshot_.has_value(); }
    // Result of the last screenshot: false when it could not be written (logged).
    bool lastScreenshotOk() const { return lastScreenshotOk_; }
    // Sleeps until the next frame is due: not before the frame cap allows it, then until
    // input arrives, a wake(), the engine's nextFrameDue() or `deadline` (seconds of now()),
    // whichever comes first.
    void waitForNextFrame(const Engine& engine, double deadline);
    bool quitAsked() const { return quitAsked_; }
    void toggleFullscreen();
    // The window's size and full screen, kept between runs (window_memory.h).
    void restoreWindowState(const PrefStore& prefs, const WindowOptions& options);
    void rememberWindowState(PrefStore& prefs);
    // The window manager's icon for the window, from the content's app icon.
    void setIcon(const std::string& iconFile);
    const Letterbox& letterbox() const { return box_; }
    long long framesDrawn() const { return framesDrawn_; }
    // The next few frames are painted whole, as after the window was uncovered.
    void repaintWhole() { redraw(); }

private:
    SdlBackend();
    void updateLetterbox();
    void ensurePainter(const Engine& engine);
    void updateFramePeriod();
    void onWindowEvent(const SDL_WindowEvent& w, Engine& engine);
    // The window lost the player (focus, minimised, hidden, system background) or got them back.
    void playerLeft(Engine& engine);
    void playerReturned(Engine& engine);
    // Hiding and showing the window pause and resume the app as the event happens: a web
    // page sends them from the browser while it runs no frames (its tab is hidden).
    static int watchVisibility(void* self, SDL_Event* e);
    static bool isVisibilityEvent(const SDL_Event& e);
    bool writeScreenshot(const std::string& path);
    void takeScreenshot();  // the pending one, from what the output holds now

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<FramePainter> painter_;
    std::vector<std::string> laterPictures_;  // decoded in the background after the next drawn frame
    PointerInput pointer_;
    GamepadInput gamepads_;
    SdlAudio audio_;
    SdlDevice device_;
    Letterbox box_;
    Vec2 logicalSize_{1920, 1080};

    std::uint64_t startCounter_ = 0;
    double lastFrameStart_ = -1;
    // now() until which the last wait was meant to last (+infinity: for input only); a frame
    // after a planned wait is as long as the wait, only an unplanned stall is cut short.
    double waitedUntil_ = -1;
    Uint32 wakeEvent_ = 0;
    double framePeriod_ = 1.0 / 60;  // the display's refresh period with vsync, else 1/60
    bool shown_ = false;
    // Frames still to draw even if nothing changed: after the window changed size or was
    // uncovered, the driver may size its buffers only at the next present, so a few frames
    // are drawn in full.
    int redrawFrames_ = 0;
    static constexpr int kRedrawFrames = 3;
    void redraw() { redrawFrames_ = kRedrawFrames; }
    // The window is shown again (mapped, uncovered): the software renderer's surface still
    // holds the frame and is sent whole for the next few frames; a GPU renderer paints anew.
    int resendFrames_ = 0;
    void reshow() {
        if (software_) resendFrames_ = kRedrawFrames;
        else redraw();
    }
    // Makes the painter's wanted copies and labels until `until` (seconds of now()) or input.
    void prepareUntil(double until);
    // The scene's closed panels are still to be noted for the painter, from these items
    // (the last presented frame's, while they are valid).
    bool noteHidden_ = false;
    std::vector<DrawItem> hiddenItems_;
    size_t backgroundPictures_ = 0;  // still decoding in the background
    FrameDamage damage_;
    FrameBackdrop backdrop_;
    bool software_ = false;
    long long framesDrawn_ = 0;
    bool pausedByWindow_ = false;
    Engine* engine_ = nullptr;  // the engine the frames run, from the first pollInput on
    int visibilityHandled_ = 0;  // visibility events watchVisibility has handled, still queued
    bool quitAsked_ = false;
    std::optional<std::string> screenshot_;
    bool lastScreenshotOk_ = true;
};

}  // namespace dt::sdl
