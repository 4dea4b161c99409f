// The lifecycle passes over subtrees: going live, following activity, tearing down.
// Every pass walks children and components by index and re-reads the sizes, so hooks may
// add objects and components while it runs.
#include "engine_internals.h"

namespace dt {

using EI = EngineInternals;

namespace {

void createPass(SceneObject& o) {
    if (!EI::live(o)) {
        auto& comps = EI::components(o);
        // Components added by these hooks are not live yet either, so this loop reaches
        // them too; the object counts as live once all of them have been created.
        for (std::size_t i = 0; i < comps.size(); ++i) comps[i]->onCreated();
        EI::live(o) = true;
    }
    auto& kids = EI::children(o);
    for (std::size_t i = 0; i < kids.size(); ++i) createPass(*kids[i]);
}

void setHook(Component& c, bool on) {
    bool& ran = EI::enabledHookRan(c);
    if (on == ran) return;
    ran = on;
    if (on) c.onEnabled();
    else c.onDisabled();
}

void activityPass(SceneObject& o, bool parentActive) {
    bool active = parentActive && o.activeSelf() && EI::live(o);
    auto& comps = EI::components(o);
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        setHook(c, active && c.enabled());
    }
    auto& kids = EI::children(o);
    for (std::size_t i = 0; i < kids.size(); ++i) activityPass(*kids[i], active);
}

bool parentChainActive(const SceneObject& o) {
    return !o.parent() || o.parent()->activeInHierarchy();
}

void disablePass(SceneObject& o) {
    auto& comps = EI::components(o);
    for (std::size_t i = 0; i < comps.size(); ++i) setHook(*comps[i], false);
    auto& kids = EI::children(o);
    for (std::size_t i = 0; i < kids.size(); ++i) disablePass(*kids[i]);
}

void destroyedPass(SceneObject& o) {
    if (!EI::live(o)) return;
    auto& comps = EI::components(o);
    for (std::size_t i = 0; i < comps.size(); ++i) comps[i]->onDestroyed();
    auto& kids = EI::children(o);
    for (std::size_t i = 0; i < kids.size(); ++i) destroyedPass(*kids[i]);
}

}  // namespace

void makeLive(const std::vector<SceneObject*>& roots) {
    if (roots.empty()) return;
    HookScope busy(roots.front()->engine());
    for (SceneObject* r : roots) createPass(*r);
    for (SceneObject* r : roots) activityPass(*r, parentChainActive(*r));
}

void syncActivity(SceneObject& root) {
    HookScope busy(root.engine());
    activityPass(root, parentChainActive(root));
}

void syncComponent(Component& c) {
    SceneObject& o = c.object();
    HookScope busy(o.engine());
    setHook(c, EI::live(o) && c.enabled() && o.activeInHierarchy());
}

void runTeardownHooks(SceneObject& root) {
    HookScope busy(root.engine());
    disablePass(root);
    destroyedPass(root);
}

void collectComponents(SceneObject& root, std::vector<Component*>& out) {
    for (auto& c : EI::components(root)) out.push_back(c.get());
    for (auto& k : EI::children(root)) collectComponents(*k, out);
}

}  // namespace dt
