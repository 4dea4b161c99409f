#pragma once
// One half of a difference pair: a tappable object under "ObjFirst" (left picture) or
// "ObjSecond" (right picture) with a BoxCollider2D. The same-named object under the other
// parent is its twin. A right-picture object moves itself one picture offset right of its
// twin and takes the twin's collider size and offset, so only the left ones are placed.
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/registry.h"

namespace game {

class ObjectHit : public dt::ComponentOf<ObjectHit> {
public:
    dt::ObjectRef twinObject;  // set when the object is created with its scene

    // Marks the pair found: its own collider goes off, then the twin's.
    void Check();

    void onCreated() override;     // AssignTwinObject
    void onSceneStart() override;  // again, if the twin was not built yet at creation
    static void reflect(dt::TypeBuilder<ObjectHit>& t);

private:
    void AssignTwinObject();
};

}  // namespace game
