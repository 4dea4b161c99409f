#pragma once
// Worker threads where the build has them. A build without threads (the web page's, where
// DT_NO_THREADS is set) reports none, and work meant for workers runs on the calling thread.
#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

namespace dt::compat {

#ifdef DT_NO_THREADS
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

// Cores the build may use for workers: 0 without threads.
inline unsigned hardwareThreads() { return kHasThreads ? std::max(1u, std::thread::hardware_concurrency()) : 0; }

// Threads joined when it goes (what std::jthread does, for libraries that lack it).
class JoinedThreads {
public:
    JoinedThreads() = default;
    JoinedThreads(const JoinedThreads&) = delete;
    JoinedThreads& operator=(const JoinedThreads&) = delete;
    ~JoinedThreads() {
        for (std::thread& t : threads_) t.join();
    }
    template <class F>
    void start(F&& f) { threads_.emplace_back(std::forward<F>(f)); }

private:
    std::vector<std::thread> threads_;
};

}  // namespace dt::compat
