#pragma once
// What a level shows around its rules, so a find, a miss and a hint feel like what they are:
// the counter bumps on a find, the bar flashes on a miss and the miss mark says what it cost,
// a hint's marks pulse where the difference is before the ring settles, hints added show a
// short "+3 hints" notice, and the countdown bar carries a notch where each star is lost and
// the seconds left ("2:14"). Everything moves through the objects' own animation states, so
// it costs nothing once still.
//
// Scene objects, found next to the ones the level controller already holds (each optional:
// a scene without one simply shows less):
//   the bar's parent        Animator state "Flash"; children "Notch3", "Notch2", "Notch1"
//                           (anchored to its left edge, each with a child "Star") and "TimeText"
//   the counter's parent    Animator state "Bump"
//   the hint button         child "HintNotice": a text with an Animator state "Show"
//   a hint's hit markers    Animator state "HintReveal"; a miss marker's child "Penalty" text
#include <string>

#include "platform/object_ref.h"

namespace dt {
class Engine;
class Image;
class SceneObject;
class Text;
}  // namespace dt

namespace game {

class LevelFeedback {
public:
    // Finds the objects above from the bar, the counter text and the hint counter text.
    void wire(dt::Image& bar, dt::Text& counter, dt::Text& hintCounter);

    // Places the notches along the bar where its fill stands when each star is lost (the
    // three-, two- and one-star borders over the whole duration).
    void placeNotches(const float borders[3], float duration);
    // The seconds left as m:ss, and the notches of stars already lost dimmed.
    void showTime(float secondsLeft, const float borders[3]);

    void found();
    // penaltySeconds 0: the miss cost nothing, its marker shows only the cross.
    void missed(dt::SceneObject& missMarker, int penaltySeconds);
    void hintRevealed(dt::SceneObject& hitMarker);
    // Called with every hint count shown; a count that rose shows "+N hints".
    void hintsShown(int count);

    // "2:14" for 134 seconds; never below "0:00".
    static std::string clockText(float secondsLeft);

private:
    dt::ObjectRef bar_, barHolder_, counterHolder_, hintNotice_;
    int shownHints_ = -1;
};

}  // namespace game
