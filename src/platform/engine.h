#pragma once
// The engine: owns every scene object, the loaded scene and the long-lived objects, the
// clocks, input, the scene catalogue, the preference store and the device record, and runs
// frames in this order:
//   1. read input (backend), lay out UI, resolve UI presses (buttons, scroll views)
//   2. scene-start hooks of components not yet started, then per-frame hooks
//   3. resume routines waiting for the next frame or for seconds (game or real time)
//   4. run due delayed calls
//   5. advance animations (their events fire here)
//   6. draw (backend)
//   7. resume routines waiting for the end of the frame
//   8. apply destroys
//   9. apply a requested scene load (so a load asked for in a handler happens after it),
//      then notify every component's onSceneLoaded
// There is one engine per process; Engine::current() reaches it from anywhere.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend.h"
#include "catalogue.h"
#include "clock.h"
#include "device.h"
#include "input.h"
#include "log.h"
#include "math.h"
#include "prefs.h"
#include "scene_object.h"
#include "strings.h"

namespace dt {

class Camera;

struct EngineConfig {
    std::vector<std::string> contentRoots;  // searched in order for scene files and assets
    // Asked first for every content path: a file path (absolute), a content path to look up
    // in the roots instead (relative), or "" to look the path up as it is. Lets files that
    // live outside the roots (a level pack's folder) answer for content paths.
    std::function<std::string(const std::string&)> contentAlias;
    std::string catalogueFile = "catalogue.json";
    std::string dataDir;                    // preference store and log live here
    Vec2 screenSize{1920, 1080};            // logical game screen
};

class Engine {
public:
    Engine(EngineConfig config, std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    static Engine& current();

    // --- running --------------------------------------------------------------------------
    // Runs one frame of `realSeconds` (the backend's frameSeconds() when negative).
    // Returns false once the app has quit.
    bool frame(double realSeconds = -1);
    bool quitting() const { return quitting_; }

    // --- frame pacing ---------------------------------------------------------------------
    // The window draws no fixed 60 frames a second: after each frame it sleeps until input
    // arrives or until the earliest real time something needs a frame. The engine knows its
    // own due times (routines and delayed calls by their clocks, playing animations, a
    // pending scene load or destroy, components not started yet). Code that changes what
    // is shown on its own, outside those (a drifting strip, a coasting list, a glide or
    // pulse of its own), asks for frames here, on every frame while it still moves:
    //   engine().requestFrame();                       // the next frame, at the frame cap
    //   engine().requestFrameIn(0.25);                 // one no later than 0.25 s from now
    //   engine().requestFrameAt(engine().clock().realTime + 1);   // one at that real time
    // "Every N ms" is requestFrameIn(N / 1000.0) from each such frame. A request holds until
    // a frame at or after its time has run. The headless backend steps its fixed clock
    // regardless; only the window sleeps.
    void requestFrame();
    void requestFrameIn(double realSeconds);
    void requestFrameAt(double realTime);
    // The real time (clock().realTime) by which the next frame is needed: the current one
    // when something moves now, +infinity when only input can change anything.
    double nextFrameDue() const;
    // Output pixels per logical screen pixel of what shows the game (the window's scale; 1
    // for the headless backend). An animation asks for its next frame once its pose has
    // moved by about half an output pixel, so the same clip asks for fewer frames in a
    // smaller window.
    float outputScale() const { return outputScale_; }
    void setOutputScale(float scale) { outputScale_ = scale > 0 ? scale : 1; }
    // Any thread: wakes a window sleeping between frames (an answer for the main thread
    // arrived). Does nothing on a backend that does not sleep.
    void wake();

    // --- scenes ---------------------------------------------------------------------------
    const Catalogue& catalogue() const { return catalogue_; }
    Catalogue& catalogue() { return catalogue_; }
    // Request a load; it happens at the end of the current frame. A name or index not in the
    // catalogue logs one line and keeps the current scene.
    void loadScene(const std::string& name);
    void loadScene(int buildIndex);
    // Loads at once, outside a frame (start-up, tests). Throws SceneError on broken content.
    void loadSceneNow(const std::string& name);
    // Builds only the long-lived (persistent) roots of a scene and makes them live; the
    // scene's other objects are discarded unbuilt. Used to start at any scene directly.
    void buildLongLivedOf(const std::string& name);
    // Starts at `name` the way the start-up path would reach it: long-lived roots of the
    // bootstrap scenes first, then the scene itself.
    void startAt(const std::string& name);
    const std::string& activeSceneName() const { return sceneName_; }
    int activeSceneBuildIndex() const { return sceneIndex_; }
    // Called after every completed load, after the components' onSceneLoaded.
    std::vector<std::function<void(const std::string&)>> sceneLoadedListeners;

    // --- objects --------------------------------------------------------------------------
    // Root objects of the active scene, then the long-lived ones.
    std::vector<SceneObject*> roots() const;
    // Slash path from any root ("Canvas/CanvasPause"); null when absent.
    SceneObject* find(std::string_view path) const;
    template <class T> T* findByType() const;               // first active one, hierarchy order
    template <class T> std::vector<T*> findAllByType() const;
    SceneObject* createObject(std::string name, SceneObject* parent = nullptr);
    // Copies a template subtree (components cloned, references inside it remapped) under
    // `parent` (scene root when null), keeping the template's world position.
    SceneObject* instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    void destroy(SceneObject* obj);          // at the end of the frame
    void keepAcrossLoads(SceneObject* root); // marks a root long-lived
    SceneObject* byId(ObjectId id) const;

    // --- time -----------------------------------------------------------------------------
    const Clock& clock() const { return clock_; }
    float timeScale() const { return clock_.timeScale; }
    void setTimeScale(float s) { clock_.timeScale = s; }
    bool appInBackground() const { return background_; }
    // Whether the player is away from the game: its window lost focus or was hidden, the
    // system sent it to the background, or a script left it. Unlike appInBackground, a
    // full-screen advertisement does not make the player away. The clock's foregroundTime
    // stands still while the player is away.
    bool playerAway() const { return playerAway_; }
    void setPlayerAway(bool away) { playerAway_ = away; }

    // --- app events -----------------------------------------------------------------------
    void pauseApp();   // background: onAppPaused everywhere; game time stops
    void resumeApp();  // foreground: onAppResumed everywhere
    void quitApp();    // onAppQuit everywhere, then frame() returns false

    // --- input and UI ---------------------------------------------------------------------
    const InputState& input() const { return input_; }
    InputState& injectInput() { return input_; }  // backends and the driver write here
    // True when an active, visible raycast-target UI graphic is under the pointer and no
    // panel group above it has blocksInput off.
    bool isPointerOverUi(int fingerId = -1) const;
    bool isPointerOverUiAt(Vec2 screen) const;
    Vec2 screenSize() const { return config_.screenSize; }
    Camera* mainCamera() const;
    // Centre of a UI object in screen coordinates (for the driver's `press`).
    Vec2 uiObjectScreenCenter(const SceneObject& obj) const;

    // --- services -------------------------------------------------------------------------
    Log& log() { return log_; }
    PrefStore& prefs();
    SideEffects& effects() { return effects_; }
    void vibrate();
    void openUrl(const std::string& url);
    void setSleepTimeout(int seconds);
    void share(const std::string& text);
    void notify(const std::string& text);  // a short notice over the game
    // Waits for the store's writer to finish every save (once the store is open). False,
    // with `why` set, when progress is left unsaved.
    bool finishSaves(std::string& why);
    const std::string& appIdentifier() const { return appId_; }
    void setAppIdentifier(std::string id) { appId_ = std::move(id); }
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float v);
    Backend& backend() { return *backend_; }
    const EngineConfig& config() const { return config_; }
    // Finds a content file (through the content alias, then in the content roots); empty
    // when absent.
    std::string resolveContent(const std::string& relative) const;
    // The string tables (read from the content roots when first asked for; a table that
    // does not parse throws std::runtime_error naming it).
    Strings& strings();
    // Switches the language of every label at once (their texts change, so the next frame
    // shows them); false for a language with no table.
    bool setLanguage(std::string_view code);
    // The player's text and UI size, 1 (100%), 1.25 or 1.5: labels and the scenes'
    // UI-size rules follow it.
    float uiScale() const { return uiScale_; }
    void setUiScale(float scale);

