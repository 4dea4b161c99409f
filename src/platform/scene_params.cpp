/*
 * Fills "${key}" marks in single texts and in whole JSON trees. The tree form first runs a
 * read-only scan and copies only when some string holds a mark; the copy then recurses through
 * arrays and objects and passes each marked string to the text scanner. That scanner goes left to
 * right once, and failures reach the caller's handler with the JSON value concerned.
 */
#include "scene_params.h"

#include <stdexcept>

namespace dt {

using json = nlohmann::json;

bool mentionsParam(std::string_view text) { return text.find("${") != std::string_view::npos; }

std::string substituteParams(std::string_view text, const SceneParams& params, const json& at,
                             const ParamFailure& fail) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (true) {
        std::size_t open = text.find("${", pos);
        if (open == std::string_view::npos) break;
        // The first "}" ends the key, so marks do not nest: "${a${b}" looks up the key "a${b".
        std::size_t close = text.find('}', open + 2);
        if (close == std::string_view::npos) {
            fail(at, "unclosed \"${\" in \"" + std::string(text) + "\"");
            // Reached only if the handler returns; without the throw, npos would be used as a
            // position below.
            throw std::logic_error("parameter failure handler returned");
        }
        // For "a${x}b", open is 1 and close is 4, so the key is the one character at 3 and the
        // scan resumes at 5.
        std::string key(text.substr(open + 2, close - open - 2));
        auto it = params.find(key);
        if (it == params.end()) {
            std::string known;
            for (const auto& [k, v] : params) known += (known.empty() ? "" : ", ") + k;
            fail(at, "unknown parameter \"" + key + "\" (" + (known.empty() ? "none given" : "given: " + known) + ")");
            throw std::logic_error("parameter failure handler returned");
        }
        out.append(text.substr(pos, open - pos));
        out += it->second;
        pos = close + 1;
    }
    out.append(text.substr(pos));
    return out;
}

namespace {

bool anyMention(const json& v) {
    if (v.is_string()) return mentionsParam(v.get_ref<const std::string&>());
    // Iterating an object visits its values, so a mark in a key alone does not cause a copy.
    if (v.is_array() || v.is_object())
        for (const auto& e : v)
            if (anyMention(e)) return true;
    return false;
}

json substituted(const json& v, const SceneParams& params, const ParamFailure& fail) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        // v is an element of the caller's own tree, so the handler can tell where the fault lies.
        return mentionsParam(s) ? json(substituteParams(s, params, v, fail)) : v;
    }
    if (v.is_array()) {
        json out = json::array();
        for (const auto& e : v) out.push_back(substituted(e, params, fail));
        return out;
    }
    if (v.is_object()) {
        json out = json::object();
        for (auto it = v.begin(); it != v.end(); ++it) out[it.key()] = substituted(*it, params, fail);
        return out;
    }
    return v;
}

}  // namespace

std::optional<json> substituteParamsDeep(const json& value, const SceneParams& params, const ParamFailure& fail) {
    if (!anyMention(value)) return std::nullopt;
    return substituted(value, params, fail);
}

}  // namespace dt
