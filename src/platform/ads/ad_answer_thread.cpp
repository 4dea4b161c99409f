/*
 * Runs delayed jobs on one worker thread: schedule pushes onto a heap under the mutex and wakes
 * loop, which sleeps until the earliest job is due.
 */
#include "ad_answer_thread.h"

#include <algorithm>

namespace dt {

AdAnswerThread::AdAnswerThread() : thread_([this] { loop(); }) {}

AdAnswerThread::~AdAnswerThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Waits for a job already running to finish; those left in the heap are dropped.
    thread_.join();
}

void AdAnswerThread::schedule(double delaySeconds, std::function<void()> job) {
    // A negative delay counts as zero.
    const auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, delaySeconds)));
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({Clock::now() + delay, nextSeq_++, std::move(job)});
        std::push_heap(jobs_.begin(), jobs_.end(), Later{});
    }
    changed_.notify_all();
}

std::size_t AdAnswerThread::waiting() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

void AdAnswerThread::loop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (jobs_.empty()) {
            changed_.wait(lock);
            continue;
        }
        const Clock::time_point due = jobs_.front().due;
        if (Clock::now() < due) {
            changed_.wait_until(lock, due);  // a new, earlier job or the stop wakes it too
            continue;
        }
        std::pop_heap(jobs_.begin(), jobs_.end(), Later{});
        Job job = std::move(jobs_.back());
        jobs_.pop_back();
        // The job runs unlocked so that it can call schedule or waiting itself without deadlocking
        // on mutex_.
        lock.unlock();
        job.run();
        lock.lock();
    }
}

}  // namespace dt
