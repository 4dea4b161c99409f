#include "sdl_backend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "../compat/page_status.h"
#include "../draw_list.h"
#include "../engine.h"
#include "../log.h"
#include "../os.h"
#include "../ui/ui_focus.h"
#include "frame_hash.h"
#include "picture_file.h"
#include "renderer_choice.h"
#include "scene_pictures.h"
#include "sdl_app.h"
#include "window_memory.h"

namespace dt::sdl {

namespace {
std::string resolveContent(const std::string& path) { return Engine::current().resolveContent(path); }
void report(const std::string& line) { logLine(line); }

constexpr double kFramePeriod = 1.0 / 60.0;
constexpr double kBackgroundFramePeriod = 1.0 / 20.0;
constexpr double kLongestFrame = 0.25;
constexpr double kUploadPeriod = 0.03;  // a stall (window drag, debugger) counts as this much

std::string noDisplay(const std::string& why) {
    return "cannot open a window: no display available (" + why +
           "). Run the game headless with --headless --script FILE, or in a virtual X server: xvfb-run -a doubletake";
}

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

bool noDisplayConfigured() { return !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY"); }

// The OpenGL renderer string of an OpenGL renderer's context (empty for any other kind).
std::string openGlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || SDL_strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}
}  // namespace

SdlBackend::SdlBackend() : audio_(&resolveContent, &report), device_(&report) {}

std::unique_ptr<SdlBackend> SdlBackend::create(const WindowOptions& o, std::string* error) {
    auto fail = [&](std::string line) -> std::unique_ptr<SdlBackend> {
        if (error) *error = std::move(line);
        return nullptr;
    };
    // SDL's memory is mostly pixels (textures, surfaces, the window's): its big blocks may
    // lie on huge pages. Blocks SDL took before this came from the same C library calls.
    SDL_SetMemoryFunctions(&os::allocate, &os::allocateZeroed, &os::reallocate, &os::release);
    // The screen may sleep unless the game asks otherwise; touches are not also mouse
    // clicks (and the reverse); pictures scale smoothly; a click on an unfocused window
    // counts as a click.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without a display SDL would quietly fall back to its offscreen driver and "run" a game
    // nobody sees; only a driver the player asked for by name (SDL_VIDEODRIVER) may be one of
    // those. Drivers for displays the environment does not name are not tried (a Wayland
    // probe without a Wayland display prints noise of its own).
    // That choice is Linux's: elsewhere SDL's own order is the right one.
    const bool explicitDriver = envSet("SDL_VIDEODRIVER");
#if defined(__linux__)
    if (!explicitDriver && !envSet("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, envSet("DISPLAY") ? "x11,KMSDRM" : "KMSDRM");
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::string why = SDL_GetError();
        if (envSet("DISPLAY")) why = std::string("cannot reach the X display ") + std::getenv("DISPLAY");
        SDL_Quit();
        return fail(noDisplay(why));
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!explicitDriver && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        return fail(noDisplay("only SDL's " + driver + " video driver is available"));
    }
    // Pictures pass through buffers of megabytes on worker threads; a fixed threshold keeps
    // such buffers mapped apart and handed back when freed, instead of parked in the
    // workers' heaps (which the glibc default grows into after the first big free).
    os::returnBigBuffersWhenFreed();
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->startCounter_ = SDL_GetPerformanceCounter();
    b->wakeEvent_ = SDL_RegisterEvents(1);
    if (b->wakeEvent_ == Uint32(-1)) b->wakeEvent_ = 0;

    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    b->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, o.width), std::max(1, o.height), flags);
    if (!b->window_) {
        const std::string why = SDL_GetError();
        return fail(noDisplayConfigured() ? noDisplay(why) : "cannot open a window: " + why);
    }
    SDL_SetWindowMinimumSize(b->window_, 320, 180);
    // SDL's software renderer presents through the window's surface; left to itself SDL
    // would probe OpenGL to decide how to show that surface, loading a GL driver (tens of
    // megabytes) that the software path never uses.
    // A GPU renderer is tried only where a GPU may be, and kept only when its OpenGL is not
    // a software rasteriser after all.
    const bool software = preferSoftwareRenderer(currentRendererFacts(o.softwareRenderer));
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!software)
        b->renderer_ = SDL_CreateRenderer(b->window_, -1,
                                          SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (b->renderer_ && isSoftwareRasteriser(openGlRendererName(b->renderer_))) {
        logLine("window: OpenGL is " + openGlRendererName(b->renderer_) + ", a software rasteriser: using SDL's software renderer");
        SDL_DestroyRenderer(b->renderer_);
        b->renderer_ = nullptr;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) return fail(std::string("cannot create a renderer for the window: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(b->renderer_, &info);
    b->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    b->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    b->updateFramePeriod();

    IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);
    TTF_Init();
    b->gamepads_.open();
    b->textures_ = std::make_unique<TextureCache>(b->renderer_, &resolveContent, &report);
    b->updateLetterbox();
    SDL_AddEventWatch(&SdlBackend::watchVisibility, b.get());
    logLine(std::string("window: ") + std::to_string(int(b->box_.outputSize.x)) + "x" +
            std::to_string(int(b->box_.outputSize.y)) + " pixels, renderer " + info.name +
            (b->vsync_ ? ", vsync" : ", 60 fps cap"));
    return b;
}

SdlBackend::~SdlBackend() {
    SDL_DelEventWatch(&SdlBackend::watchVisibility, this);
    backdrop_.drop();
    painter_.reset();
    texts_.reset();
    textures_.reset();
    gamepads_.close();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    audio_.close();
    device_.close();
    TTF_Quit();
    IMG_Quit();
    // All of SDL, so its helpers (the session bus it inhibits the screen saver through)
    // close too.
    SDL_Quit();
}

double SdlBackend::now() const {
    return double(SDL_GetPerformanceCounter() - startCounter_) / double(SDL_GetPerformanceFrequency());
}

double SdlBackend::frameSeconds() {
    const double t = now();
    const double planned = lastFrameStart_ < 0 ? 0 : std::max(0.0, waitedUntil_ - lastFrameStart_);
    const double dt = lastFrameStart_ < 0 ? kFramePeriod : std::clamp(t - lastFrameStart_, 0.0, planned + kLongestFrame);
    lastFrameStart_ = t;
    waitedUntil_ = -1;
    return dt;
}

void SdlBackend::updateFramePeriod() {
    framePeriod_ = kFramePeriod;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (vsync_ && display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        framePeriod_ = 1.0 / mode.refresh_rate;
}

void SdlBackend::updateLetterbox() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    const Letterbox next = Letterbox::fit(logicalSize_, {float(ow), float(oh)}, {float(ww), float(wh)});
    if (next.outputSize != box_.outputSize || next.windowSize != box_.windowSize) redraw();
    box_ = next;
}

void SdlBackend::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    redraw();
}

