/*
 * Polls the carousel's focused card every frame and, when it changes, runs the binding with the
 * same index. The binding is resolved at that moment, by searching its target's components for one
 * that offers the operation.
 */
#include "menus/snap_carousel_focus_relay.h"

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "progress/global_variables.h"

namespace game {

namespace {
void run(const dt::ClickBinding& b, dt::Engine& engine) {
    dt::SceneObject* target = b.target.get();
    if (!target) {
        engine.log().line("SnapCarouselFocusRelay: the target of " + b.op + " no longer exists");
        return;
    }
    for (const auto& c : target->components()) {
        // An empty component name accepts any component; the first one offering the operation runs
        // and the rest are not tried.
        if (!b.component.empty() && c->typeName() != b.component) continue;
        if (const dt::TypeInfo* t = dt::registry().typeOf(*c); t && t->op(b.op)) {
            c->callOperation(b.op, b.arg);
            return;
        }
    }
    engine.log().line("SnapCarouselFocusRelay: no component on \"" + target->path() + "\" offers " + b.op);
}
}  // namespace

void SnapCarouselFocusRelay::onSceneStart() {
    if (!focusCurrentChapter) return;
    SnapCarouselController* c = carousel.get();
    const GlobalVariables* store = engine().findByType<GlobalVariables>();
    if (!c || !store) return;
    // k indexes both bindings and cards, so the search stops at the shorter list: with 8 bindings
    // and 7 cards, the last binding is not considered.
    for (std::size_t k = 0; k < onFocus.size() && k < c->listOfElements.size(); ++k)
        if (onFocus[k].arg == store->currentChapterName) {
            if (static_cast<int>(k) != c->currentElement) c->SetCurrentIndex(static_cast<int>(k));
            return;
        }
}

void SnapCarouselFocusRelay::onFrame() {
    const SnapCarouselController* c = carousel.get();
    if (!c) return;
    // reported_ lets the first frame through even when card 0 is focused, which equals the initial
    // focused_.
    if (reported_ && c->currentElement == focused_) return;
    // Recorded before the binding runs, so one that fails is logged once per focus change and not
    // on every frame.
    reported_ = true;
    focused_ = c->currentElement;
    if (focused_ >= 0 && focused_ < static_cast<int>(onFocus.size()))
        run(onFocus[static_cast<std::size_t>(focused_)], engine());
}

void SnapCarouselFocusRelay::reflect(dt::TypeBuilder<SnapCarouselFocusRelay>& t) {
    t.field("carousel", &SnapCarouselFocusRelay::carousel).field("onFocus", &SnapCarouselFocusRelay::onFocus)
        .field("focusCurrentChapter", &SnapCarouselFocusRelay::focusCurrentChapter);
}

}  // namespace game
