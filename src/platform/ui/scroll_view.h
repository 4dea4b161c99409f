#pragma once
// A scroll view: the player drags its content along the enabled axes; on release the
// content coasts with the drag's velocity, slowing by decelerationRate (the fraction of
// velocity left after one second), until it stops. Velocity is in canvas units per second.
#include "../component.h"
#include "../math.h"
#include "../object_ref.h"
#include "../registry.h"

namespace dt {

class ScrollView : public ComponentOf<ScrollView> {
public:
    ObjectRef content;
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vec2 velocity{};

    bool dragging() const { return dragging_; }
    void onFrame() override;  // drag and coast
    static void reflect(TypeBuilder<ScrollView>& t);

private:
    bool dragging_ = false;
    Vec2 lastPointer{};
    Vec2 dragVelocity{};
};

}  // namespace dt
