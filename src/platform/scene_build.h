#pragma once
// One scene load: builds the objects of a scene file (with its includes and template
// instances) through Engine::createObject, reads every field through the registry, then
// resolves the object references the fields asked for. It is also the LoadContext the
// field readers see, so every error carries the file, the line of the value, and the
// object, component and field being read.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalogue.h"
#include "json_lines.h"
#include "registry.h"
#include "scene_params.h"

namespace dt {

class Engine;
class SceneObject;
struct TypeInfo;

class SceneBuild final : public LoadContext {
public:
    SceneBuild(Engine& engine, const SceneEntry& entry);
    // Builds the whole scene and returns its roots; throws SceneError on the first problem.
    std::vector<SceneObject*> run();

    [[noreturn]] void fail(const std::string& what) override;
    void at(const nlohmann::json& part) override;
    void deferObject(const std::string& path, std::function<void(SceneObject*)> set) override;
    std::string resolveAsset(const std::string& relative) override;

private:
    using json = nlohmann::json;

    // Where the value being read sits: file and line, and what it belongs to.
    struct Place {
        JsonDocument* doc = nullptr;
        int line = 0;
        std::string object;     // path of the object
        std::string component;  // type name
        std::string field;      // field, property or override key
        const char* fieldKind = "field";
        SceneObject* self = nullptr;  // what relative references start from
    };
    // The file being expanded and the parameters its strings see.
    struct Scope {
        JsonDocument* doc;
        SceneParams params;
    };
    struct Deferred {
        std::string path;
        std::function<void(SceneObject*)> set;
        Place place;
    };

    // --- building (scene_build.cpp) ---
    void buildList(const json& list, SceneObject* parent, const std::string& parentPath, const Scope& scope);
    SceneObject* buildObject(const json& entry, SceneObject* parent, const std::string& parentPath,
                             const Scope& scope, const std::string* newName);
    void buildComponent(const json& entry, SceneObject& obj, const std::string& path, const Scope& scope);
    void readField(Component& c, const TypeInfo& type, const std::string& name, const json& value,
                   SceneObject& obj, const std::string& path, const Scope& scope);
    // Object properties (active, position, rotation, scale, rect and its parts).
    void applyProperty(SceneObject& obj, std::string_view name, const json& value);  // value substituted
    void resolveReferences();

    // --- includes, templates, overrides (scene_build_reuse.cpp) ---
    void include(const json& entry, SceneObject* parent, const std::string& parentPath, const Scope& scope);
    void instantiateTemplate(const json& entry, SceneObject* parent, const std::string& parentPath,
                             const Scope& scope);
    void applyOverride(SceneObject& root, const std::string& rootPath, const std::string& key, const json& value,
                       const Scope& scope);
    SceneParams paramsFor(const json& entry, const Scope& scope);
    // Opens a file named by `pathValue` (an include or template path) and checks for cycles.
    JsonDocument& openNested(const json& pathValue, const Scope& scope, const char* what, std::string& resolved);

    // --- shared helpers ---
    JsonDocument& document(const std::string& resolvedPath);
    const json& sceneObjects(JsonDocument& doc);  // the "objects" list of a scene file
    // The value with parameters substituted (a kept copy when anything changed).
    const json& substituted(const json& value, const Scope& scope);
    std::string text(const json& value, const Scope& scope, const char* what);
    void enter(const Scope& scope, const json& value);  // file and line of `value`, nothing else
    void checkKeys(const json& entry, std::initializer_list<std::string_view> allowed, const char* what);
    std::string contentPath(const std::string& relative, const char* what);  // "" when absent

    Engine& engine_;
    const SceneEntry& entry_;
    std::map<std::string, std::unique_ptr<JsonDocument>> docs_;  // by resolved path
    std::deque<json> copies_;
    std::vector<std::string> expanding_;  // files being expanded, outermost first
    std::vector<Deferred> deferred_;
    std::unordered_map<std::string, std::string> assets_;  // relative -> resolved
    std::vector<SceneObject*> roots_;
    Place place_;
};

}  // namespace dt
