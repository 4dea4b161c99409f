// Reading animation clips from scene values: an inline clip, or the path of a clip file
// under the content roots. Once the scene is built, each clip's track targets and event
// operations are checked against the object it animates, so a typo stops the load instead
// of failing silently when the clip plays.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "animation.h"
#include "json_lines.h"
#include "registry.h"
#include "scene_error.h"
#include "scene_object.h"
#include "scene_paths.h"

namespace dt {

using json = nlohmann::json;

namespace {

// The %g format drops trailing zeros, so 1.50 reads as "1.5 s" and 2 as "2 s" in messages.
std::string seconds(float t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g s", static_cast<double>(t));
    return buf;
}

// How many values a key of this property may carry after its time, and what fills the ones left
// out. A scale key [0.5, 2, 2] becomes {2, 2, 1, 0}: z comes from the defaults and the fourth slot
// is unused.
struct PropertyShape {
    std::string_view name;
    AnimProperty property;
    std::size_t minValues, maxValues;
    float defaults[4];
};

// readTrack indexes this table with the position codec::oneOf returns, so rows must stay in the
// same order as the name list there; otherwise a track gets another property's shape.
constexpr PropertyShape kProperties[] = {
    {"scale", AnimProperty::Scale, 2, 3, {1, 1, 1, 0}},
    {"position", AnimProperty::Position, 2, 3, {0, 0, 0, 0}},
    {"rotation", AnimProperty::Rotation, 1, 1, {0, 0, 0, 0}},
    {"color", AnimProperty::Color, 3, 4, {1, 1, 1, 1}},
    {"alpha", AnimProperty::Alpha, 1, 1, {0, 0, 0, 0}},
    {"active", AnimProperty::Active, 1, 1, {0, 0, 0, 0}},
    {"fill", AnimProperty::FillAmount, 1, 1, {0, 0, 0, 0}},
};

// Reads values of a clip file: errors name that file and the line of the value at fault.
// Object references are still resolved by the scene load that asked for the clip.
class ClipFileContext : public LoadContext {
public:
    // Both references are only borrowed, so the document and the scene context must outlive this
    // object. It serves for the immediate read only; checks that run later must not capture it.
    ClipFileContext(const JsonDocument& doc, LoadContext& scene) : doc_(doc), scene_(scene) {}
    [[noreturn]] void fail(const std::string& what) override { throw SceneError(doc_.file(), line_, what); }
    void at(const json& part) override {
        // A zero from lineOf leaves the previous line in place, so the error still names the
        // nearest value that had one.
        if (int l = doc_.lineOf(part)) line_ = l;
    }
    void deferObject(const std::string& path, std::function<void(SceneObject*)> set) override {
        scene_.deferObject(path, std::move(set));
    }
    std::string resolveAsset(const std::string& relative) override { return scene_.resolveAsset(relative); }

private:
    const JsonDocument& doc_;
    LoadContext& scene_;
    int line_ = 1;
};

// Clip files are shared by many scenes and never change while the game runs; a file
// edited on disk (level makers testing a pack) is read again.
std::shared_ptr<const JsonDocument> clipDocument(const std::string& resolved) {
    struct Cached {
        std::filesystem::file_time_type stamp;
        std::shared_ptr<const JsonDocument> doc;
    };
    // Keyed by resolved path and kept for the whole run. Callers share ownership of a document, so
    // replacing an entry here does not destroy one that a deferred check still points into.
    static std::map<std::string, Cached> cache;
    std::error_code ec;
    // The stamp is taken before the file is loaded: if the file changes in between, the stored
    // stamp is the older one and the next call reads it again. When the stamp can't be read, the
    // cached copy is passed over and the load below decides.
    auto stamp = std::filesystem::last_write_time(resolved, ec);
    auto it = cache.find(resolved);
    if (it != cache.end() && !ec && it->second.stamp == stamp) return it->second.doc;
    std::shared_ptr<const JsonDocument> doc = JsonDocument::load(resolved);
    cache[resolved] = {stamp, doc};
    return doc;
}

// What is checked once the animated object and everything below it exist.
struct PendingCheck {
    // Points into the JSON being read, so that document has to stay alive and unchanged until the
    // check has run.
    const json* at;
    std::string target;  // a track's target path, or
    // Empty marks a track check. The two kinds can't be confused, because readEvent refuses an
    // event with an empty operation.
    std::string op;      // an event's operation
    float time = 0;
};

// Uses the same lookup as Animator::fireEvents, so an operation accepted here is one that the
// event can find on the object as it stood at load.
bool someComponentHasOp(const SceneObject& obj, const std::string& op) {
    for (const auto& c : obj.components())
        if (const TypeInfo* t = registry().typeOf(*c); t && t->op(op)) return true;
    return false;
}

// Shared by track keys and events. The position is moved to the time value first, so a bad time is
// reported at its own line.
float keyTime(const json& k, LoadContext& ctx) {
    ctx.at(k);
    float t = static_cast<float>(codec::number(k, ctx));
    if (t < 0) ctx.fail("expected a time of 0 or more, found " + describeJson(k));
    return t;
}

AnimTrack readTrack(const json& v, LoadContext& ctx) {
    ctx.at(v);
    if (!v.is_object()) ctx.fail("expected a track {target, property, keys}, found " + describeJson(v));
    AnimTrack track;
    const PropertyShape* shape = nullptr;
    // Keys are only let through in this pass, since checking them needs the property's shape and
    // nlohmann::json by default visits members in alphabetical order, "keys" before "property".
    for (auto it = v.begin(); it != v.end(); ++it) {
        ctx.at(*it);
        if (it.key() == "target") {
            FieldCodec<std::string>::read(track.target, *it, ctx);
        } else if (it.key() == "property") {
            shape = &kProperties[codec::oneOf(*it, ctx, {"scale", "position", "rotation", "color", "alpha", "active", "fill"})];
            track.property = shape->property;
        } else if (it.key() == "ease") {
            std::string name;
            FieldCodec<std::string>::read(name, *it, ctx);
            std::optional<Ease> e = easeNamed(name);
            if (!e) {
                std::string known;
                for (const char* n : kEaseNames) known += (known.empty() ? "" : ", ") + std::string(n);
                ctx.fail("unknown ease \"" + name + "\" (expected one of " + known + ")");
            }
            track.ease = *e;
        } else if (it.key() != "keys") {
            ctx.fail("unknown key \"" + it.key() + "\" in a track (expected target, property, ease, keys)");
        }
    }
    // The loop left the position at the last member, so it goes back to the track before reporting
    // something absent from it.
    ctx.at(v);
    if (!shape) ctx.fail("a track needs a \"property\"");
    auto keys = v.find("keys");
    // An empty list is refused as well, and readClip depends on that when it calls keys.back() on
    // every track.
    if (keys == v.end() || !keys->is_array() || keys->empty()) {
        if (keys != v.end()) ctx.at(*keys);
        ctx.fail("a track needs \"keys\": a list of [time, values...]");
    }
    for (const json& k : *keys) {
        ctx.at(k);
        // The time counts as one element: a position key has 3 or 4 entries, a rotation key
        // exactly 2.
        if (!k.is_array() || k.size() < 1 + shape->minValues || k.size() > 1 + shape->maxValues)
            ctx.fail("expected a " + std::string(shape->name) + " key [time, " + std::to_string(shape->minValues) +
                     (shape->minValues == shape->maxValues ? "" : " to " + std::to_string(shape->maxValues)) +
                     " values], found " + describeJson(k));
        Keyframe key;
        std::copy(std::begin(shape->defaults), std::end(shape->defaults), key.value);
        key.time = keyTime(k[0], ctx);
        for (std::size_t i = 1; i < k.size(); ++i) {
            ctx.at(k[i]);
            // Active keys may be written as true or false, stored as 1 and 0; applyValue switches
            // the object on above 0.5. For other properties a boolean goes to codec::number like
            // any other value.
            key.value[i - 1] = shape->property == AnimProperty::Active && k[i].is_boolean()
                                   ? (k[i].get<bool>() ? 1.f : 0.f)
                                   : static_cast<float>(codec::number(k[i], ctx));
        }
        // Playback searches keys with upper_bound, which needs them sorted. Equal times are
        // allowed and make a jump: with keys 0:0, 1:5 and 1:9 the value nears 5 just before 1 and
        // is 9 at 1.
        if (!track.keys.empty() && key.time < track.keys.back().time) {
            ctx.at(k[0]);
            ctx.fail("key times must not go back (" + seconds(key.time) + " after " + seconds(track.keys.back().time) + ")");
        }
        track.keys.push_back(key);
    }
    return track;
}

AnimEvent readEvent(const json& v, LoadContext& ctx) {
    ctx.at(v);
    if (!v.is_object()) ctx.fail("expected an event {time, op, arg}, found " + describeJson(v));
    AnimEvent e;
    // A separate flag is needed because 0 is a valid event time and also the field's default.
    bool hasTime = false;
    for (auto it = v.begin(); it != v.end(); ++it) {
        ctx.at(*it);
        if (it.key() == "time") {
            e.time = keyTime(*it, ctx);
            hasTime = true;
        } else if (it.key() == "op") {
            FieldCodec<std::string>::read(e.op, *it, ctx);
        } else if (it.key() == "arg") {
            // Text is taken without its JSON quotes; numbers and booleans keep their JSON
            // spelling, so 3 arrives as "3" and true as "true". Null, lists and objects are
            // refused.
            if (it->is_string()) e.arg = it->get<std::string>();
            else if (it->is_number() || it->is_boolean()) e.arg = it->dump();
            else ctx.fail("expected an argument as text or a number, found " + describeJson(*it));
        } else {
            ctx.fail("unknown key \"" + it.key() + "\" in an event (expected time, op, arg)");
        }
    }
    ctx.at(v);
    if (!hasTime || e.op.empty()) ctx.fail("an event needs a \"time\" and an \"op\"");
    return e;
}

// Reads a clip through `ctx`; the checks that need the animated object are handed to
// `defer`, which reports through `failAt`.
void readClip(AnimationClip& out, const json& v, LoadContext& ctx,
              std::function<void(const json&, const std::string&)> failAt) {
    ctx.at(v);
    if (!v.is_object()) ctx.fail("expected a clip {length, loop, tracks, events} or a clip file, found " + describeJson(v));
    out = AnimationClip{};
    // Tells a length that was written, even as 0, from one left out, and remembers where to report
    // it if it proves too short.
    const json* length = nullptr;
    std::vector<PendingCheck> checks;
    for (auto it = v.begin(); it != v.end(); ++it) {
        ctx.at(*it);
        const std::string& k = it.key();
        if (k == "length") {
            length = &*it;
            FieldCodec<float>::read(out.length, *it, ctx);
            if (out.length < 0) ctx.fail("expected a length of 0 or more, found " + describeJson(*it));
        } else if (k == "loop") {
            FieldCodec<bool>::read(out.loop, *it, ctx);
        } else if (k == "tracks" || k == "events") {
            if (!it->is_array()) ctx.fail("expected a list of " + k + ", found " + describeJson(*it));
            for (const json& e : *it) {
                if (k == "tracks") {
                    out.tracks.push_back(readTrack(e, ctx));
                    // The target is copied, so the check does not depend on where the clip is
                    // stored by the time it runs.
                    checks.push_back({&e, out.tracks.back().target, {}, 0});
                } else {
                    out.events.push_back(readEvent(e, ctx));
                    checks.push_back({&e, {}, out.events.back().op, out.events.back().time});
                }
            }
        } else {
            ctx.fail("unknown key \"" + k + "\" in a clip (expected length, loop, tracks, events)");
        }
    }
    // Without a written length the clip ends at its last key or event: keys up to 1.5 and an event
    // at 2 give 2. A written length may be longer but not shorter, so a length of 1 with a key at
    // 1.5 fails. This waits until the whole object is read, as the members come in any order.
    float last = 0;
    for (const auto& t : out.tracks) last = std::max(last, t.keys.back().time);
    for (const auto& e : out.events) last = std::max(last, e.time);
    if (!length) {
        out.length = last;
    } else if (last > out.length) {
        ctx.at(*length);
        ctx.fail("the clip lasts " + seconds(out.length) + " but has keys or events up to " + seconds(last));
    }
    // Events at the same time keep the order they were written in, which fireEvents preserves too.
    // The pending checks hold their own copies of operation and time, so reordering does not
    // disturb them.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });

    // Targets and components may not exist yet while the clip is being read, so the callback owns
    // all it needs and receives the animated object later. Checks run in the order they were
    // collected.
    ctx.deferObject(".", [checks = std::move(checks), failAt = std::move(failAt)](SceneObject* self) {
        for (const PendingCheck& c : checks) {
            if (c.op.empty()) {
                if (!followPath(self, c.target))
                    failAt(*c.at, "track target \"" + c.target + "\" is not below \"" + self->path() + "\"");
            } else if (!someComponentHasOp(*self, c.op)) {
                failAt(*c.at, "event at " + seconds(c.time) + " calls \"" + c.op +
                                  "\", which no component of \"" + self->path() + "\" has");
            }
        }
    });
}

}  // namespace

template <>
void FieldCodec<AnimationClip>::read(AnimationClip& out, const json& v, LoadContext& ctx) {
    // A string is a path to a clip file. The file's root goes straight to readClip, which accepts
    // only an object, so a clip file can't itself name another file.
    if (v.is_string()) {
        std::string resolved = ctx.resolveAsset(v.get<std::string>());
        std::shared_ptr<const JsonDocument> doc = clipDocument(resolved);
        ClipFileContext fileCtx(*doc, ctx);
        // Capturing the document by value keeps alive the JSON that the pending checks point into.
        // The error is built here directly because fileCtx is gone by the time they run.
        readClip(out, doc->root(), fileCtx, [doc](const json& at, const std::string& what) {
            throw SceneError(doc->file(), doc->lineOf(at), what);
        });
        return;
    }
    // The context is kept by pointer for the deferred checks, so it and the scene's JSON must last
    // until those have run.
    LoadContext* scene = &ctx;
    readClip(out, v, ctx, [scene](const json& at, const std::string& what) {
        scene->at(at);
        scene->fail(what);
    });
}

void FieldCodec<std::map<std::string, AnimationClip>>::read(std::map<std::string, AnimationClip>& out,
                                                            const json& v, LoadContext& ctx) {
    if (!v.is_object()) ctx.fail("expected animation states {\"Name\": clip or \"anims/file.json\"}, found " + describeJson(v));
    out.clear();
    for (auto it = v.begin(); it != v.end(); ++it) {
        ctx.at(*it);
        AnimationClip& clip = out[it.key()];
        FieldCodec<AnimationClip>::read(clip, *it, ctx);
        // Set after the read, because readClip starts by resetting the whole clip and would wipe
        // the name.
        clip.name = it.key();
    }
}

}  // namespace dt