void SdlBackend::restoreWindowState(const PrefStore& prefs, const WindowOptions& options) {
    restoreWindow(window_, prefs, options);
    updateLetterbox();
}

void SdlBackend::setIcon(const std::string& iconFile) {
    if (iconFile.empty()) {
        logLine("window: no icon (ui/app_icon.webp is missing)");
        return;
    }
    // Window managers show icons small; 128 pixels keep the property the window carries light.
    // The art is reduced smoothly while it is decoded.
    constexpr int kSide = 128;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) {
        logLine(std::string("window: no icon (") + SDL_GetError() + ")");
        return;
    }
    const PictureDecode decoded = decodePictureInto(iconFile, {icon->pixels, icon->pitch, kSide, kSide});
    if (decoded.ok) SDL_SetWindowIcon(window_, icon);
    else logLine("window: no icon (" + iconFile + ": " + decoded.error + ")");
    SDL_FreeSurface(icon);
}

void SdlBackend::rememberWindowState(PrefStore& prefs) { rememberWindow(window_, prefs); }

void SdlBackend::playerLeft(Engine& engine) {
    engine.setPlayerAway(true);
    // Only what the window paused is resumed by it: a pause of the game's own (a full-screen
    // advertisement) stays until the game resumes.
    if (!engine.appInBackground()) {
        engine.pauseApp();
        pausedByWindow_ = true;
    }
}

