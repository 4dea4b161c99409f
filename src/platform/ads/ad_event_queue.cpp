#include "ad_event_queue.h"

#include <iterator>
#include <utility>

namespace dt {

void AdEventQueue::post(Event event) {
    std::function<void()> waker;
    {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
        waker = waker_;
    }
    arrived_.notify_all();
    if (waker) waker();
}

void AdEventQueue::setWaker(std::function<void()> waker) {
    std::lock_guard lock(mutex_);
    waker_ = std::move(waker);
}

std::size_t AdEventQueue::pending() const {
    std::lock_guard lock(mutex_);
    return events_.size();
}

void AdEventQueue::waitForEvents() const {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [this] { return !events_.empty(); });
}

std::size_t AdEventQueue::drain() {
    std::deque<Event> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(events_);
    }
    // Run outside the lock: handlers post new events and network threads keep posting.
    std::size_t ran = 0;
    try {
        for (; ran < batch.size(); ++ran) batch[ran]();
    } catch (...) {
        // A handler that throws loses nobody else's event: the rest go back in front.
        std::lock_guard lock(mutex_);
        events_.insert(events_.begin(), std::make_move_iterator(batch.begin() + static_cast<long>(ran) + 1),
                       std::make_move_iterator(batch.end()));
        throw;
    }
    return ran;
}

void AdEventQueue::clear() {
    std::deque<Event> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(events_);
}

}  // namespace dt
