// Timed routines: starting, stopping, and resuming them when their wait is over.
#include "routine.h"

#include <algorithm>

#include "clock_seconds.h"
#include "debug_check.h"
#include "engine_internals.h"
#include "registry.h"

namespace dt {

using EI = EngineInternals;

namespace {

// endOfFrame says which of a frame's two kinds of pass is asking, and a wait ends only in its own
// kind. The frame test holds even for a zero wait: waitSeconds(0) in frame 10 has resumeFrame 11,
// so it cannot resume again within frame 10.
bool waitIsOver(const Routine::promise_type& p, const Clock& clock, bool endOfFrame) {
    switch (p.wait.kind) {
    case WaitKind::EndOfFrame:
        return endOfFrame && clock.frameCount >= p.resumeFrame;
    case WaitKind::NextFrame:
        return !endOfFrame && clock.frameCount >= p.resumeFrame;
    case WaitKind::GameSeconds:
        return !endOfFrame && clock.frameCount >= p.resumeFrame && clock.gameTime + kTimeSlack >= p.resumeAt;
    case WaitKind::RealSeconds:
        return !endOfFrame && clock.frameCount >= p.resumeFrame && clock.realTime + kTimeSlack >= p.resumeAt;
    // A routine that has not reached its first wait is resumed by startRoutine, not by these
    // passes.
    case WaitKind::None:
        return false;
    }
    return false;
}

}  // namespace

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    Engine& e = Engine::current();
    const Clock& clock = e.clock();
    auto& p = h.promise();
    p.wait = req;
    // Every wait lasts into a later frame at least; an end-of-frame wait ends this frame's
    // end unless that has already passed.
    p.resumeFrame = clock.frameCount + 1;
    p.resumeAt = 0;
    switch (req.kind) {
    case WaitKind::GameSeconds: p.resumeAt = clock.gameTime + decimalSeconds(req.seconds); break;
    case WaitKind::RealSeconds: p.resumeAt = clock.realTime + decimalSeconds(req.seconds); break;
    case WaitKind::EndOfFrame:
        // In frame 10, before the end-of-frame work is done, this gives 10 and the routine resumes
        // in the same frame; afterwards it stays 11.
        if (!EI::impl(e).endOfFrameDone) p.resumeFrame = clock.frameCount;
        break;
    default: break;
    }
}

// Destroying a coroutine that is not suspended is undefined, so a stop asked for during the resume
// is parked in stopWhenSuspended and carried out here. The running list acts as a stack, because a
// routine may start another before it suspends.
void resumeRoutine(Component& c, Routine::Handle h) {
    auto& im = EI::impl(Engine::current());
    im.running.push_back(h);
    h.resume();
    im.running.pop_back();
    auto it = std::find(im.stopWhenSuspended.begin(), im.stopWhenSuspended.end(), h);
    if (it == im.stopWhenSuspended.end()) return;
    im.stopWhenSuspended.erase(it);
    // The slot is looked up again by handle, since the resume may have added slots and moved them
    // in memory.
    for (auto& slot : EI::routines(c))
        if (slot.routine.handle() == h) {
            slot.routine.reset();
            slot.name.clear();
        }
}

void resumeDueRoutines(Component& c, bool endOfFrame) {
    auto& slots = EI::routines(c);
    const Clock& clock = Engine::current().clock();
    // Only the routines present now: one started by another's resume waits its turn.
    std::size_t n = slots.size();
    // Indexes are used because a resumed routine can grow the list and invalidate iterators.
    for (std::size_t i = 0; i < n && i < slots.size(); ++i) {
        Routine::Handle h = slots[i].routine.handle();
        if (!h || h.done() || !waitIsOver(h.promise(), clock, endOfFrame)) continue;
        resumeRoutine(c, h);
    }
    // Finished and stopped routines both count as done, as an empty handle does. They are swept
    // after the loop so that indexes hold during it.
    std::erase_if(slots, [](const RoutineSlot& s) { return s.routine.done(); });
}

// --- the component's side ---------------------------------------------------------------------

void Component::startRoutine(Routine r) {
    if (r.done()) return;
    Routine::Handle h = r.handle();
    // Stored before the first resume, so the routine can already be found and stopped during its
    // first step. Moving the Routine leaves the handle valid.
    routines_.push_back(RoutineSlot{{}, std::move(r)});
    resumeRoutine(*this, h);
}

void Component::startRoutine(std::string_view name) {
    const TypeInfo* t = type_ ? type_ : registry().typeOf(*this);
    const RoutineInfo* info = t ? t->routine(name) : nullptr;
    if (!info) {
        const std::string message = "\"" + (object_ ? object_->path() : std::string()) + "\" " + typeName() +
                                    " has no routine \"" + std::string(name) + "\"";
        logLine(message);
        DT_FAULT(message);
        return;
    }
    Routine r = info->start(*this);
    if (r.done()) return;
    Routine::Handle h = r.handle();
    routines_.push_back(RoutineSlot{std::string(name), std::move(r)});
    resumeRoutine(*this, h);
}

namespace {
// Destroys a routine, or, when it is running right now (it stopped itself or a routine
// that resumed it), as soon as it suspends.
void stopSlot(auto& im, RoutineSlot& slot) {
    Routine::Handle h = slot.routine.handle();
    if (!h) return;
    if (std::find(im.running.begin(), im.running.end(), h) != im.running.end()) {
        // Listed once only, since resumeRoutine erases a single entry and a leftover handle could
        // match a later coroutine at the same address.
        if (std::find(im.stopWhenSuspended.begin(), im.stopWhenSuspended.end(), h) == im.stopWhenSuspended.end())
            im.stopWhenSuspended.push_back(h);
        return;
    }
    slot.routine.reset();
    slot.name.clear();
}
}  // namespace

void Component::stopRoutine(std::string_view name) {
    // Routines started without a name have an empty one, so an empty argument would stop all of
    // those.
    if (name.empty()) return;
    auto& im = EI::impl(Engine::current());
    for (auto& slot : routines_)
        if (slot.name == name) stopSlot(im, slot);
}

void Component::stopAllRoutines() {
    auto& im = EI::impl(Engine::current());
    // Slots are emptied, not erased, because this may run inside the loop of resumeDueRoutines.
    for (auto& slot : routines_) stopSlot(im, slot);
}

}  // namespace dt
