#pragma once
// Handles to scene objects and components that can tell when their target went away.
// A handle stores the object's unique id; resolving it asks the engine's id table, so a
// destroyed object resolves to null instead of dangling.
#include <cstdint>
#include <string>

namespace dt {

class SceneObject;
class Component;

// Unique for the whole run; 0 means none.
using ObjectId = std::uint64_t;

SceneObject* resolveObject(ObjectId id);  // engine's id table; null when gone

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(SceneObject* o);  // NOLINT(google-explicit-constructor): handles convert freely
    SceneObject* get() const { return resolveObject(id_); }
    SceneObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    bool operator==(const ObjectRef& o) const { return id_ == o.id_; }
private:
    ObjectId id_ = 0;
};

// A reference to the component of type T on an object (the first one of that type).
template <class T>
class CompRef {
public:
    CompRef() = default;
    CompRef(T* c);  // NOLINT(google-explicit-constructor)
    T* get() const;
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectRef object() const { return obj_; }
    void setObject(ObjectRef o) { obj_ = o; }
private:
    ObjectRef obj_;
};

}  // namespace dt
