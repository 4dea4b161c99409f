// Animators: named states playing data clips, their tracks applied to objects below the
// animated one and their events calling operations on the animated object's components.
#include "animation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "engine.h"
#include "engine_hooks.h"
#include "scene_object.h"
#include "sprite_renderer.h"
#include "ui/image.h"
#include "ui/panel_group.h"
#include "ui/text.h"

namespace dt {

namespace {

// The track's values at time t: held before the first and after the last key, eased along
// the track's curve in between; `active` steps at each key.
bool sample(const AnimTrack& track, float t, float out[4]) {
    const auto& k = track.keys;
    if (k.empty()) return false;
    const Keyframe* a = &k.front();
    const Keyframe* b = a;
    if (t >= k.back().time) {
        a = b = &k.back();
    } else if (t > k.front().time) {
        auto next = std::upper_bound(k.begin(), k.end(), t, [](float v, const Keyframe& key) { return v < key.time; });
        b = &*next;
        a = &*(next - 1);
    }
    const float span = b->time - a->time;
    const float f = track.property == AnimProperty::Active || span <= 0 ? 0.0f : ease(track.ease, (t - a->time) / span);
    for (int i = 0; i < 4; ++i) out[i] = a->value[i] + (b->value[i] - a->value[i]) * f;
    return true;
}

template <class F>
void forEachGraphic(SceneObject& o, F&& f) {
    for (const auto& c : o.components()) {
        if (detail::isA<Image>(*c)) f(static_cast<Image&>(*c).color);
        else if (detail::isA<Text>(*c)) f(static_cast<Text&>(*c).color);
        else if (detail::isA<SpriteRenderer>(*c)) f(static_cast<SpriteRenderer&>(*c).color);
    }
}

void applyValue(SceneObject& target, AnimProperty property, const float v[4]) {
    switch (property) {
    case AnimProperty::Scale:
        target.setLocalScale({v[0], v[1], v[2]});
        break;
    case AnimProperty::Position:
        if (target.isUi()) target.rect().anchoredPosition = {v[0], v[1]};
        else target.setLocalPosition({v[0], v[1], v[2]});
        break;
    case AnimProperty::Rotation:
        target.setLocalRotation(v[0]);
        break;
    case AnimProperty::Color:
        forEachGraphic(target, [&](Color& c) { c = {v[0], v[1], v[2], v[3]}; });
        break;
    case AnimProperty::Alpha:
        if (auto* g = target.getComponent<PanelGroup>()) g->alpha = v[0];
        else forEachGraphic(target, [&](Color& c) { c.a = v[0]; });
        break;
    case AnimProperty::Active:
        if (target.activeSelf() != (v[0] > 0.5f)) target.setActive(v[0] > 0.5f);
        break;
    case AnimProperty::FillAmount:
        if (auto* img = target.getComponent<Image>()) img->setFillAmount(v[0]);
        break;
    }
}

bool eventDue(const AnimEvent& e, float from, float to, bool includeFrom) {
    return (e.time > from || (includeFrom && e.time >= from)) && e.time <= to;
}

// Whether advancing `clip` from `from` to `to` may run component code: a track that switches
// objects on or off runs their hooks, and a due event runs its operation (a looping clip
// that wraps around may fire any of its events).
bool mayRunCode(const AnimationClip& clip, float from, float to, bool includeFrom) {
    for (const AnimTrack& t : clip.tracks)
        if (t.property == AnimProperty::Active) return true;
    if (clip.events.empty()) return false;
    if (clip.loop && clip.length > 0 && to >= clip.length) return true;
    for (const AnimEvent& e : clip.events)
        if (eventDue(e, from, to, includeFrom)) return true;
    return false;
}

// How far apart two values of a track are, as VisibleSteps measures them.
float valueDistance(AnimProperty property, const float a[4], const float b[4]) {
    switch (property) {
    case AnimProperty::Position: {
        const float dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    case AnimProperty::Scale: return std::max(std::fabs(b[0] - a[0]), std::fabs(b[1] - a[1]));
    case AnimProperty::Color:
        return std::max({std::fabs(b[0] - a[0]), std::fabs(b[1] - a[1]), std::fabs(b[2] - a[2]), std::fabs(b[3] - a[3])});
    default: return std::fabs(b[0] - a[0]);
    }
}

// Clip time, after t and no later than `until`, at which the track's value has moved a whole
// visible step (`stepsPerUnit` steps a unit) from its value at t; `until` when it does not.
float visibleStepTime(const AnimTrack& track, float t, float until, float stepsPerUnit) {
    float from[4], v[4];
    sample(track, t, from);
    float s = t;
    while (s < until) {
        s = std::min(until, s + Animator::kStepSearch);
        sample(track, s, v);
        if (valueDistance(track.property, from, v) * stepsPerUnit >= 1) return s;
    }
    return until;
}

std::string secondsText(float t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", t);
    return buf;
}

}  // namespace

void Animator::play(const std::string& state) {
    if (!states.count(state)) {
        engine().log().line("Animator \"" + object().path() + "\" has no state \"" + state + "\"");
        return;
    }
    current_ = state;
    time_ = 0;
    playing_ = true;
    atStart_ = true;
    ++playSerial_;
}

void Animator::apply(const AnimationClip& clip, float t) {
    for (const AnimTrack& track : clip.tracks) {
        SceneObject* target = track.target.empty() ? &object() : object().find(track.target);
        float v[4];
        if (target && sample(track, t, v)) applyValue(*target, track.property, v);
    }
}

// Fires the clip's events with times in (from, to] ([from, to] with includeFrom), in time
// order. Returns false when an event ended this playing (another state started, or the
// animator went inactive), so the caller stops.
bool Animator::fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom, unsigned serial) {
    std::vector<const AnimEvent*> due;
    for (const AnimEvent& e : clip.events)
        if (eventDue(e, from, to, includeFrom)) due.push_back(&e);
    std::stable_sort(due.begin(), due.end(), [](const AnimEvent* a, const AnimEvent* b) { return a->time < b->time; });
    for (const AnimEvent* e : due) {
        Component* handler = nullptr;
        for (const auto& c : object().components())
            if (const TypeInfo* t = registry().typeOf(*c); t && t->op(e->op)) { handler = c.get(); break; }
        if (handler) handler->callOperation(e->op, e->arg);
        else
            engine().log().line("Animator \"" + object().path() + "\": the event at " + secondsText(e->time) +
                                " s of \"" + current_ + "\" names no operation \"" + e->op + "\"");
        if (serial != playSerial_ || !isActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::advance(float dt) {
    if (!playing_) return;
    auto it = states.find(current_);
    if (it == states.end()) {
        playing_ = false;
        return;
    }
    const AnimationClip& current = it->second;
    const unsigned serial = playSerial_;
    const float from = time_;
    const bool includeFrom = atStart_;
    atStart_ = false;
    float to = from + std::max(0.0f, dt * speed);
    const float len = current.length;
    const bool once = !current.loop || len <= 0;
    const bool ended = once && to >= len;
    if (ended) to = len;
    // Code run on the way (hooks, event operations) may replace the animator's states, so
    // the clip is copied first then; most frames only move values and need no copy.
    std::optional<AnimationClip> copy;
    if (mayRunCode(current, from, to, includeFrom)) copy.emplace(current);
    const AnimationClip& clip = copy ? *copy : current;

    if (once) {
        time_ = to;
        apply(clip, to);
        if (!fireEvents(clip, from, to, includeFrom, serial)) return;
        if (ended) playing_ = false;
        return;
    }

    // Looping: events up to the end of each cycle crossed, then from the start of the next.
    const float cycles = std::floor(to / len);
    const float rest = to - cycles * len;
    time_ = rest;
    apply(clip, rest);
    float a = from;
    bool incl = includeFrom;
    for (int lap = 0; lap <= std::min(cycles, 64.0f); ++lap) {
        const float b = lap < cycles ? len : rest;
        if (!fireEvents(clip, a, b, incl, serial)) return;
        a = 0;
        incl = true;
    }
}

float Animator::secondsToNextChange(const VisibleSteps& steps) const {
    constexpr float kNever = std::numeric_limits<float>::infinity();
    auto it = states.find(current_);
    if (!playing_ || it == states.end()) return kNever;
    if (atStart_) return 0;
    const AnimationClip& clip = it->second;
    const float t = time_;
    float next = clip.length > t ? clip.length : (clip.loop ? 0 : kNever);
    for (const AnimEvent& e : clip.events)
        if (e.time > t) next = std::min(next, e.time);
    for (const AnimTrack& track : clip.tracks) {
        const auto& k = track.keys;
        if (k.empty() || t >= k.back().time) continue;
        if (t < k.front().time) {
            next = std::min(next, k.front().time);
            continue;
        }
        auto b = std::upper_bound(k.begin(), k.end(), t, [](float v, const Keyframe& key) { return v < key.time; });
        const Keyframe& a = *(b - 1);
        const bool held = track.property == AnimProperty::Active || std::equal(a.value, a.value + 4, b->value);
        if (held) {
            next = std::min(next, b->time);
            continue;
        }
        const float perUnit = steps ? steps(track) : 0;
        if (!(perUnit > 0)) return 0;
        // Moving, but maybe too slowly to show: the frame where it will have moved a step,
        // or the next key, where it may change pace.
        const float until = std::min({b->time, next, t + kStepHorizon});
        next = std::min(next, visibleStepTime(track, t, until, perUnit));
    }
    return std::max(0.0f, next - t);
}

bool Animator::clipRunsCode() const {
    auto it = states.find(current_);
    if (it == states.end()) return false;
    const AnimationClip& clip = it->second;
    return !clip.events.empty() || std::any_of(clip.tracks.begin(), clip.tracks.end(), [](const AnimTrack& t) {
               return t.property == AnimProperty::Active;
           });
}

void Animator::onEnabled() {
    if (!defaultState.empty()) play(defaultState);
}

void Animator::reflect(TypeBuilder<Animator>& t) {
    t.field("states", &Animator::states)
        .field("defaultState", &Animator::defaultState)
        .field("unscaledTime", &Animator::unscaledTime)
        .field("speed", &Animator::speed)
        .op("play", &Animator::play);
}

namespace internal {

void advanceAnimations(Engine& engine) {
    const Clock& clock = engine.clock();
    for (Animator* a : engine.findAllByType<Animator>())
        if (a->isActiveAndEnabled()) a->advance(a->unscaledTime ? clock.realDeltaTime : clock.deltaTime);
}

}  // namespace internal

}  // namespace dt
