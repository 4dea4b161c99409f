// When the next frame is needed: the engine's own due times and the requests of code that
// moves things on its own (engine.h, "frame pacing").
#include <algorithm>
#include <cmath>
#include <limits>

#include "animation.h"
#include "animation_reach.h"
#include "clock_seconds.h"
#include "engine_internals.h"
#include "ui/panel_group.h"

namespace dt {

using EI = EngineInternals;

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();

// Real time at which game time reaches `gameDue`; never while game time stands still.
double realTimeOfGameTime(const Engine& e, double gameDue) {
    const Clock& c = e.clock();
    if (e.appInBackground() || !(c.timeScale > 0)) return kNever;
    return c.realTime + std::max(0.0, gameDue - c.gameTime) / c.timeScale;
}

// An animation inside a closed panel (an enclosing panel group at alpha 0) shows nothing
// however it moves; unless it calls code, its frames can wait until something else runs.
bool unseenAndSilent(const Animator& a) {
    if (a.clipRunsCode()) return false;
    for (const SceneObject* o = a.object().parent(); o; o = o->parent())
        if (const PanelGroup* g = o->getComponent<PanelGroup>(); g && !(g->alpha > 0)) return true;
    return false;
}

double routineDue(const Engine& e, const Routine::promise_type& p) {
    switch (p.wait.kind) {
    case WaitKind::NextFrame:
    case WaitKind::EndOfFrame: return e.clock().realTime;
    case WaitKind::GameSeconds: return realTimeOfGameTime(e, p.resumeAt);
    case WaitKind::RealSeconds: return p.resumeAt;
    case WaitKind::None: return kNever;
    }
    return kNever;
}
}  // namespace

void Engine::requestFrame() { impl_->nextFrameRequested = true; }

void Engine::requestFrameIn(double realSeconds) { requestFrameAt(clock_.realTime + std::max(0.0, realSeconds)); }

void Engine::requestFrameAt(double realTime) {
    if (std::isnan(realTime)) return;
    auto& requests = impl_->frameRequests;
    if (realTime <= clock_.realTime) {
        impl_->nextFrameRequested = true;
        return;
    }
    // Code that asks every frame for "a frame within N ms" adds one time per frame; only the
    // earliest few matter until they come due, so equal times are kept once.
    if (std::find(requests.begin(), requests.end(), realTime) == requests.end()) requests.push_back(realTime);
}

void Engine::wake() { backend_->wake(); }

void Engine::Internals::settleFrameRequests(Engine& e) {
    auto& im = *e.impl_;
    im.nextFrameRequested = false;
    const double now = e.clock_.realTime + kTimeSlack;
    std::erase_if(im.frameRequests, [now](double t) { return t <= now; });
}

double Engine::nextFrameDue() const {
    const auto& im = *impl_;
    const double now = clock_.realTime;
    if (quitting_ || im.nextFrameRequested || im.pendingLoad || !im.pendingDestroys.empty()) return now;
    double due = kNever;
    for (double t : im.frameRequests) due = std::min(due, t);
    for (const DelayedCall& d : im.delayedCalls) due = std::min(due, realTimeOfGameTime(*this, d.due));
    for (const Component* c : Internals::allComponents(*this)) {
        if (!c->started_ && EI::live(c->object()) && c->isActiveAndEnabled()) return now;
        if (c->routines_.empty() || !c->object().activeInHierarchy()) continue;
        for (const RoutineSlot& slot : c->routines_) {
            const Routine::Handle h = slot.routine.handle();
            if (h && !h.done()) due = std::min(due, routineDue(*this, h.promise()));
        }
        if (due <= now) return now;
    }
    // An animation needs a frame once its pose will have moved visibly, and the one where its
    // next key, event or end falls.
    const bool gameTimeRuns = !background_ && clock_.timeScale > 0;
    for (const Animator* a : findAllByType<Animator>()) {
        if (!a->isActiveAndEnabled() || !a->isPlaying() || !(a->speed > 0)) continue;
        if ((!a->unscaledTime && !gameTimeRuns) || unseenAndSilent(*a)) continue;
        const double clipSeconds = a->secondsToNextChange(
            [&](const AnimTrack& track) { return visibleStepsPerUnit(*a, track, outputScale_); });
        if (clipSeconds <= 0) return now;
        const double perReal = a->speed * (a->unscaledTime ? 1.0 : clock_.timeScale);
        due = std::min(due, now + clipSeconds / perReal);
    }
    return std::max(due, now);
}

}  // namespace dt
