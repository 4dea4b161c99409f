/*
 * Builds the catalogue's scenes one by one and turns exceptions into error lines, so one broken
 * scene does not stop the rest. What was built goes to the optional inspector and is then dropped.
 * Persistent roots of bootstrap scenes instead join the engine's long-lived list for the rest of
 * the loop and are taken out before returning.
 */
#include "content_check.h"

#include <algorithm>
#include <exception>

#include "engine_internals.h"
#include "scene_error.h"

namespace dt {

using EI = EngineInternals;

std::vector<std::string> checkAllScenes(Engine& engine, const SceneInspector& inspect) {
    std::vector<std::string> errors;
    std::vector<SceneObject*> standIns;  // long-lived roots of checked bootstrap scenes
    auto& longLived = EI::impl(engine).longLivedRoots;
    // Copied: the catalogue is not ours to hold references into while building.
    const std::vector<SceneEntry> entries = engine.catalogue().entries();
    for (const SceneEntry& entry : entries) {
        std::vector<std::unique_ptr<SceneObject>> roots;
        SceneOrigins origins;
        EI::impl(engine).buildOrigins = &origins;
        try {
            roots = EI::build(engine, entry);
        } catch (const SceneError& e) {
            errors.push_back(e.what());
        } catch (const std::exception& e) {
            errors.push_back("scene \"" + entry.name + "\" (" + entry.file + "): " + e.what());
        }
        // origins dies with this iteration, so the engine must not keep its address, whether the
        // build succeeded or threw.
        EI::impl(engine).buildOrigins = nullptr;
        if (roots.empty()) continue;
        if (inspect) inspect(entry, roots, origins, errors);
        if (!entry.bootstrap) continue;  // never live: the roots go without hooks
        for (auto& r : roots)
            if (r->persistent()) {
                standIns.push_back(r.get());
                longLived.push_back(std::move(r));
            }
    }
    std::erase_if(longLived, [&](const std::unique_ptr<SceneObject>& r) {
        return std::find(standIns.begin(), standIns.end(), r.get()) != standIns.end();
    });
    return errors;
}

}  // namespace dt
