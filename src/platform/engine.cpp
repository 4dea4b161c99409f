// The engine's construction, its id table and its object operations.
#include "engine.h"

#include <stdexcept>

#include "engine_internals.h"

namespace dt {

using EI = EngineInternals;

namespace {
Engine* g_current = nullptr;
std::uint64_t g_lastTreeVersion = 0;  // across engines, so a version never comes twice
}  // namespace

bool Engine::Internals::hasCurrent() { return g_current != nullptr; }

void Engine::Internals::touch(Engine& e) { e.treeVersion_ = ++g_lastTreeVersion; }

Engine::Engine(EngineConfig config, std::unique_ptr<Backend> backend)
    : impl_(std::make_unique<Impl>()), config_(std::move(config)), backend_(std::move(backend)) {
    if (g_current) throw std::logic_error("an engine is already running; there is one per process");
    if (!backend_) throw std::invalid_argument("Engine needs a backend");
    g_current = this;
    Internals::touch(*this);
}

Engine::~Engine() {
    // Everything goes the way an unload goes: disabled, destroyed, then deleted while the
    // engine is still whole.
    // Hooks may still create objects while this runs; those go too. A load asked for now
    // stays queued for good.
    HookScope busy(*this);
    for (bool again = true; again;) {
        again = false;
        for (auto* list : {&impl_->buildRoots, &impl_->sceneRoots, &impl_->longLivedRoots}) {
            if (list->empty()) continue;
            again = true;
            auto roots = std::move(*list);
            list->clear();
            Internals::touch(*this);
            for (auto& r : roots) runTeardownHooks(*r);
            roots.clear();
        }
    }
    impl_->pendingDestroys.clear();
    impl_->delayedCalls.clear();
    impl_->prefs.reset();
    g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("Engine::current(): no engine is running");
    return *g_current;
}

// --- roots and lookup -----------------------------------------------------------------------

std::vector<std::unique_ptr<SceneObject>>& rootList(Engine& e, RootSet set) {
    auto& im = EI::impl(e);
    switch (set) {
    case RootSet::LongLived: return im.longLivedRoots;
    case RootSet::Building: return im.buildRoots;
    case RootSet::Scene: break;
    }
    return im.sceneRoots;
}

std::vector<std::unique_ptr<SceneObject>>* owningRootList(Engine& e, const SceneObject& root, RootSet* set) {
    for (RootSet s : {RootSet::Scene, RootSet::LongLived, RootSet::Building}) {
        auto& list = rootList(e, s);
        for (auto& r : list)
            if (r.get() == &root) {
                if (set) *set = s;
                return &list;
            }
    }
    return nullptr;
}

std::unique_ptr<SceneObject> detachObject(SceneObject& obj) {
    auto* list = obj.parent() ? &EI::children(*obj.parent()) : owningRootList(obj.engine(), obj, nullptr);
    if (!list) return nullptr;
    for (auto it = list->begin(); it != list->end(); ++it)
        if (it->get() == &obj) {
            std::unique_ptr<SceneObject> owned = std::move(*it);
            list->erase(it);
            Engine::Internals::touch(obj.engine());
            return owned;
        }
    return nullptr;
}

std::vector<SceneObject*> Engine::roots() const {
    std::vector<SceneObject*> out;
    // While a scene is being built, it stands in for the active one (the loader resolves
    // paths against the new scene and the long-lived objects).
    const auto lists = Internals::rootLists(*this);
    out.reserve(lists[0]->size() + lists[1]->size());
    for (const auto* list : lists)
        for (auto& r : *list) out.push_back(r.get());
    return out;
}

SceneObject* Engine::find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Two roots may share a name: the path decides which one it runs through.
    for (const auto* list : Internals::rootLists(*this))
        for (auto& r : *list)
            if (r->name() == first)
                if (SceneObject* hit = r->find(rest)) return hit;
    return nullptr;
}

namespace {
void appendTree(SceneObject* o, std::vector<SceneObject*>& out) {
    out.push_back(o);
    for (auto& c : o->children()) appendTree(c.get(), out);
}

void refreshLists(const Engine& e, auto& im, std::uint64_t version) {
    if (im.listsVersion == version) return;
    im.allObjects.clear();
    im.allComponents.clear();
    for (const auto* list : Engine::Internals::rootLists(e))
        for (auto& r : *list) appendTree(r.get(), im.allObjects);
    for (SceneObject* o : im.allObjects)
        for (auto& c : o->components()) im.allComponents.push_back(c.get());
    im.listsVersion = version;
}
}  // namespace

const std::vector<SceneObject*>& Engine::allObjectsInOrder() const {
    refreshLists(*this, *impl_, treeVersion_);
    return impl_->allObjects;
}

const std::vector<Component*>& Engine::Internals::allComponents(const Engine& e) {
    refreshLists(e, *e.impl_, e.treeVersion_);
    return e.impl_->allComponents;
}

SceneObject* Engine::byId(ObjectId id) const {
    auto it = impl_->ids.find(id);
    return it == impl_->ids.end() ? nullptr : it->second;
}

// --- creating and destroying ------------------------------------------------------------------

SceneObject* Engine::createObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = obj.get();
    if (parent) {
        EI::parent(*raw) = parent;
        EI::live(*raw) = EI::live(*parent);
        EI::children(*parent).push_back(std::move(obj));
    } else {
        EI::live(*raw) = !impl_->building;
        rootList(*this, impl_->building ? RootSet::Building : RootSet::Scene).push_back(std::move(obj));
    }
    Internals::touch(*this);
    return raw;
}

void Engine::destroy(SceneObject* obj) {
    if (!obj || obj->destroyPending()) return;
    EI::destroyPending(*obj) = true;
    impl_->pendingDestroys.push_back(obj->id());
}

void destroyNow(SceneObject& obj) {
    if (EI::live(obj)) runTeardownHooks(obj);
    std::unique_ptr<SceneObject> owned = detachObject(obj);
    owned.reset();
}

void Engine::keepAcrossLoads(SceneObject* obj) {
    if (!obj) return;
    // Only whole trees survive a load: keeping an inner object keeps its root.
    while (obj->parent()) obj = obj->parent();
    EI::persistent(*obj) = true;
    RootSet set;
    if (!owningRootList(*this, *obj, &set) || set != RootSet::Scene) return;  // already kept, or being built
    std::unique_ptr<SceneObject> owned = detachObject(*obj);
    impl_->longLivedRoots.push_back(std::move(owned));
    Internals::touch(*this);
}

}  // namespace dt
