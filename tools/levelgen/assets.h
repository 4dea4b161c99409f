#pragma once
// The non-level output: UI art, sounds and the font, each as jobs for the thread pool.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace levelgen {

void addAssetJobs(const std::string& out, std::uint64_t seed, std::vector<std::function<void()>>& jobs);

}  // namespace levelgen
