// Scene loading: requests, building from the catalogue, installing, long-lived objects.
#include <algorithm>

#include "engine_internals.h"
#include "scene_error.h"
#include "scene_loader.h"

namespace dt {

using EI = EngineInternals;

namespace {

SceneError notInCatalogue(const Engine& e, const std::string& what) {
    return SceneError(e.config().catalogueFile, 0, what + " is not in the scene catalogue");
}

std::vector<SceneObject*> rawRoots(const std::vector<std::unique_ptr<SceneObject>>& roots) {
    std::vector<SceneObject*> out;
    for (auto& r : roots) out.push_back(r.get());
    return out;
}

}  // namespace

bool Engine::Internals::busy(const Engine& e) {
    const auto& im = *e.impl_;
    return im.inFrame || im.loading || im.building || im.hookDepth > 0 || !im.running.empty();
}

void Engine::loadScene(const std::string& name) {
    int index = catalogue_.buildIndexOf(name);
    if (index < 0) {
        log_.line("loadScene: scene \"" + name + "\" is not in the catalogue; staying in \"" + sceneName_ + "\"");
        return;
    }
    impl_->pendingLoad = index;
}

void Engine::loadScene(int buildIndex) {
    if (!catalogue_.at(buildIndex)) {
        log_.line("loadScene: build index " + std::to_string(buildIndex) + " is not in the catalogue (" +
                  std::to_string(catalogue_.entries().size()) + " scenes); staying in \"" + sceneName_ + "\"");
        return;
    }
    impl_->pendingLoad = buildIndex;
}

std::vector<std::unique_ptr<SceneObject>> Engine::Internals::build(Engine& e, const SceneEntry& entry) {
    auto& im = *e.impl_;
    im.buildRoots.clear();
    im.building = true;  // roots() now shows the scene being built
    touch(e);
    try {
        loadSceneFile(e, entry);
    } catch (...) {
        im.building = false;
        im.buildRoots.clear();  // never live: no hooks to run
        touch(e);
        throw;
    }
    im.building = false;
    auto roots = std::move(im.buildRoots);
    im.buildRoots.clear();
    touch(e);
    return roots;
}

void Engine::Internals::install(Engine& e, const SceneEntry& entry, std::vector<std::unique_ptr<SceneObject>> roots) {
    auto& im = *e.impl_;
    im.loading = true;
    struct Done {  // a throwing hook still ends the load
        bool& flag;
        ~Done() { flag = false; }
    } done{im.loading};
    // The old scene goes first: its objects are disabled and destroyed before the new
    // scene's are created.
    auto old = std::move(im.sceneRoots);
    im.sceneRoots.clear();
    touch(e);
    im.pendingLoad.reset();
    for (auto& r : old) runTeardownHooks(*r);
    old.clear();

    std::vector<SceneObject*> fresh = rawRoots(roots);
    for (auto& r : roots) {
        if (r->persistent()) im.longLivedRoots.push_back(std::move(r));
        else im.sceneRoots.push_back(std::move(r));
    }
    touch(e);
    e.sceneName_ = entry.name;
    e.sceneIndex_ = e.catalogue_.buildIndexOf(entry.name);
    makeLive(fresh);

    // Every component hears of the load, long-lived ones included; then the listeners.
    std::vector<Component*> all;
    for (SceneObject* r : e.roots()) collectComponents(*r, all);
    for (Component* c : all) c->onSceneLoaded(entry.name);
    auto listeners = e.sceneLoadedListeners;
    for (auto& l : listeners)
        if (l) l(entry.name);
    im.loading = false;
}

void Engine::loadSceneNow(const std::string& name) {
    const SceneEntry* entry = catalogue_.find(name);
    if (!entry) throw notInCatalogue(*this, "scene \"" + name + "\"");
    if (Internals::busy(*this)) {
        // Swapping the scene under running hooks would pull objects from under them.
        impl_->pendingLoad = catalogue_.buildIndexOf(name);
        return;
    }
    // Built before the old scene goes, so content that fails to load leaves it in place.
    auto roots = Internals::build(*this, *entry);
    Internals::install(*this, *entry, std::move(roots));
}

void Engine::Internals::applyRequestedLoad(Engine& e) {
    auto& im = *e.impl_;
    if (!im.pendingLoad) return;
    int index = *im.pendingLoad;
    im.pendingLoad.reset();
    const SceneEntry* entry = e.catalogue_.at(index);
    if (!entry) return;
    // Copied: a hook of the new scene may change the catalogue.
    SceneEntry copy = *entry;
    try {
        auto roots = build(e, copy);
        install(e, copy, std::move(roots));
    } catch (const SceneError& err) {
        e.log_.line(std::string("loadScene \"") + copy.name + "\" failed, staying in \"" + e.sceneName_ +
                    "\": " + err.what());
    }
}

void Engine::buildLongLivedOf(const std::string& name) {
    const SceneEntry* entry = catalogue_.find(name);
    if (!entry) throw notInCatalogue(*this, "scene \"" + name + "\"");
    auto roots = Internals::build(*this, *entry);
    std::vector<SceneObject*> kept;
    for (auto& r : roots)
        if (r->persistent()) {
            kept.push_back(r.get());
            impl_->longLivedRoots.push_back(std::move(r));
        }
    roots.clear();  // the rest was never live
    Internals::touch(*this);
    makeLive(kept);
}

void Engine::startAt(const std::string& name) {
    int target = catalogue_.buildIndexOf(name);
    if (target < 0) throw notInCatalogue(*this, "scene \"" + name + "\"");
    // The start-up path passes through the bootstrap scenes before this one.
    std::vector<std::string> before;
    for (int i = 0; i < target; ++i)
        if (catalogue_.entries()[static_cast<std::size_t>(i)].bootstrap)
            before.push_back(catalogue_.entries()[static_cast<std::size_t>(i)].name);
    for (const auto& b : before) {
        buildLongLivedOf(b);
        // On the start-up path each bootstrap scene has started before the next one is built
        // (the progress store has loaded before the audio manager reads its switches), so
        // the long-lived objects start here, scene by scene.
        std::vector<Component*> all = Internals::allComponents(*this);
        for (Component* c : all) {
            if (c->started_ || !EI::live(c->object()) || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->onSceneStart();
        }
    }
    loadSceneNow(name);
}

}  // namespace dt
