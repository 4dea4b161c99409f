/*
 * Answers loads as the current mode says: at once, never, or after a delay in real time. Delayed
 * loads wait in a queue that the frame step empties as they fall due, asking the engine for
 * another frame while some remain.
 */
#include "scripted_ad_network.h"

#include <algorithm>
#include <sstream>

#include "../engine.h"

namespace dt {

void ScriptedAdNetwork::fail(std::string message) {
    mode_ = Mode::Fail;
    message_ = std::move(message);
}

void ScriptedAdNetwork::slow(double realSeconds) {
    mode_ = Mode::Slow;
    slowSeconds_ = realSeconds;
}

std::string ScriptedAdNetwork::describe() const {
    std::ostringstream s;
    s << "scripted network, loads ";
    switch (mode_) {
    case Mode::Fill: s << "fill at once"; break;
    case Mode::Fail: s << "fail at once (" << message_ << ")"; break;
    case Mode::None: s << "never answer"; break;
    case Mode::Slow: s << "fill after " << slowSeconds_ << " s"; break;
    }
    return s.str();
}

void ScriptedAdNetwork::startLoad(const LoadOrder& order) {
    switch (mode_) {
    case Mode::Fill: answer(order, {true, {}}); break;
    case Mode::Fail: answer(order, {false, message_}); break;
    case Mode::None: break;
    // The due time is fixed here, so a later slow() doesn't move loads already waiting. With no
    // engine it is 0, which makes the load due at the first frame step that has one.
    case Mode::Slow: waiting_.push_back({engine() ? engine()->clock().realTime + slowSeconds_ : 0, order}); break;
    }
}

// Slow loads answer in the order they become due (equal times: the order asked).
void ScriptedAdNetwork::networkFrame() {
    if (waiting_.empty() || !engine()) return;
    const double now = engine()->clock().realTime;
    std::stable_sort(waiting_.begin(), waiting_.end(), [](const Waiting& a, const Waiting& b) { return a.due < b.due; });
    // The small slack keeps rounding from pushing a load past the frame requested for its due
    // time.
    auto due = std::find_if(waiting_.begin(), waiting_.end(), [now](const Waiting& w) { return w.due > now + 1e-9; });
    for (auto it = waiting_.begin(); it != due; ++it) answer(it->order, {true, {}});
    waiting_.erase(waiting_.begin(), due);
    // The rest is still sorted, so the front is the next one due.
    if (!waiting_.empty()) engine()->requestFrameAt(waiting_.front().due);
}

}  // namespace dt
