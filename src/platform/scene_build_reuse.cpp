// Reuse within scene files: includes splice another file's objects; template instances
// build the single root of another file under a new name and then apply overrides to
// its fields and properties. Both pass parameters down and refuse to expand a file that
// is already being expanded.
#include <string_view>

#include "engine.h"
#include "scene_build.h"
#include "scene_object.h"

namespace dt {

using json = nlohmann::json;

namespace {

// Properties an override can set, longest first so "rect.pos" wins over a shorter match.
constexpr std::string_view kOverridable[] = {"rect.anchorMin", "rect.anchorMax", "rect.pivot", "rect.pos",
                                             "rect.size",      "position",       "rotation",   "scale",
                                             "active"};

// An override's object path walks down by child names only: it cannot leave the instance.
SceneObject* below(SceneObject& root, std::string_view path) {
    // An empty path skips the loop and returns the root, which is how an override with no path
    // part reaches the instance's own object.
    SceneObject* at = &root;
    while (at && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty, "." and ".." steps give null and end the walk, so "/A" and "A//B" find nothing,
        // while "A/" still finds A because nothing is left after its slash.
        at = (step.empty() || step == "." || step == "..") ? nullptr : at->childByName(step);
    }
    return at;
}

}  // namespace

// Starts from a copy of the outer parameters, so a nested file inherits those that the entry does
// not replace.
SceneParams SceneBuild::paramsFor(const json& entry, const Scope& scope) {
    SceneParams params = scope.params;
    auto p = entry.find("params");
    if (p == entry.end()) return params;
    enter(scope, *p);
    if (!p->is_object()) fail("expected parameters {\"name\": \"value\"}, found " + describeJson(*p));
    for (auto it = p->begin(); it != p->end(); ++it) {
        enter(scope, *it);
        place_.field = it.key();
        place_.fieldKind = "parameter";
        // Substitution reads the outer scope, not the map being filled, so entries of one "params"
        // block cannot see each other and their order does not matter.
        const json& v = substituted(*it, scope);
        // Parameters are kept as text: a string loses its JSON quotes, 5 becomes "5" and true
        // becomes "true". Null, lists and objects are refused.
        if (v.is_string()) params[it.key()] = v.get<std::string>();
        else if (v.is_number() || v.is_boolean()) params[it.key()] = v.dump();
        else fail("expected text, a number or true/false, found " + describeJson(v));
    }
    return params;
}

// Only checks and opens the file. The caller must push `resolved` on expanding_ before building
// the contents and pop it afterwards, or the depth and cycle checks of deeper files would miss
// this one.
JsonDocument& SceneBuild::openNested(const json& pathValue, const Scope& scope, const char* what,
                                     std::string& resolved) {
    enter(scope, pathValue);
    std::string relative = text(pathValue, scope, (std::string("the ") + what + " path").c_str());
    resolved = contentPath(relative, what);
    if (resolved.empty()) fail("missing " + std::string(what) + " " + inQuotes(relative) + " (in no content root)");
    // Each file nests within JsonDocument's limit; files nested in files stay within this.
    constexpr std::size_t kMaxNestedFiles = 32;
    // With 31 files open one more is accepted; with 32 the next is refused. This stops long chains
    // of different files, which the cycle check lets through.
    if (expanding_.size() >= kMaxNestedFiles)
        fail(std::string(what) + "s nest deeper than " + std::to_string(kMaxNestedFiles) + " files");
    // The whole stack is compared, not just the innermost file: with A and B open, asking for A
    // fails with "A -> B -> A". A finished file has been popped, so using it twice side by side is
    // allowed.
    for (const std::string& open : expanding_)
        if (open == resolved) {
            std::string chain;
            for (const std::string& f : expanding_) chain += f + " -> ";
            fail(std::string(what) + " cycle: " + chain + resolved);
        }
    return document(resolved);
}

void SceneBuild::include(const json& e, SceneObject* parent, const std::string& parentPath, const Scope& scope) {
    checkKeys(e, {"include", "params"}, "include entry");
    std::string resolved;
    JsonDocument& doc = openNested(e.at("include"), scope, "include", resolved);
    // The nested file is paired with parameters worked out in the outer scope, since the "params"
    // block belongs to the including file.
    Scope inner{&doc, paramsFor(e, scope)};
    expanding_.push_back(resolved);
    // Parent and path pass through unchanged, so an include adds no level of its own to the tree.
    buildList(sceneObjects(doc), parent, parentPath, inner);
    expanding_.pop_back();
}

void SceneBuild::instantiateTemplate(const json& e, SceneObject* parent, const std::string& parentPath,
                                     const Scope& scope) {
    checkKeys(e, {"template", "name", "params", "set"}, "template entry");
    std::string resolved;
    const json& pathValue = e.at("template");
    JsonDocument& doc = openNested(pathValue, scope, "template", resolved);
    const json& objects = sceneObjects(doc);
    // The size test comes before objects[0], so an empty list is refused without being indexed.
    // The name and the overrides need one root object to apply to.
    if (!objects.is_array() || objects.size() != 1 || !objects[0].is_object() || objects[0].contains("include") ||
        objects[0].contains("template")) {
        // Points the error at the template's own list instead of the entry that names the
        // template.
        enter({&doc, {}}, objects);
        fail("a template file holds exactly one plain object in \"objects\"");
    }

    std::string name;
    if (auto n = e.find("name"); n != e.end()) {
        enter(scope, *n);
        name = text(*n, scope, "the instance name");
    }
    Scope inner{&doc, paramsFor(e, scope)};
    expanding_.push_back(resolved);
    // An empty instance name counts as absent; both pass null.
    SceneObject* root = buildObject(objects[0], parent, parentPath, inner, name.empty() ? nullptr : &name);
    expanding_.pop_back();

    // Overrides wait until the object is built, because they look up children and components that
    // must already exist.
    auto set = e.find("set");
    if (set == e.end()) return;
    enter(scope, *set);
    if (!set->is_object()) fail("expected overrides {\"<path>:<Type>.<field>\": value}, found " + describeJson(*set));
    const std::string rootPath = parentPath.empty() ? root->name() : parentPath + "/" + root->name();
    // nlohmann::json sorts object keys by default, so overrides run in key order rather than file
    // order: "active" comes before "position".
    for (auto it = set->begin(); it != set->end(); ++it) {
        enter(scope, *it);
        // Keys and values both see the caller's parameters, not those handed to the template
        // through "params".
        std::string key = mentionsParam(it.key()) ? substituteParams(it.key(), scope.params, *it,
                                                                     [this](const json&, const std::string& w) { fail(w); })
                                                  : it.key();
        applyOverride(*root, rootPath, key, *it, scope);
    }
}

void SceneBuild::applyOverride(SceneObject& root, const std::string& rootPath, const std::string& key,
                               const json& value, const Scope& scope) {
    // fail throws, so calling this lambda ends applyOverride; the null checks below depend on that
    // before using their pointers.
    auto failHere = [&](const std::string& what) {
        enter(scope, value);
        place_.object = rootPath;
        place_.field = key;
        place_.fieldKind = "override";
        fail(what);
    };
    auto pathOf = [&](std::string_view sub) { return sub.empty() ? rootPath : rootPath + "/" + std::string(sub); };

    // The first colon selects the component form: "Row/Icon:Image.color" gives path "Row/Icon",
    // type "Image" and field "color". With nothing before the colon the target is the instance
    // root.
    if (std::size_t colon = key.find(':'); colon != std::string::npos) {
        std::string_view sub = std::string_view(key).substr(0, colon);
        std::string_view rest = std::string_view(key).substr(colon + 1);
        std::size_t dot = rest.find('.');
        // Refuses a missing dot, an empty type and an empty field. Only the first dot splits, so
        // "T.a.b" means field "a.b" of T.
        if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size())
            failHere("expected \"<path>:<Type>.<field>\"");
        std::string typeName(rest.substr(0, dot)), fieldName(rest.substr(dot + 1));
        SceneObject* target = below(root, sub);
        if (!target) failHere("no object " + inQuotes(sub) + " below the instance");
        Component* comp = target->getComponent(typeName);
        if (!comp) failHere("object " + inQuotes(pathOf(sub)) + " has no component " + typeName);
        const TypeInfo* type = registry().typeOf(*comp);
        if (!type) failHere("component " + typeName + " is not registered");
        if (!type->field(fieldName)) failHere(typeName + " has no field " + inQuotes(fieldName));
        // The raw value goes along with its scope here, whereas applyProperty takes no scope and
        // needs the value substituted beforehand.
        readField(*comp, *type, fieldName, value, *target, pathOf(sub), scope);
        return;
    }

    for (std::string_view prop : kOverridable) {
        std::string_view k = key;
        // Matches the bare property or one that follows a dot. In "Row.rect.pos" the property
        // takes the last 8 of 12 characters, index 3 is the dot, and "Row" is left as the object
        // path.
        if (k != prop && !(k.size() > prop.size() && k.ends_with(prop) && k[k.size() - prop.size() - 1] == '.'))
            continue;
        std::string_view sub = k == prop ? std::string_view{} : k.substr(0, k.size() - prop.size() - 1);
        SceneObject* target = below(root, sub);
        if (!target) failHere("no object " + inQuotes(sub) + " below the instance");
        enter(scope, value);
        place_.object = pathOf(sub);
        applyProperty(*target, prop, substituted(value, scope));
        return;
    }
    // Reached when the key has no colon and ends in none of the listed properties.
    std::string props;
    for (auto p : kOverridable) props += (props.empty() ? "" : ", ") + std::string(p);
    failHere("expected \"<path>:<Type>.<field>\" or \"<path>.<property>\" (properties: " + props + ")");
}

}  // namespace dt