void SdlBackend::playerReturned(Engine& engine) {
    engine.setPlayerAway(false);
    if (pausedByWindow_ && engine.appInBackground()) engine.resumeApp();
    pausedByWindow_ = false;
}

void SdlBackend::onWindowEvent(const SDL_WindowEvent& w, Engine& engine) {
    switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        playerLeft(engine);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        playerReturned(engine);
        reshow();
        break;
    case SDL_WINDOWEVENT_SHOWN:
        playerReturned(engine);
        updateFramePeriod();
        reshow();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        reshow();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        updateFramePeriod();
        redraw();
        break;
    default:
        break;
    }
}

bool SdlBackend::isVisibilityEvent(const SDL_Event& e) {
    return e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_SHOWN);
}

int SdlBackend::watchVisibility(void* self, SDL_Event* e) {
    auto* b = static_cast<SdlBackend*>(self);
    if (b->engine_ && isVisibilityEvent(*e) && compat::mayRunBetweenFrames()) {
        b->onWindowEvent(e->window, *b->engine_);
        ++b->visibilityHandled_;
    }
    return 0;
}

bool SdlBackend::pollInput(InputState& input, Engine& engine) {
    engine_ = &engine;
    logicalSize_ = engine.screenSize();
    pointer_.beginFrame(input);
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
            else if (!isVisibilityEvent(e)) onWindowEvent(e.window, engine);
            else if (visibilityHandled_ > 0) --visibilityHandled_;  // watchVisibility did it
            else onWindowEvent(e.window, engine);
            updateLetterbox();
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggleFullscreen();
            break;
        case SDL_APP_DIDENTERBACKGROUND:
            playerLeft(engine);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            playerReturned(engine);
            break;
        case SDL_RENDER_DEVICE_RESET:
            // Every texture of the renderer is gone: load them again on use.
            backdrop_.drop();
            textures_ = std::make_unique<TextureCache>(renderer_, &resolveContent, &report);
            texts_.reset();
            painter_.reset();
            redraw();
            break;
        case SDL_RENDER_TARGETS_RESET:
            redraw();
            break;
        default:
            break;
        }
        if (!gamepads_.handle(e, input)) pointer_.handle(e, input, box_);
    }
    if (input.backPressed)
        if (SceneObject* control = findBackControl(engine))
            pointer_.synthesizeClick(input, engine.uiObjectScreenCenter(*control));
    return open;
}

void SdlBackend::ensurePainter(const Engine& engine) {
    if (!texts_) {
        const FontFiles fonts = gameFonts(engine);
        texts_ = std::make_unique<TextCache>(renderer_, fonts.regular, fonts.bold, &report);
    }
    if (!painter_) {
        painter_ = std::make_unique<FramePainter>(renderer_, *textures_, *texts_);
        painter_->prepareBetweenFrames(true);
    }
}

void SdlBackend::preload(const Engine& engine) {
    // What the first frame shows is decoded now, in parallel; the rest of the scene's
    // pictures (closed panels, inactive objects) in the background once that frame is on
    // screen, so they do not compete with it for the cores.
    const std::vector<std::string> pictures = scenePictures(engine);
    textures_->setDecodeScale(box_.scale);
    textures_->retainOnly({pictures.begin(), pictures.end()});
    TextureCache::Sizes sizes;
    const std::vector<std::string> drawn = drawnPictures(engine, &sizes, box_.scale);
    // While workers decode, this thread renders the labels the first frame shows.
    ensurePainter(engine);
    const std::vector<DrawItem> items = buildDrawList(engine);
    textures_->preload(drawn, 0, sizes, [&] { painter_->renderTexts(items, box_); });
    laterPictures_ = pictures;
    // The scaled copies of what the first frame draws, and the labels and copies of the
    // closed panels, are made between the frames after it.
    painter_->releaseHidden();
    noteHidden_ = true;
    hiddenItems_.clear();
    damage_.invalidate();
    backdrop_.drop();
}

