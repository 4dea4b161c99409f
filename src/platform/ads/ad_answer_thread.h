#pragma once
// The simulated network's own thread: it runs each job once its delay of real (wall-clock)
// time has passed, earliest first and, for equal times, in the order scheduled. The jobs
// post the network's answers to the kit's event queue; nothing of the game runs here.
// Destroying it stops the thread; jobs not yet due are dropped. A page without threads
// runs the jobs from the browser's timers instead (web/ad_answer_timers.cpp).
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace dt {

class AdAnswerThread {
public:
    AdAnswerThread();
    ~AdAnswerThread();
    AdAnswerThread(const AdAnswerThread&) = delete;
    AdAnswerThread& operator=(const AdAnswerThread&) = delete;

    // Any thread.
    void schedule(double delaySeconds, std::function<void()> job);
    std::size_t waiting() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        Clock::time_point due;
        std::uint64_t seq;
        std::function<void()> run;
    };
    void loop();
    // Heap order: the job due last sinks (std::push_heap keeps the "largest" on top).
    struct Later {
        bool operator()(const Job& a, const Job& b) const { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
    };

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Job> jobs_;  // a heap, earliest on top
    std::uint64_t nextSeq_ = 0;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace dt
