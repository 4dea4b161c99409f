// One frame, in the order engine.h lists.
#include <algorithm>

#include "engine_hooks.h"
#include "engine_internals.h"

namespace dt {

using EI = EngineInternals;

namespace {

// Marks the engine busy with a frame for as long as the frame runs, even when a hook throws.
struct FrameScope {
    bool& flag;
    explicit FrameScope(bool& f) : flag(f) { flag = true; }
    ~FrameScope() { flag = false; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
};

void gatherComponents(Engine& e, std::vector<Component*>& out) {
    const auto& all = Engine::Internals::allComponents(e);
    out.assign(all.begin(), all.end());
}

}  // namespace

void Engine::Internals::startAndRunFrameHooks(Engine& e) {
    auto& list = e.impl_->scratch;
    gatherComponents(e, list);
    // Components present at the start of this step: every one not yet started starts first,
    // then the started ones run their frame. Ones added meanwhile start next frame.
    for (Component* c : list) {
        if (c->started_ || !EI::live(c->object()) || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->onSceneStart();
    }
    for (Component* c : list)
        if (c->started_ && c->isActiveAndEnabled()) c->onFrame();
}

void Engine::Internals::resumeRoutines(Engine& e, bool endOfFrame) {
    auto& list = e.impl_->routineScratch;
    gatherComponents(e, list);
    for (Component* c : list)
        if (!c->routines_.empty() && c->object().activeInHierarchy()) resumeDueRoutines(*c, endOfFrame);
}

void Engine::Internals::applyDestroys(Engine& e) {
    auto& pending = e.impl_->pendingDestroys;
    // Teardown hooks may ask for more destroys; those go in this frame too.
    while (!pending.empty()) {
        std::vector<ObjectId> batch;
        batch.swap(pending);
        for (ObjectId id : batch)
            if (SceneObject* o = e.byId(id)) destroyNow(*o);
    }
}

bool Engine::frame(double realSeconds) {
    if (quitting_) return false;
    double dt = realSeconds < 0 ? backend_->frameSeconds() : realSeconds;
    FrameScope scope(impl_->inFrame);
    impl_->endOfFrameDone = false;

    clock_.frameCount++;
    clock_.realDeltaTime = static_cast<float>(dt);
    clock_.realTime += dt;
    if (!playerAway_) clock_.foregroundTime += dt;
    double gameDt = background_ ? 0.0 : dt * clock_.timeScale;
    clock_.deltaTime = static_cast<float>(gameDt);
    clock_.gameTime += gameDt;
    Internals::settleFrameRequests(*this);

    // 1. input and UI
    if (!backend_->pollInput(input_, *this)) quitApp();
    internal::layoutUi(*this);
    internal::processUiInput(*this);
    internal::processUiFocus(*this);
    // 2. scene start, then per-frame hooks
    Internals::startAndRunFrameHooks(*this);
    // 3. routines waiting for the next frame or for seconds
    Internals::resumeRoutines(*this, false);
    // 4. delayed calls
    runDueDelayedCalls(*this);
    // 5. animations
    internal::advanceAnimations(*this);
    // 6. draw
    Internals::noticeSaveFailures(*this);
    backend_->present(*this);
    // 7. routines waiting for the end of the frame
    impl_->endOfFrameDone = true;
    Internals::resumeRoutines(*this, true);
    // 8. destroys
    Internals::applyDestroys(*this);
    // 9. a requested scene load
    Internals::applyRequestedLoad(*this);

    backend_->endFrame(*this);
    return !quitting_;
}

}  // namespace dt
