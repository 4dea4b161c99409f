#pragma once
// Scene parameters: "${key}" in any string of a scene file is replaced by the parameter
// `key`, given by the catalogue entry, an include or a template instance. Values are
// inserted as they are (not scanned again), so a value cannot smuggle in another "${".
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace dt {

using SceneParams = std::map<std::string, std::string>;

// Called with the string value at fault and the message; must throw.
using ParamFailure = std::function<void(const nlohmann::json& at, const std::string& what)>;

bool mentionsParam(std::string_view text);
// `at` is the value that holds `text`, passed to `fail` for an unknown key or an unclosed "${".
std::string substituteParams(std::string_view text, const SceneParams& params, const nlohmann::json& at,
                             const ParamFailure& fail);
// A copy of `value` with every string (not object keys) substituted, or nullopt when no
// string in it mentions a parameter (the common case: the value is used as it is).
std::optional<nlohmann::json> substituteParamsDeep(const nlohmann::json& value, const SceneParams& params,
                                                   const ParamFailure& fail);

}  // namespace dt
