// Readers of scene values into fields: numbers, bool, text, vectors, colours, object
// references, pictures and sounds. Each failure says what was expected and what was found.
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>

#include "assets.h"
#include "registry.h"
#include "scene_object.h"

namespace dt {

using json = nlohmann::json;

std::string describeJson(const json& v) {
    switch (v.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return v.get<bool>() ? "true" : "false";
        case json::value_t::string: {
            std::string s = v.get<std::string>();
            // Cut to 37 characters plus three dots, so a long text takes 40 in the message.
            if (s.size() > 40) s = s.substr(0, 37) + "...";
            return "text \"" + s + "\"";
        }
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "number " + v.dump();
        case json::value_t::array: return "a list of " + std::to_string(v.size());
        case json::value_t::object: return "an object";
        default: return std::string(v.type_name());
    }
}

namespace {

// Text that reads fully as a number of type N (no spaces, no trailing characters).
template <class N>
bool readsFullyAs(const std::string& s, N& out) {
    const char* end = s.data() + s.size();
    // from_chars skips no blanks, takes no leading plus and ignores the locale. For "12px" it
    // stops at the p, so ptr differs from end and the text is refused; a value out of range for N
    // is reported in ec.
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && !s.empty();
}

// Callers rely on this not returning: they carry on without a return or an else after it, as at
// the end of oneOf().
[[noreturn]] void expected(LoadContext& ctx, const std::string& what, const json& found) {
    ctx.fail("expected " + what + ", found " + describeJson(found));
    std::abort();  // fail() throws; the compiler cannot see that through the virtual call
}

}  // namespace

namespace codec {

double number(const json& v, LoadContext& ctx) {
    double d = 0;
    if (v.is_number()) d = v.get<double>();
    else if (!v.is_string() || !readsFullyAs(v.get_ref<const std::string&>(), d)) expected(ctx, "a number", v);
    // Needed for strings above all: from_chars reads "inf" and "nan" as valid doubles.
    if (!std::isfinite(d)) expected(ctx, "a finite number", v);
    return d;
}

// The caller provides room for maxCount floats. Entries past the list's length are left untouched,
// so callers that accept short lists preset their defaults in out.
std::size_t numbers(const json& v, LoadContext& ctx, float* out, std::size_t minCount, std::size_t maxCount) {
    auto shape = [&] {
        return minCount == maxCount ? "a list of " + std::to_string(minCount) + " numbers"
                                    : "a list of " + std::to_string(minCount) + " to " + std::to_string(maxCount) + " numbers";
    };
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) expected(ctx, shape(), v);
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Moves the context to the element before reading it, so that a failure is tied to that
        // element and not to the whole list.
        ctx.at(v[i]);
        out[i] = static_cast<float>(number(v[i], ctx));
    }
    // Back to the whole list, for checks the caller makes afterwards, such as the channel range of
    // a colour.
    ctx.at(v);
    return v.size();
}

// The index follows the order of names, so a caller that turns it into an enum must list them in
// the enum's order. Matching is exact, including case.
std::size_t oneOf(const json& v, LoadContext& ctx, std::initializer_list<std::string_view> names) {
    std::string list;
    for (auto n : names) list += (list.empty() ? "" : ", ") + std::string(n);
    if (!v.is_string()) expected(ctx, "one of " + list, v);
    const auto& s = v.get_ref<const std::string&>();
    std::size_t i = 0;
    for (auto n : names) {
        if (n == s) return i;
        ++i;
    }
    expected(ctx, "one of " + list, v);
}

}  // namespace codec

template <>
void FieldCodec<double>::read(double& out, const json& v, LoadContext& ctx) {
    out = codec::number(v, ctx);
}

template <>
void FieldCodec<float>::read(float& out, const json& v, LoadContext& ctx) {
    double d = codec::number(v, ctx);
    // Checked while still a double: 1e39 is finite there but beyond the largest float, about
    // 3.4e38, and converting it would be undefined.
    if (std::fabs(d) > std::numeric_limits<float>::max()) expected(ctx, "a number in the range of a float", v);
    out = static_cast<float>(d);
}

template <>
void FieldCodec<int>::read(int& out, const json& v, LoadContext& ctx) {
    long long n = 0;
    bool ok = false;
    if (v.is_number_integer()) {
        // An unsigned value above the long long maximum must be stopped before the conversion.
        // 18446744073709551615 would otherwise turn into -1 and pass the int range check below.
        ok = !(v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<long long>::max()));
        n = ok ? v.get<long long>() : 0;
    } else if (v.is_number_float()) {
        double d = v.get<double>();
        // Accepts 3.0 as 3 and refuses 3.5. The 1e15 limit keeps the cast within long long; a
        // value such as 1e12 passes here and is then refused by the int range check.
        ok = std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15;
        n = ok ? static_cast<long long>(d) : 0;
    } else if (v.is_string()) {
        // Parsed as an integer, so the string "3.0" fails at the dot although the JSON number 3.0
        // is accepted.
        ok = readsFullyAs(v.get_ref<const std::string&>(), n);
    }
    if (!ok) expected(ctx, "a whole number", v);
    // Compared as long long, before narrowing, so 3000000000 is reported as out of range instead
    // of wrapping to a negative int.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        expected(ctx, "a whole number in the range of an int", v);
    out = static_cast<int>(n);
}

