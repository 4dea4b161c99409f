// Delayed calls: a component's named operations called later on game time.
#include <algorithm>

#include "clock_seconds.h"
#include "debug_check.h"
#include "engine_internals.h"
#include "registry.h"

namespace dt {

using EI = EngineInternals;

namespace {

bool hasOp(const Component& c, std::string_view op) {
    const TypeInfo* t = registry().typeOf(c);
    return t && t->op(op);
}

}  // namespace

// The negative period marks a single call; a period of 0 would repeat.
void Component::invoke(std::string_view op, float delay) { invokeRepeating(op, delay, -1); }

void Component::invokeRepeating(std::string_view op, float delay, float period) {
    if (!object_) return;
    if (!hasOp(*this, op)) {
        const std::string message =
            "\"" + object_->path() + "\" " + typeName() + " has no operation \"" + std::string(op) + "\" to call later";
        logLine(message);
        // Ends the run here when faults stop; otherwise the call is dropped after the log line.
        DT_FAULT(message);
        return;
    }
    Engine& e = engine();
    auto& im = EI::impl(e);
    DelayedCall call;
    call.component = this;
    call.op = std::string(op);
    // A negative delay counts as 0.
    call.due = e.clock().gameTime + std::max(0.0, decimalSeconds(delay));
    call.repeating = period >= 0;
    call.period = call.repeating ? decimalSeconds(period) : 0;
    // Breaks ties between equal due times in scheduling order, and identifies the call while the
    // list changes around it.
    call.seq = im.nextCallSeq++;
    im.delayedCalls.push_back(std::move(call));
}

void Component::cancelInvoke(std::string_view op) {
    if (!object_) return;
    std::erase_if(EI::impl(engine()).delayedCalls,
                  [&](const DelayedCall& d) { return d.component == this && d.op == op; });
}

void Component::cancelAllInvokes() {
    if (!object_) return;
    std::erase_if(EI::impl(engine()).delayedCalls, [&](const DelayedCall& d) { return d.component == this; });
}

bool Component::isInvoking(std::string_view op) const {
    if (!object_) return false;
    const auto& calls = EI::impl(engine()).delayedCalls;
    return std::any_of(calls.begin(), calls.end(),
                       [&](const DelayedCall& d) { return d.component == this && d.op == op; });
}

void runDueDelayedCalls(Engine& engine) {
    auto& im = EI::impl(engine);
    double now = engine.clock().gameTime + kTimeSlack;
    // The calls due now, earliest first; each runs at most once per frame, and one
    // scheduled by a call that runs now waits for a later frame.
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const auto& d : im.delayedCalls)
        if (d.due <= now) due.emplace_back(d.due, d.seq);
    if (due.empty()) return;
    std::sort(due.begin(), due.end());
    for (const auto& [when, seq] : due) {
        // Looked up afresh by seq, because operations run earlier in this loop may have added or
        // erased entries and so invalidated iterators.
        auto it = std::find_if(im.delayedCalls.begin(), im.delayedCalls.end(),
                               [s = seq](const DelayedCall& d) { return d.seq == s; });
        if (it == im.delayedCalls.end()) continue;  // cancelled by an earlier call
        Component* c = it->component;
        // Copied because the entry may be erased below, or moved when the operation schedules
        // another call.
        std::string op = it->op;
        // The list is updated before the operation runs, so a repeating call can cancel itself and
        // a single one can schedule itself again. Stepping from the old due time avoids drift:
        // with due 1.0, period 0.5 and now 2.2, this pass sets 1.5, and later passes catch up one
        // run at a time.
        if (it->repeating) it->due += it->period;
        else im.delayedCalls.erase(it);
        c->callOperation(op);
    }
}

}  // namespace dt
