#pragma once
// Scene-value readers of the engine's value types (defined in field_codec.cpp and
// animation_clip_codec.cpp), the reader of named maps ({"Name": value}), and helpers for
// writing further readers (enums, bindings) with the same messages.
#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "json_lines.h"
#include "math.h"
#include "object_ref.h"

namespace dt {

struct Sprite;
struct AudioClip;
struct AnimationClip;

template <> void FieldCodec<float>::read(float&, const nlohmann::json&, LoadContext&);
template <> void FieldCodec<double>::read(double&, const nlohmann::json&, LoadContext&);
template <> void FieldCodec<int>::read(int&, const nlohmann::json&, LoadContext&);
template <> void FieldCodec<bool>::read(bool&, const nlohmann::json&, LoadContext&);
template <> void FieldCodec<std::string>::read(std::string&, const nlohmann::json&, LoadContext&);
template <> void FieldCodec<Vec2>::read(Vec2&, const nlohmann::json&, LoadContext&);
template <> void FieldCodec<Vec3>::read(Vec3&, const nlohmann::json&, LoadContext&);
template <> void FieldCodec<Color>::read(Color&, const nlohmann::json&, LoadContext&);
template <> void FieldCodec<ObjectRef>::read(ObjectRef&, const nlohmann::json&, LoadContext&);
template <> void FieldCodec<Sprite>::read(Sprite&, const nlohmann::json&, LoadContext&);
template <> void FieldCodec<AudioClip>::read(AudioClip&, const nlohmann::json&, LoadContext&);
// An inline clip, or the path of a clip file ("anims/pulse.json"). Errors inside a clip
// file name that file and line.
template <> void FieldCodec<AnimationClip>::read(AnimationClip&, const nlohmann::json&, LoadContext&);

// { "Name": value, ... }; every entry read with the value's own reader.
// (Animation states have a reader of their own that also names each clip after its state.)
template <class V>
struct FieldCodec<std::map<std::string, V>> {
    static void read(std::map<std::string, V>& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_object()) ctx.fail("expected an object of named entries, found " + describeJson(v));
        out.clear();
        for (auto it = v.begin(); it != v.end(); ++it) {
            ctx.at(*it);
            FieldCodec<V>::read(out[it.key()], *it, ctx);
        }
    }
};

// Animator.states: { "StateName": CLIP or "anims/file.json" }; each clip takes its state's name.
template <>
struct FieldCodec<std::map<std::string, AnimationClip>> {
    static void read(std::map<std::string, AnimationClip>& out, const nlohmann::json& v, LoadContext& ctx);
};

namespace codec {

// A number, or a string that reads fully as one ("${level}" after substitution).
double number(const nlohmann::json& v, LoadContext& ctx);
// A list of minCount..maxCount numbers into out (vectors, colours, borders); returns the count.
std::size_t numbers(const nlohmann::json& v, LoadContext& ctx, float* out, std::size_t minCount, std::size_t maxCount);
// One of `names` (an enum's names), returned as its index; anything else fails listing them.
std::size_t oneOf(const nlohmann::json& v, LoadContext& ctx, std::initializer_list<std::string_view> names);

}  // namespace codec

}  // namespace dt
