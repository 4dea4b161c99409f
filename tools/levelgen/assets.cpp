/*
 * Gathers the asset jobs into the caller's list; the font job copies `out`, since it may run after
 * this call returns.
 */
#include "assets.h"

#include "fonts.h"
#include "sounds.h"
#include "ui_art.h"
#include "ui_feedback_art.h"

namespace levelgen {

void addAssetJobs(const std::string& out, std::uint64_t seed, std::vector<std::function<void()>>& jobs) {
    addUiArtJobs(out, seed, jobs);
    addUiSceneJobs(out, seed, jobs);
    addFeedbackArtJobs(out, jobs);
    addSoundJobs(out, jobs);
    jobs.push_back([out] { copyFonts(out); });
}

}  // namespace levelgen
