#pragma once
// The road of an ad network's events to the game: the network posts them from whatever
// thread it answers on, and the main thread drains them once per frame, running each in the
// order it arrived (so the events of one sender keep their order). Handlers therefore run on
// the main thread, between the other steps of a frame, never while a network thread holds a
// lock of the game's.
//
//   queue.post([ad] { ad->onAdLoaded.fire(); });   // any thread
//   queue.drain();                                 // main thread: runs what is queued
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace dt {

class AdEventQueue {
public:
    using Event = std::function<void()>;

    // Any thread.
    void post(Event event);
    std::size_t pending() const;
    // Blocks until at least one event is queued (a runner without frames, or a test waiting
    // for a network thread).
    void waitForEvents() const;

    // Main thread: runs the events queued before the call, oldest first, and returns how
    // many ran. Events posted while they run (a handler asking for a new load, say) wait for
    // the next drain, so one drain always ends.
    std::size_t drain();

    // Drops what is queued without running it (the network is going away).
    void clear();

    // Called after every post, on the posting thread, so a main loop sleeping between
    // frames wakes for the event; empty: none. Set and cleared on the main thread.
    void setWaker(std::function<void()> waker);

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::deque<Event> events_;
    std::function<void()> waker_;
};

}  // namespace dt
