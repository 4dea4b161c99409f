#pragma once
// The engine's private state and the lifecycle steps shared by the engine layer's own files
// (scene objects, components, routines, the frame loop, scene loading). Not for game code.
#include "content_check.h"
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine.h"
#include "routine.h"

namespace dt {

// A pending call of a component's named operation on game time.
struct DelayedCall {
    Component* component = nullptr;
    std::string op;
    double due = 0;      // game time
    double period = 0;   // repeating calls only
    bool repeating = false;
    std::uint64_t seq = 0;  // order of scheduling, breaks ties between equal due times
};

// Which list of roots an object without a parent sits in.
enum class RootSet { Scene, LongLived, Building };

struct Engine::Impl {
    std::unordered_map<ObjectId, SceneObject*> ids;
    ObjectId nextId = 1;

    // Code that changes these lists directly calls Internals::touch afterwards: the cached
    // hierarchy lists and lookups by type are rebuilt only when the tree version moves.
    std::vector<std::unique_ptr<SceneObject>> sceneRoots;
    std::vector<std::unique_ptr<SceneObject>> longLivedRoots;
    std::vector<std::unique_ptr<SceneObject>> buildRoots;  // the scene being built
    bool building = false;
    // Where each object built from now on came from (file and line), while the content
    // check asks for it; null otherwise.
    SceneOrigins* buildOrigins = nullptr;
    bool loading = false;   // a load is being installed (hooks of the new scene run)
    bool inFrame = false;
    int hookDepth = 0;      // hooks being called outside a frame (lifecycle passes, app events)
    bool endOfFrameDone = true;  // end-of-frame waits issued now belong to the next frame

    std::vector<ObjectId> pendingDestroys;
    std::optional<int> pendingLoad;  // build index

    // Frame requests (engine_frame_pacing.cpp): the next frame, and frames at real times.
    bool nextFrameRequested = false;
    std::vector<double> frameRequests;

    std::vector<DelayedCall> delayedCalls;
    std::uint64_t nextCallSeq = 1;

    // Routines being resumed right now (innermost last), and those asked to stop while
    // running: they are destroyed as soon as they suspend.
    std::vector<Routine::Handle> running;
    std::vector<Routine::Handle> stopWhenSuspended;

    std::unique_ptr<PrefStore, void (*)(PrefStore*)> prefs{nullptr, nullptr};
    std::unique_ptr<Strings> strings;  // loaded when first asked for
    std::uint64_t noticedSaveFailures = 0;  // failure spells of the store already shown

    // Every object and every component in hierarchy order, rebuilt when the tree version
    // moves on; the frame steps walk copies.
    std::uint64_t listsVersion = 0;
    std::vector<SceneObject*> allObjects;
    std::vector<Component*> allComponents;
    std::vector<Component*> scratch;         // the frame-hook step's copy
    std::vector<Component*> routineScratch;  // the routine steps' copy
};

struct Engine::Internals {
    static bool hasCurrent();
    // Marks the tree changed (objects, components, activity, root lists).
    static void touch(Engine& e);
    static std::uint64_t treeVersion(const Engine& e) { return e.treeVersion_; }
    // The two lists roots() is made of, in its order (the scene being built, or else the
    // active scene; then the long-lived roots), for walks that stop early or must not make a
    // list on every call.
    using RootList = std::vector<std::unique_ptr<SceneObject>>;
    static std::array<const RootList*, 2> rootLists(const Engine& e) {
        return {e.impl_->building ? &e.impl_->buildRoots : &e.impl_->sceneRoots, &e.impl_->longLivedRoots};
    }
    // Shows the player one notice each time saving starts failing.
    static void noticeSaveFailures(Engine& e);
    // Cached lists for the current tree version.
    static const std::vector<Component*>& allComponents(const Engine& e);
    // Every component that is a T, active or not, in hierarchy order.
    template <class T> static const std::vector<T*>& allOfType(const Engine& e);

