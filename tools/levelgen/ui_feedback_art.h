#pragma once
// The art of the play feedback and the switch states: a sparkle and a star burst for finds
// and results, a plain pill and an outlined pill (white, tinted by the scenes), a tick, the
// zoom-out button and a soft blob that covers the pictures while a level is paused.
#include <functional>
#include <string>
#include <vector>

namespace levelgen {

void addFeedbackArtJobs(const std::string& out, std::vector<std::function<void()>>& jobs);

}  // namespace levelgen