template <>
void FieldCodec<bool>::read(bool& out, const json& v, LoadContext& ctx) {
    // Besides real booleans, just the exact strings "true" and "false" are taken. Numbers and
    // other spellings such as "True" fail.
    if (v.is_boolean()) out = v.get<bool>();
    else if (v == "true") out = true;
    else if (v == "false") out = false;
    else expected(ctx, "true or false", v);
}

template <>
void FieldCodec<std::string>::read(std::string& out, const json& v, LoadContext& ctx) {
    if (!v.is_string()) expected(ctx, "text", v);
    out = v.get<std::string>();
}

template <>
void FieldCodec<Vec2>::read(Vec2& out, const json& v, LoadContext& ctx) {
    float f[2];
    codec::numbers(v, ctx, f, 2, 2);
    out = {f[0], f[1]};
}

template <>
void FieldCodec<Vec3>::read(Vec3& out, const json& v, LoadContext& ctx) {
    // Two numbers are enough: [4, 5] gives (4, 5, 0), because the preset z is left alone.
    float f[3] = {0, 0, 0};
    codec::numbers(v, ctx, f, 2, 3);
    out = {f[0], f[1], f[2]};
}

namespace {

// Both characters must be consumed, so "4g" fails after the 4. The caller makes sure that two
// characters exist at the given position.
bool hexByte(const std::string& s, std::size_t at, int& out) {
    auto [ptr, ec] = std::from_chars(s.data() + at, s.data() + at + 2, out, 16);
    return ec == std::errc() && ptr == s.data() + at + 2;
}

}  // namespace

template <>
void FieldCodec<Color>::read(Color& out, const json& v, LoadContext& ctx) {
    const char* shape = "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1)";
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        int c[4] = {0, 0, 0, 255};
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        // The length check bounds the loop to three or four pairs, which fit c. "#ff8000" has 7
        // characters, so i runs from 0 to 2 and gives 255, 128, 0, while alpha keeps its preset
        // 255.
        for (std::size_t i = 0; ok && i * 2 + 1 < s.size(); ++i) ok = hexByte(s, 1 + i * 2, c[i]);
        if (!ok) expected(ctx, shape, v);
        out = Color::rgba8(c[0], c[1], c[2], c[3]);
        return;
    }
    if (!v.is_array()) expected(ctx, shape, v);
    // A list of three channels leaves the fourth at 1, which makes the colour opaque.
    float f[4] = {1, 1, 1, 1};
    codec::numbers(v, ctx, f, 3, 4);
    for (float x : f)
        if (x < 0 || x > 1) expected(ctx, "colour channels in 0..1", v);
    out = {f[0], f[1], f[2], f[3]};
}

template <>
void FieldCodec<ObjectRef>::read(ObjectRef& out, const json& v, LoadContext& ctx) {
    out = ObjectRef{};
    if (v.is_null()) return;
    if (!v.is_string() || v.get_ref<const std::string&>().empty())
        expected(ctx, "an object path (or null for none)", v);
    // The callback holds a reference to the field itself, so the field must stay at the same
    // address until it has run. Until then the reference is the empty one set above.
    ctx.deferObject(v.get<std::string>(), [&out](SceneObject* o) { out = ObjectRef(o); });
}

template <>
void FieldCodec<Sprite>::read(Sprite& out, const json& v, LoadContext& ctx) {
    // Reset first, so neither an earlier path nor an earlier border outlives a reading of null or
    // "".
    out = Sprite{};
    if (v.is_null() || v == "") return;
    const json* picture = &v;
    if (v.is_object()) {
        // Unknown keys are refused before anything is read, so a misspelt "boarder" is reported
        // instead of silently giving a picture without its border.
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it.key() != "picture" && it.key() != "border") {
                ctx.at(*it);
                ctx.fail("unknown key \"" + it.key() + "\" in a picture (expected picture, border)");
            }
        auto p = v.find("picture");
        if (p == v.end()) expected(ctx, "a picture path under \"picture\"", v);
        picture = &*p;
        if (auto b = v.find("border"); b != v.end()) {
            ctx.at(*b);
            codec::numbers(*b, ctx, out.border, 4, 4);
            for (float x : out.border)
                if (x < 0) expected(ctx, "border widths of 0 or more", *b);
        }
    }
    // The border check may have moved the context, so it is set to the picture value before the
    // path is checked and resolved. Inside an object an empty path is an error, whereas a bare ""
    // means no picture.
    ctx.at(*picture);
    if (!picture->is_string() || picture->get_ref<const std::string&>().empty())
        expected(ctx, "a picture path (\"ui/panel.webp\" or {\"picture\": ..., \"border\": [l, b, r, t]})", *picture);
    out.path = picture->get<std::string>();
    ctx.resolveAsset(out.path);
}

template <>
void FieldCodec<AudioClip>::read(AudioClip& out, const json& v, LoadContext& ctx) {
    out = AudioClip{};
    // Null and "" both mean no sound, and no asset is resolved for them.
    if (v.is_null() || v == "") return;
    if (!v.is_string()) expected(ctx, "a sound path (\"sounds/click.wav\")", v);
    out.path = v.get<std::string>();
    ctx.resolveAsset(out.path);
}

}  // namespace dt