void SdlBackend::present(Engine& engine) {
    ensurePainter(engine);
    // Pictures decoded in the background become textures a few a frame: while any are on
    // their way, frames keep coming.
    backgroundPictures_ = textures_->uploadDecoded();
    if (backgroundPictures_ > 0) engine.requestFrameIn(kUploadPeriod);
    updateLetterbox();
    engine.setOutputScale(box_.scale);
    // A bigger window than the pictures were reduced for: decode them again, in parallel.
    if (textures_->setDecodeScale(box_.scale)) {
        TextureCache::Sizes sizes;
        const std::vector<std::string> drawn = drawnPictures(engine, &sizes, box_.scale);
        textures_->preload(drawn, 0, sizes);
    }

    const double t = now();
    FrameExtras extras;
    extras.shake = device_.effects().shakeOffset(t);
    extras.noticeAlpha = device_.effects().noticeAlpha(t);
    if (extras.noticeAlpha > 0) extras.notice = device_.effects().notice();
    if (device_.effects().active(t)) engine.requestFrame();
    extras.focusRing = ui::focusRing(engine);
    const std::vector<DrawItem> items = buildDrawList(engine);
    if (noteHidden_) hiddenItems_ = items;
    const Color background = clearColor(engine);
    // A screenshot reads the whole output: the software renderer's surface holds it all
    // (so the picture is what the window shows), a GPU renderer's only after a full paint.
    if (redrawFrames_ > 0 || framesDrawn_ == 0 || (screenshot_ && !software_)) damage_.invalidate();
    const Damage damage = damage_.update(painter_->damageItems(items, box_, extras.shake),
                                         hashScreen(box_, background, extras),
                                         {int(box_.outputSize.x), int(box_.outputSize.y)});
    // The software renderer's surface still holds the last frame: a window shown again
    // only needs it sent whole.
    const bool resend = resendFrames_ > 0;
    if (resend) {
        --resendFrames_;
        engine.requestFrame();
    }
    if (damage.none()) {
        if (resend) SDL_RenderPresent(renderer_);
        if (screenshot_) takeScreenshot();
        return;
    }

    // The software renderer draws into the window's own surface, which keeps its pixels from
    // frame to frame: only the damaged parts are painted and sent to the display. A GPU
    // renderer's back buffer is undefined after a present, and painting it all is cheap.
    const bool partial = software_ && !damage.whole;
    // A steady animation over many layers repaints its parts from a picture of what lies
    // under it.
    const Underlay under = software_ ? backdrop_.under(damage, damage_.items(), t, *painter_, renderer_, items, box_,
                                                       background, extras.shake, SDL_GetWindowPixelFormat(window_))
                                     : Underlay{};
    painter_->paint(items, box_, background, extras, partial ? &damage.rects : nullptr, &under, &damage_.items());
    if (screenshot_) takeScreenshot();
    if (partial && !resend) {
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window_, damage.rects.data(), static_cast<int>(damage.rects.size()));
    } else {
        SDL_RenderPresent(renderer_);
    }
    texts_->endFrame();
    // The window's very first frame lands before the window is shown: the rest waits for
    // the frame that is seen.
    if (!laterPictures_.empty() && shown_) {
        textures_->preloadInBackground(laterPictures_);
        backgroundPictures_ = laterPictures_.size();
        laterPictures_.clear();
        engine.requestFrameIn(kUploadPeriod);
    }
    if (redrawFrames_ > 0) {
        --redrawFrames_;
        engine.requestFrame();
    }
    if (framesDrawn_++ == 0)
        logLine("window: first frame drawn " + std::to_string(int(now() * 1000)) + " ms after the window was made");
    if (!shown_) {
        SDL_ShowWindow(window_);
        shown_ = true;
        reshow();  // the first present may land before the window is mapped
    }
}

