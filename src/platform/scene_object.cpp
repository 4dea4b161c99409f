/*
 * Keeps the object tree, its activity, transforms and component lists consistent while objects are
 * created, moved and destroyed. World positions, scales and effective activity are not cached:
 * each query walks the parent links, so a change to an ancestor shows at once. Ownership sits in
 * the parent's child list or in one of the engine's root lists, and re-parenting moves the owning
 * pointer between them. Hooks and activity syncing run from here only for live objects; before
 * that, calls just record state.
 */
#include "scene_object.h"

#include <cmath>

#include "engine_internals.h"
#include "registry.h"

namespace dt {

using EI = EngineInternals;

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Counterclockwise about z for positive degrees, with z untouched: (1, 0) turned by 90 becomes (0,
// 1).
Vec3 rotateZ(Vec3 v, float deg) {
    if (deg == 0) return v;
    float r = deg * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale on an axis cannot be undone, so that axis yields 0 instead of infinity or NaN.
float safeDiv(float a, float b) { return b == 0 ? 0 : a / b; }

// Angles can simply be added because every rotation is about the same z axis.
float worldRotationOf(const SceneObject& o) {
    float r = 0;
    for (const SceneObject* p = &o; p; p = p->parent()) r += p->localRotation();
    return r;
}

}  // namespace

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {
    auto& im = EI::impl(engine);
    // Unique for the whole run, across engines: a handle kept from an earlier engine never
    // resolves to an object of a later one.
    static ObjectId nextObjectId = 1;
    id_ = nextObjectId++;
    // The engine's table holds a plain pointer, so the destructor must remove it or the id would
    // lead to a dead object.
    im.ids[id_] = this;
    EI::touch(engine);
}

// The body runs before the members are destroyed, so this id leaves the table before those of the
// children. The engine must still exist.
SceneObject::~SceneObject() {
    EI::impl(*engine_).ids.erase(id_);
    EI::touch(*engine_);
}

// --- activity -------------------------------------------------------------------------------

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* p = this; p; p = p->parent_)
        if (!p->active_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    // Under an inactive parent the effective state stays inactive whatever the flag says, so
    // nothing is synced then.
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    active_ = active;
    EI::touch(*engine_);
    if (parentActive && live_) syncActivity(*this);
}

// --- tree -----------------------------------------------------------------------------------

SceneObject* SceneObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

SceneObject* SceneObject::childByName(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Empty parts are skipped, so "A//B" equals "A/B" and an empty path returns this object. ".." is
// looked up as an ordinary name.
SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!part.empty()) at = at->childByName(part);
    }
    return const_cast<SceneObject*>(at);
}

// Roots are searched in the engine's root lists; -1 means the object is in no list.
int SceneObject::siblingIndex() const {
    const std::vector<std::unique_ptr<SceneObject>>* list =
        parent_ ? &parent_->children_ : owningRootList(*engine_, *this, nullptr);
    if (!list) return -1;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return -1;
}

std::string SceneObject::path() const {
    std::string p = name_;
    for (const SceneObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so making an object its own parent is refused too.
    for (const SceneObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            engine_->log().line("setParent: \"" + path() + "\" cannot go under its own descendant \"" +
                                parent->path() + "\"");
            return;
        }
    }
    // A parentless object stays in the set of roots its tree belonged to.
    RootSet set = RootSet::Scene;
    // The root set, activity and world position must be read before detaching, which takes the
    // object out of the list that tells them apart.
    const SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    if (!owningRootList(*engine_, *root, &set)) set = RootSet::Scene;

    bool wasActive = activeInHierarchy();
    Vec3 world = worldPosition();
    // Holds ownership between the two lists; the object joins the end of the new one.
    std::unique_ptr<SceneObject> self = detachObject(*this);
    if (parent) {
        parent_ = parent;
        persistent_ = false;
        parent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        persistent_ = set == RootSet::LongLived;
        rootList(*engine_, set).push_back(std::move(self));
    }
    EI::touch(*engine_);
    // Runs after parent_ has changed, since the local position is worked out against the new
    // parent.
    if (keepWorld) setWorldPosition(world);
    if (live_ && wasActive != activeInHierarchy()) syncActivity(*this);
}

// --- transform ------------------------------------------------------------------------------

Vec3 SceneObject::worldPosition() const {
    Vec3 p = localPosition();
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        Vec3 s = o->localScale_;
        // Scale, then rotate, then translate: local (1, 0) under a parent at (10, 0) with scale 2
        // and rotation 90 becomes (2, 0), (0, 2), then (10, 2).
        p = rotateZ({p.x * s.x, p.y * s.y, p.z * s.z}, o->localRot_) + o->localPosition();
    }
    return p;
}

void SceneObject::setWorldPosition(Vec3 p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    // Undoes those steps in reverse: (10, 2) becomes (0, 2), then (2, 0), and dividing by 2 gives
    // (1, 0).
    Vec3 rel = rotateZ(p - parent_->worldPosition(), -worldRotationOf(*parent_));
    Vec3 s = parent_->lossyScale();
    setLocalPosition({safeDiv(rel.x, s.x), safeDiv(rel.y, s.y), safeDiv(rel.z, s.z)});
}

// Multiplies axis by axis and ignores rotation.
Vec3 SceneObject::lossyScale() const {
    Vec3 s = localScale_;
    for (const SceneObject* o = parent_; o; o = o->parent_)
        s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
    return s;
}

// Calling this turns the object into a UI object, whose local position then comes from the
// rectangle; use rectOrNull to look without that effect.
RectTransform& SceneObject::rect() {
    if (!rect_) rect_ = std::make_unique<RectTransform>();
    return *rect_;
}

// --- components -----------------------------------------------------------------------------

Component* SceneObject::getComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

Component* SceneObject::addComponent(std::unique_ptr<Component> c) {
    if (!c) return nullptr;
    Component* raw = c.get();
    raw->object_ = this;
    if (!raw->type_) raw->type_ = registry().typeOf(*raw);
    // Stored before the hooks run, so onCreated can already find the component through its object.
    // `raw` stays valid because the vector moves only the owning pointers.
    components_.push_back(std::move(c));
    EI::touch(*engine_);
    if (live_) {
        HookScope busy(*engine_);
        raw->onCreated();
        syncComponent(*raw);
    }
    return raw;
}

}  // namespace dt