    // Frame steps (engine_frame.cpp).
    static void startAndRunFrameHooks(Engine& e);
    static void resumeRoutines(Engine& e, bool endOfFrame);
    static void applyDestroys(Engine& e);
    // Forgets the frame requests that the frame starting now satisfies.
    static void settleFrameRequests(Engine& e);
    // Scene steps (engine_scenes.cpp).
    static void applyRequestedLoad(Engine& e);
    // Builds a catalogue entry's objects (not live) into their own list; throws SceneError.
    static std::vector<std::unique_ptr<SceneObject>> build(Engine& e, const SceneEntry& entry);
    // Replaces the active scene with built roots and makes them live; then onSceneLoaded.
    static void install(Engine& e, const SceneEntry& entry, std::vector<std::unique_ptr<SceneObject>> roots);
    // True while a frame, a load or a routine is under way: a load asked for now is queued.
    static bool busy(const Engine& e);
    // Gives a component its object without running hooks (copies being assembled).
    static void attachQuietly(Component& c, SceneObject& owner);
    static Engine::Impl& impl(Engine& e) { return *e.impl_; }
    static const Engine::Impl& impl(const Engine& e) { return *e.impl_; }
    static bool& live(SceneObject& o) { return o.live_; }
    static bool live(const SceneObject& o) { return o.live_; }
    static bool& persistent(SceneObject& o) { return o.persistent_; }
    static bool& destroyPending(SceneObject& o) { return o.destroyPending_; }
    static SceneObject*& parent(SceneObject& o) { return o.parent_; }
    static std::vector<std::unique_ptr<SceneObject>>& children(SceneObject& o) { return o.children_; }
    static std::vector<std::unique_ptr<Component>>& components(SceneObject& o) { return o.components_; }
    static bool& started(Component& c) { return c.started_; }
    static bool& enabledHookRan(Component& c) { return c.enabledHookRan_; }
    static std::vector<RoutineSlot>& routines(Component& c) { return c.routines_; }
    static bool hasRoutines(const Component& c) { return !c.routines_.empty(); }
};

using EngineInternals = Engine::Internals;

template <class T> const std::vector<T*>& Engine::Internals::allOfType(const Engine& e) {
    struct Cache {
        std::uint64_t version = 0;
        std::vector<T*> found;
    };
    static Cache cache;  // one engine at a time; versions never repeat
    if (cache.version != e.treeVersion_) {
        cache.version = 0;
        cache.found.clear();
        for (Component* c : allComponents(e))
            if (detail::isA<T>(*c)) cache.found.push_back(static_cast<T*>(c));
        cache.version = e.treeVersion_;
    }
    return cache.found;
}

// Marks hooks as running for its lifetime: a load asked for meanwhile is queued instead of
// pulling objects from under them.
class HookScope {
public:
    explicit HookScope(Engine& e) : depth_(EngineInternals::impl(e).hookDepth) { ++depth_; }
    ~HookScope() { --depth_; }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;
private:
    int& depth_;
};

// ---- lifecycle steps (lifecycle.cpp) ----
// Runs onCreated over the not-yet-live objects of these subtrees (depth first), then
// onEnabled for the components of active objects.
void makeLive(const std::vector<SceneObject*>& roots);
// Brings each component's enabled state in line with its object's activity, calling
// onEnabled / onDisabled on the changes (the whole subtree).
void syncActivity(SceneObject& root);
void syncComponent(Component& c);
// onDisabled then onDestroyed over a subtree that is about to be deleted.
void runTeardownHooks(SceneObject& root);
// Every component of these subtrees, hierarchy order, depth first.
void collectComponents(SceneObject& root, std::vector<Component*>& out);

// ---- routines (routine.cpp) ----
// Resumes one routine of `c`, destroying it afterwards when it was stopped while running.
void resumeRoutine(Component& c, Routine::Handle h);
// Resumes the routines of `c` whose wait is over; `endOfFrame` picks the end-of-frame
// waits, otherwise next-frame and timed waits. Finished routines are dropped afterwards.
void resumeDueRoutines(Component& c, bool endOfFrame);

// ---- delayed calls (delayed_calls.cpp) ----
void runDueDelayedCalls(Engine& engine);

// ---- tree bookkeeping (engine_objects.cpp) ----
std::vector<std::unique_ptr<SceneObject>>& rootList(Engine& e, RootSet set);
// The list that owns a parentless object, with the set it belongs to.
std::vector<std::unique_ptr<SceneObject>>* owningRootList(Engine& e, const SceneObject& root, RootSet* set);
// Takes an object out of its parent or root list; the caller owns it.
std::unique_ptr<SceneObject> detachObject(SceneObject& obj);
// Deletes an object now: teardown hooks when live, then the subtree and its handles.
void destroyNow(SceneObject& obj);

}  // namespace dt