    // The engine layer's own files reach private state through this (engine_internals.h);
    // not for game code.
    struct Internals;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    EngineConfig config_;
    std::unique_ptr<Backend> backend_;
    Catalogue catalogue_;
    Log log_;
    SideEffects effects_;
    Clock clock_;
    InputState input_;
    std::string sceneName_;
    int sceneIndex_ = -1;
    std::string appId_ = "com.doubletake.game";
    float listenerVolume_ = 1;
    float uiScale_ = 1;
    float outputScale_ = 1;
    bool background_ = false;
    bool playerAway_ = false;
    bool quitting_ = false;
    // Changes whenever objects, components, activity or the root lists change; never the
    // same value twice in a process, so lookups may cache what they found under it.
    std::uint64_t treeVersion_ = 0;
    // Every object (active scene, then long-lived), depth first; cached per tree version.
    const std::vector<SceneObject*>& allObjectsInOrder() const;
    template <class T> const std::vector<T*>& activeOfType() const;
};

// The lookups by type are cached until the tree changes (they run every frame in the UI
// and animation steps).
template <class T> const std::vector<T*>& Engine::activeOfType() const {
    struct Cache {
        std::uint64_t version = 0;
        std::vector<T*> found;
    };
    static Cache cache;  // one engine at a time; versions never repeat
    if (cache.version != treeVersion_) {
        cache.found.clear();
        // The type test is the cheaper one (remembered per type), so it goes first.
        for (SceneObject* o : allObjectsInOrder())
            if (T* t = o->getComponent<T>(); t && o->activeInHierarchy()) cache.found.push_back(t);
        cache.version = treeVersion_;
    }
    return cache.found;
}

template <class T> std::vector<T*> Engine::findAllByType() const { return activeOfType<T>(); }

template <class T> T* Engine::findByType() const {
    const std::vector<T*>& all = activeOfType<T>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace dt
