// The preference store, opened on first use. Kept apart so that programs which never touch
// the store do not link it.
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

}  // namespace dt
