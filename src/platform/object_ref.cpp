/*
 * Turns objects into ids and ids back into objects through the current engine's table.
 */
#include "object_ref.h"

#include "engine_internals.h"

namespace dt {

ObjectRef::ObjectRef(SceneObject* o) : id_(o ? o->id() : 0) {}

SceneObject* resolveObject(ObjectId id) {
    if (id == 0 || !EngineInternals::hasCurrent()) return nullptr;
    return Engine::current().byId(id);
}

}  // namespace dt
