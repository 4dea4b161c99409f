// Copying a template subtree: objects, transforms, rectangles and components, with object
// references that point into the template rewritten to the copy.
#include <functional>
#include <unordered_map>

#include "engine_internals.h"
#include "registry.h"

namespace dt {

using EI = EngineInternals;

namespace {

struct Copier {
    Engine& engine;
    std::unordered_map<ObjectId, ObjectId> ids;  // template object -> its copy
    std::vector<Component*> components;

    void copyInto(const SceneObject& from, SceneObject& to) {
        ids[from.id()] = to.id();
        to.setActive(from.activeSelf());
        to.setLocalRotation(from.localRotation());
        to.setLocalScale(from.localScale());
        // A UI object's place is its rectangle; anything else keeps its local position.
        if (const RectTransform* r = from.rectOrNull()) to.rect() = *r;
        else to.setLocalPosition(from.localPosition());
        for (auto& c : from.components()) {
            std::unique_ptr<Component> copy = c->clone();
            Component* raw = copy.get();
            EI::components(to).push_back(std::move(copy));
            Engine::Internals::attachQuietly(*raw, to);
            components.push_back(raw);
        }
        for (auto& child : from.children()) {
            SceneObject* kid = engine.createObject(child->name(), &to);
            copyInto(*child, *kid);
        }
    }

    void remap() {
        auto map = [this](ObjectRef r) -> ObjectRef {
            auto it = ids.find(r.id());
            return it == ids.end() ? r : ObjectRef(engine.byId(it->second));
        };
        std::function<ObjectRef(ObjectRef)> fn = map;
        for (Component* c : components)
            if (const TypeInfo* t = registry().typeOf(*c))
                for (const auto& f : t->fields)
                    if (f.remap) f.remap(*c, fn);
    }
};

}  // namespace

void Engine::Internals::attachQuietly(Component& c, SceneObject& owner) {
    c.object_ = &owner;
    if (!c.type_) c.type_ = registry().typeOf(c);
    touch(owner.engine());
}

SceneObject* Engine::instantiate(const SceneObject& original, SceneObject* parent) {
    Vec3 world = original.worldPosition();
    bool goLive = parent ? EI::live(*parent) : !impl_->building;
    // Assembled as a root without hooks (so a copy placed inside its own template does not
    // copy itself), then moved under the parent; it goes live once it is whole.
    SceneObject* copy = createObject(original.name(), nullptr);
    EI::live(*copy) = false;
    Copier copier{*this, {}, {}};
    copier.copyInto(original, *copy);
    copier.remap();
    if (parent) copy->setParent(parent, false);
    copy->setWorldPosition(world);
    if (goLive) makeLive({copy});
    return copy;
}

}  // namespace dt
