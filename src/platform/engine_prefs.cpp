// The preference store, opened on first use, and what the player hears of its failures.
// Kept apart so that programs which never touch the store do not link it.
#include "engine_internals.h"

namespace dt {

PrefStore& Engine::prefs() {
    auto& slot = impl_->prefs;
    if (!slot) {
        std::string dir = config_.dataDir.empty() ? defaultDataDir() : config_.dataDir;
        slot = std::unique_ptr<PrefStore, void (*)(PrefStore*)>(new PrefStore(dir + "/prefs.sqlite", log_),
                                                               [](PrefStore* p) { delete p; });
    }
    return *slot;
}

namespace {
std::string unsavedReason(const SaveStatus& s) {
    return s.diskFull ? "the disk is full" : "the save file cannot be written (" + s.error + ")";
}
}  // namespace

void Engine::Internals::noticeSaveFailures(Engine& e) {
    if (!e.impl_->prefs) return;
    const SaveStatus s = e.impl_->prefs->saveStatus();
    if (s.failedInARow == 0 || s.failureSpells == e.impl_->noticedSaveFailures) return;
    e.impl_->noticedSaveFailures = s.failureSpells;
    e.notify("Progress could not be saved: " + unsavedReason(s));
}

bool Engine::finishSaves(std::string& why) {
    if (!impl_->prefs) return true;
    if (impl_->prefs->flush()) return true;
    const SaveStatus s = impl_->prefs->saveStatus();
    why = std::to_string(s.unsavedKeys) + " keys of progress could not be saved: " + unsavedReason(s);
    return false;
}

}  // namespace dt