void SdlBackend::requestScreenshot(std::string path) { screenshot_ = std::move(path); }

void SdlBackend::takeScreenshot() {
    lastScreenshotOk_ = writeScreenshot(*screenshot_);
    screenshot_.reset();
}

bool SdlBackend::writeScreenshot(const std::string& path) {
    const int w = static_cast<int>(box_.outputSize.x), h = static_cast<int>(box_.outputSize.y);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (ok) ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (ok) logLine("screenshot written: " + path);
    else logLine("cannot write screenshot " + path + ": " + SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

void SdlBackend::wake() {
    if (wakeEvent_ == 0) return;
    SDL_Event e{};
    e.type = wakeEvent_;
    SDL_PushEvent(&e);  // safe on any thread; wakes SDL_WaitEventTimeout
}

void SdlBackend::waitForNextFrame(const Engine& engine, double deadline) {
    if (lastFrameStart_ < 0) return;
    // A vsync'd present has already waited for the display, so the cap has passed; where
    // vsync is claimed but does not block (software renderers, virtual displays) the
    // display's own rate still caps the frames. Without vsync the cap is 60 a second.
    const double period = pausedByWindow_ ? kBackgroundFramePeriod : framePeriod_;
    const double cap = lastFrameStart_ + period;
    // The engine's clock stood at its real time when this frame started.
    const double due = lastFrameStart_ + (engine.nextFrameDue() - engine.clock().realTime);
    const double until = pointer_.hasHeldBack() ? cap : std::min(std::max(due, cap), std::max(deadline, cap));
    waitedUntil_ = until;
    prepareUntil(until);
    if (const double wait = cap - now(); wait > 0.0005) SDL_Delay(static_cast<Uint32>(wait * 1000));
    // Input, a wake() or the due time, whichever comes first. Long waits are cut into
    // seconds, so a missed wake costs at most a second.
    while (true) {
        const double left = until - now();
        if (left <= 0.0005) return;
        const int ms = static_cast<int>(std::min(left, 1.0) * 1000);
        if (SDL_WaitEventTimeout(nullptr, std::max(1, ms)) == 1) return;
        if (left > 1.0) return;
    }
}

void SdlBackend::prepareUntil(double until) {
    // The closed panels are noted once the scene's pictures are all in.
    if (painter_ && noteHidden_ && shown_ && laterPictures_.empty() && backgroundPictures_ == 0 && !hiddenItems_.empty()) {
        painter_->noteHidden(hiddenItems_, box_);
        noteHidden_ = false;
    }
    hiddenItems_.clear();  // its items may go with the next frame
    // A picture for the backdrop a steady animation is heading for: made here, where it
    // delays no frame.
    const int w = static_cast<int>(box_.outputSize.x), h = static_cast<int>(box_.outputSize.y);
    constexpr double kBackdropPictureTime = 0.010;
    if (software_ && until - now() >= kBackdropPictureTime &&
        backdrop_.wantsPicture(w, h, SDL_GetWindowPixelFormat(window_)))
        backdrop_.makePicture(renderer_, w, h, SDL_GetWindowPixelFormat(window_));
    if (!painter_) return;
    // In slices, so input that comes meanwhile waits a few milliseconds at most.
    constexpr double kSlice = 0.012, kSpare = 0.001;
    while (painter_->preparing()) {
        const double left = until - now() - kSpare;
        if (left <= 0 || painter_->prepare(std::min(left, kSlice)) == 0) return;
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    }
}

}  // namespace dt::sdl
