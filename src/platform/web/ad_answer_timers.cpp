// The simulated network's answers in a page without threads: each job is a timer of the
// browser's event loop, run between frames once its delay has passed, earliest first and,
// for equal times, in the order scheduled. Destroying the object drops the jobs not yet due.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/ads/ad_answer_thread.h"

namespace dt {

namespace {
// Objects whose timers may still fire: a timer of one that is gone does nothing.
std::set<const AdAnswerThread*>& live() {
    static std::set<const AdAnswerThread*> objects;
    return objects;
}
}  // namespace

AdAnswerThread::AdAnswerThread() { live().insert(this); }

AdAnswerThread::~AdAnswerThread() { live().erase(this); }

void AdAnswerThread::schedule(double delaySeconds, std::function<void()> job) {
    const double delay = std::max(0.0, delaySeconds);
    jobs_.push_back({Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delay)),
                     nextSeq_++, std::move(job)});
    std::push_heap(jobs_.begin(), jobs_.end(), Later{});
    emscripten_async_call(
        [](void* self) {
            auto* t = static_cast<AdAnswerThread*>(self);
            if (live().count(t)) t->loop();
        },
        this, static_cast<int>(std::ceil(delay * 1000)) + 1);  // a timer may fire a little early
}

std::size_t AdAnswerThread::waiting() const { return jobs_.size(); }

// Runs every job that is due.
void AdAnswerThread::loop() {
    while (!jobs_.empty() && jobs_.front().due <= Clock::now()) {
        std::pop_heap(jobs_.begin(), jobs_.end(), Later{});
        Job job = std::move(jobs_.back());
        jobs_.pop_back();
        job.run();
    }
}

}  // namespace dt
