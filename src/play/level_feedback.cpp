// LevelFeedback: animation states played on the level's own objects, the bar's notches and
// its seconds label.
#include "play/level_feedback.h"

#include <cmath>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

namespace {
const char* const kNotches[3] = {"Notch3", "Notch2", "Notch1"};
constexpr float kLostStarAlpha = 0.3f;

void play(dt::SceneObject* o, const char* state) {
    if (!o) return;
    if (auto* a = o->getComponent<dt::Animator>(); a && a->states.count(state)) a->play(state);
}

dt::Text* textOf(dt::SceneObject* o) { return o ? o->getComponent<dt::Text>() : nullptr; }
}  // namespace

void LevelFeedback::wire(dt::Image& bar, dt::Text& counter, dt::Text& hintCounter) {
    bar_ = dt::ObjectRef(&bar.object());
    barHolder_ = dt::ObjectRef(bar.object().parent());
    counterHolder_ = dt::ObjectRef(counter.object().parent());
    // The hint counter sits in a badge on the hint button.
    dt::SceneObject* badge = hintCounter.object().parent();
    dt::SceneObject* button = badge ? badge->parent() : nullptr;
    hintNotice_ = dt::ObjectRef(button ? button->childByName("HintNotice") : nullptr);
}

void LevelFeedback::placeNotches(const float borders[3], float duration) {
    dt::SceneObject* holder = barHolder_.get();
    dt::SceneObject* bar = bar_.get();
    if (!holder || !bar || duration <= 0) return;
    // The bar fills from its left edge, inset within the holder's frame.
    const float width = bar->rectSize().x;
    const float barInset = (holder->rectSize().x - width) * 0.5f;
    for (int i = 0; i < 3; ++i)
        if (dt::SceneObject* n = holder->childByName(kNotches[i]))
            n->rect().anchoredPosition = {barInset + width * borders[i] / duration, 0};
}

void LevelFeedback::showTime(float secondsLeft, const float borders[3]) {
    dt::SceneObject* holder = barHolder_.get();
    if (!holder) return;
    if (dt::Text* t = textOf(holder->childByName("TimeText"))) t->text = clockText(secondsLeft);
    // A star is lost once the time left falls below its border (three stars need 109 or more).
    for (int i = 0; i < 3; ++i)
        if (dt::SceneObject* n = holder->childByName(kNotches[i]))
            if (dt::SceneObject* star = n->childByName("Star"))
                if (auto* img = star->getComponent<dt::Image>()) img->color.a = secondsLeft < borders[i] ? kLostStarAlpha : 1;
}

void LevelFeedback::found() { play(counterHolder_.get(), "Bump"); }

// A miss that costs nothing (no clock running) shows only its cross: no seconds, no flash.
void LevelFeedback::missed(dt::SceneObject& missMarker, int penaltySeconds) {
    dt::SceneObject* penalty = missMarker.childByName("Penalty");
    if (penaltySeconds <= 0) {
        if (penalty) penalty->setActive(false);
        return;
    }
    play(barHolder_.get(), "Flash");
    if (dt::Text* t = textOf(penalty)) t->text = "-" + std::to_string(penaltySeconds);
}

void LevelFeedback::hintRevealed(dt::SceneObject& hitMarker) { play(&hitMarker, "HintReveal"); }

void LevelFeedback::hintsShown(int count) {
    const int before = shownHints_;
    shownHints_ = count;
    if (before < 0 || count <= before) return;
    dt::SceneObject* notice = hintNotice_.get();
    if (dt::Text* t = textOf(notice)) {
        const int added = count - before;
        // "+3 hints" in English.
        t->setKey(added == 1 ? "level.hud.hint_added" : "level.hud.hints_added",
                  {{"n", t->engine().strings().number(added)}});
        play(notice, "Show");
    }
}

std::string LevelFeedback::clockText(float secondsLeft) {
    const int s = secondsLeft > 0 ? static_cast<int>(std::ceil(secondsLeft)) : 0;
    const int rest = s % 60;
    return std::to_string(s / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

}  // namespace game
