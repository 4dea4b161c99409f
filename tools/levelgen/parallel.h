#pragma once
// Runs independent jobs on a few threads. Each job writes only its own files, so the
// result does not depend on which thread ran what; the first error is rethrown.
#include <functional>
#include <vector>

namespace levelgen {

void runParallel(const std::vector<std::function<void()>>& jobs, unsigned threads);

// The threads to use: the cores this process may run on, at most 8 (a shared machine).
unsigned defaultThreads();

}  // namespace levelgen
