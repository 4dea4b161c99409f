/*
 * Hands jobs to a few threads through one shared counter, the calling thread being one of the
 * workers. A failed job stops neither its worker nor the others, and its exception is rethrown
 * once the pool has been joined.
 */
#include "parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace levelgen {

void runParallel(const std::vector<std::function<void()>>& jobs, unsigned threads) {
    std::atomic<std::size_t> next{0};
    std::mutex failMutex;
    std::exception_ptr firstFailure;
    std::size_t firstFailedJob = jobs.size();
    auto worker = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            try {
                jobs[i]();
            } catch (...) {
                std::lock_guard<std::mutex> lock(failMutex);
                // Report the earliest job's failure, whichever thread saw it first.
                if (i < firstFailedJob) {
                    firstFailedJob = i;
                    firstFailure = std::current_exception();
                }
            }
        }
    };
    std::vector<std::thread> pool;
    // The caller is a worker too, so threads = 4 starts three more, and 0 or 1 runs every job on
    // the caller.
    for (unsigned t = 1; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
    worker();
    for (auto& th : pool) th.join();
    if (firstFailure) std::rethrow_exception(firstFailure);
}

unsigned defaultThreads() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::clamp(CPU_COUNT(&set), 1, 8));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace levelgen
