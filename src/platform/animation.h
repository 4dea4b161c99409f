#pragma once
// Animation: clips are data (keyframes on scale, position, rotation, colour, alpha, active,
// fill of objects below the animated one) with events that call named operations on the
// animated object's components. An Animator holds named states, each playing one clip.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "component.h"
#include "easing.h"
#include "registry.h"

namespace dt {

enum class AnimProperty { Scale, Position, Rotation, Color, Alpha, Active, FillAmount };

struct Keyframe {
    float time = 0;
    float value[4] = {0, 0, 0, 0};
};

struct AnimTrack {
    std::string target;  // path below the animated object; empty = the object itself
    AnimProperty property = AnimProperty::Scale;
    std::vector<Keyframe> keys;  // sorted by time; Active steps at each key
    Ease ease = Ease::Linear;    // how values move from one key to the next
};

struct AnimEvent {
    float time = 0;
    std::string op;   // operation name on any component of the animated object
    std::string arg;  // optional text argument
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;
};

class Animator : public ComponentOf<Animator> {
public:
    std::map<std::string, AnimationClip> states;  // scene value: {"Name": clip or "file.json"}
    std::string defaultState;                     // played when enabled, if set
    bool unscaledTime = false;                    // advance on real time (plays during pause)
    float speed = 1;

    void play(const std::string& state);  // restarts the state from 0; unknown state logs
    const std::string& currentState() const { return current_; }
    bool isPlaying() const { return playing_; }
    float stateTime() const { return time_; }

    // Advances by dt seconds, applying tracks and firing events whose time was crossed, each
    // once (an event at the clip's start fires on the first advance, one at its end when the
    // end is reached). A clip that does not loop stops at its end, holding its last frame.
    // Position keys move a UI object's anchored position, any other object's local position.
    void advance(float dt);
    // How many visible steps one unit of a track's value makes on screen, for its target as
    // it stands (a value's change is its distance: the length of a move, the largest change
    // of a scale's axes or a colour's channels); 0 or less when not known.
    using VisibleSteps = std::function<float(const AnimTrack&)>;
    // Clip seconds from the current time until the pose may change, an event falls due or
    // the clip ends or wraps: 0 while something moves now, +infinity when nothing ever will
    // (not playing). A held pose (two equal keys) asks for no frames until it moves again.
    // Given `steps`, a track moves "now" only once its value, along its own curve, will have
    // changed by a visible step from the current pose; tracks it knows nothing of move now.
    float secondsToNextChange(const VisibleSteps& steps = {}) const;
    // How far ahead a visible step is looked for, in clip seconds, and how finely.
    static constexpr float kStepSearch = 1.0f / 240.0f;
    static constexpr float kStepHorizon = 1.0f;
    // Whether the playing clip calls code (events, or tracks switching objects on and off).
    bool clipRunsCode() const;

    void onEnabled() override;
    static void reflect(TypeBuilder<Animator>& t);

private:
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
    bool atStart_ = false;     // the next advance also fires events at the start time
    unsigned playSerial_ = 0;  // changes with every play, so an event that plays stops the old clip
    void apply(const AnimationClip& clip, float t);
    bool fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom, unsigned serial);
};

}  // namespace dt
