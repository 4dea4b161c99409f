/*
 * Links an object to its twin by name and parent, then uses that link to switch both colliders off
 * together. Linking also positions the right-hand object, so it has to happen before taps are
 * judged.
 */
#include "play/object_hit.h"

#include "platform/collider.h"
#include "platform/engine.h"
#include "play/level_geometry.h"

namespace game {

void ObjectHit::onCreated() { AssignTwinObject(); }

void ObjectHit::onSceneStart() {
    if (!twinObject) AssignTwinObject();
}

void ObjectHit::AssignTwinObject() {
    dt::SceneObject* parent = object().parent();
    if (!parent) return;
    if (parent->name() == "ObjFirst") {
        twinObject = engine().find("ObjSecond/" + object().name());
    } else if (parent->name() == "ObjSecond") {
        dt::SceneObject* twin = engine().find("ObjFirst/" + object().name());
        twinObject = twin;
        // With twinObject still empty, the object keeps its own place and collider, and
        // onSceneStart tries again.
        if (!twin) return;
        const dt::Vec3 t = twin->worldPosition();
        // Built from the twin's position, not its own: a twin at x = -5 puts this object at 4.6.
        object().setWorldPosition(dt::Vec3(t.x + kPictureOffset, t.y, 0));
        auto* own = object().getComponent<dt::BoxCollider2D>();
        auto* theirs = twin->getComponent<dt::BoxCollider2D>();
        if (own && theirs) {
            own->size = theirs->size;
            own->offset = theirs->offset;
        }
    }
}

void ObjectHit::Check() {
    if (auto* own = object().getComponent<dt::BoxCollider2D>()) own->setEnabled(false);
    // Without a twin, only this object's collider goes off.
    if (dt::SceneObject* twin = twinObject.get())
        if (auto* theirs = twin->getComponent<dt::BoxCollider2D>()) theirs->setEnabled(false);
}

void ObjectHit::reflect(dt::TypeBuilder<ObjectHit>& t) { t.op("Check", &ObjectHit::Check); }

}  // namespace game
