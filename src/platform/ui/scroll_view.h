#pragma once
// A scroll view: the player drags its content along the enabled axes; on release the
// content coasts with the drag's velocity, slowing by decelerationRate (the fraction of
// velocity left after one second), until it stops. Velocity is in canvas units per second.
// An elastic view holds its content in: dragged past an edge the content follows the finger
// less and less, and once let go beyond an edge (or coasting across one) it springs back,
// critically damped, with `velocity` telling how fast it goes. Content larger than the view
// must cover it; smaller content must stay inside it.
#include <vector>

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
    bool elastic = false;
    float elasticity = 0.1f;  // seconds: smaller springs back faster
    Vec2 velocity{};

    bool dragging() const { return dragging_; }
    // While dragged the content follows the pointer (moved by the UI input step, before the
    // per-frame hooks); once released, onFrame coasts it on real time, so it also settles
    // while the game is paused. Only an elastic view holds the content inside.
    void onFrame() override;  // coast
    void onDisabled() override;  // ends a drag
    static void reflect(TypeBuilder<ScrollView>& t);

private:
    friend class UiInput;
    struct DragSample {
        float seconds;
        Vec2 moved;
    };
    bool dragging_ = false;
    Vec2 lastPointer{};   // screen position at the previous drag step
    Vec2 dragVelocity{};  // content units per second over the last ~0.1 s of the drag
    std::vector<DragSample> samples_;
    long long releasedFrame_ = -1;  // the coast starts on the frame after the release

    void beginDrag(Vec2 screen);
    void dragTo(Vec2 screen, float seconds);
    void endDrag();
    SceneObject* contentObject() const;
    // How far the content lies beyond where an elastic view holds it, per axis, in the
    // content's local units (positive: too far right or up); zero inside.
    Vec2 overscroll() const;
    Vec2 viewLength() const;  // the view's size in the content's local units
};

}  // namespace dt
