/*
 * Applies the pose listed for the current UI size over the placement remembered at the first
 * apply, then on creation has the enclosing rows and groups measure themselves again.
 */
#include "ui_size_pose.h"

#include "../engine.h"
#include "../log.h"
#include "../scene_object.h"
#include "growing_row.h"
#include "ui_growth.h"

namespace dt {

void UiSizePose::apply() {
    RectTransform& r = object().rect();
    if (!based_) {
        based_ = true;
        basePlace_ = r.anchoredPosition;
        baseSize_ = r.sizeDelta;
        // A mismatch is logged at the first apply only and does not stop the pose; the index
        // checks in the loop below cover short lists.
        if (growth.size() != from.size() || (!place.empty() && place.size() != from.size()) ||
            (!size.empty() && size.size() != from.size()))
            engine().log().line("UiSizePose on " + object().path() +
                                ": give one growth (and place, size) per size in \"from\"");
    }
    r.growth = 1;
    r.anchoredPosition = basePlace_;
    r.sizeDelta = baseSize_;
    // Sizes are compared with a little slack: a stored 125 % may arrive as 1.2499.
    const float uiSize = engine().uiScale() + 1e-3f;
    // Later entries overwrite earlier ones and the loop stops at the first size too large, so
    // `from` must rise. With 1.25 and 1.5 listed, a UI size of 1.4 takes the first entry.
    for (std::size_t i = 0; i < from.size() && i < growth.size() && from[i] <= uiSize; ++i) {
        r.growth = growth[i];
        if (i < place.size()) r.anchoredPosition = place[i];
        if (i < size.size()) r.sizeDelta = size[i];
    }
}

void UiSizePose::onCreated() {
    apply();
    if (engine().uiScale() <= 1) return;
    // The groups and rows above were measured before this piece took its pose.
    for (SceneObject* o = object().parent(); o; o = o->parent()) {
        // Walking upwards lets each outer group measure inner ones already updated.
        for (const auto& c : o->components())
            if (auto* row = dynamic_cast<GrowingRow*>(c.get())) row->apply();
        if (auto* group = o->getComponent<UiGrowth>()) group->apply();
    }
}

void UiSizePose::reflect(TypeBuilder<UiSizePose>& t) {
    t.field("from", &UiSizePose::from).field("growth", &UiSizePose::growth).field("place", &UiSizePose::place)
        .field("size", &UiSizePose::size);
}

}  // namespace dt
