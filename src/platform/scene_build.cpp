// Building objects, components and fields from scene values, and resolving the object
// references they asked for once the whole scene exists.
#include "scene_build.h"

#include <algorithm>
#include <filesystem>

#include "engine.h"
#include "engine_internals.h"
#include "scene_error.h"
#include "scene_object.h"
#include "scene_paths.h"

namespace dt {

using json = nlohmann::json;

namespace {

// Lists the known fields for the unknown-field message, with "none" for a type that has no fields.
std::string joinNames(const std::vector<FieldInfo>& fields) {
    std::string out;
    for (const auto& f : fields) out += (out.empty() ? "" : ", ") + f.name;
    return out.empty() ? "none" : out;
}

// A root has an empty parent path, so "Menu" stays "Menu" and its child "Play" becomes
// "Menu/Play".
std::string childPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

}  // namespace

SceneBuild::SceneBuild(Engine& engine, const SceneEntry& entry) : engine_(engine), entry_(entry) {}

// --- the load context ---------------------------------------------------------------------

void SceneBuild::fail(const std::string& what) {
    // The prefix grows from whichever parts of place_ are filled, in the order object, component,
    // field. A field error thus names all three, while an error in a bare list entry carries only
    // its message. Before a document has been entered, the file falls back to the scene entry's
    // own.
    std::string where;
    if (!place_.object.empty()) where = "object " + inQuotes(place_.object);
    if (!place_.component.empty()) where += (where.empty() ? "component " : " component ") + place_.component;
    if (!place_.field.empty())
        where += (where.empty() ? "" : " ") + std::string(place_.fieldKind) + " " + inQuotes(place_.field);
    std::string file = place_.doc ? place_.doc->file() : entry_.file;
    throw SceneError(file, place_.line, where.empty() ? what : where + ": " + what);
}

void SceneBuild::at(const json& part) {
    // A part without a known line gives 0, and the line already set for the enclosing value is
    // then kept.
    if (place_.doc)
        if (int line = place_.doc->lineOf(part)) place_.line = line;
}

void SceneBuild::deferObject(const std::string& path, std::function<void(SceneObject*)> set) {
    // The current place is copied along, so a path that fails to resolve later is reported at the
    // field that asked for it, not where the build ended.
    deferred_.push_back({path, std::move(set), place_});
}

std::string SceneBuild::resolveAsset(const std::string& relative) {
    // Only paths that were found are cached, because fail throws before the insertion below.
    if (auto it = assets_.find(relative); it != assets_.end()) return it->second;
    std::string resolved = contentPath(relative, "asset");
    if (resolved.empty()) fail("missing asset " + inQuotes(relative) + " (in no content root)");
    assets_.emplace(relative, resolved);
    return resolved;
}

// --- the whole load -----------------------------------------------------------------------

std::vector<SceneObject*> SceneBuild::run() {
    std::string resolved = contentPath(entry_.file, "scene file");
    if (resolved.empty()) {
        std::string what = "scene " + inQuotes(entry_.name) + ": missing scene file " + inQuotes(entry_.file);
        if (!entry_.declaredIn.empty()) throw SceneError(entry_.declaredIn, entry_.declaredLine, what);
        throw SceneError(entry_.file, 0, what);
    }
    JsonDocument& doc = document(resolved);
    expanding_.push_back(resolved);
    Scope scope{&doc, entry_.params};
    // A null parent and an empty path make the top-level entries roots, whose paths start at their
    // own names.
    buildList(sceneObjects(doc), nullptr, "", scope);
    expanding_.pop_back();
    resolveReferences();
    return roots_;
}

void SceneBuild::resolveReferences() {
    // Persistent roots left from earlier loads. The scene's own roots are excluded, as a
    // "persistent" key may already have marked some of them during this build.
    std::vector<SceneObject*> longLived;
    for (SceneObject* r : engine_.roots())
        if (r->persistent() && std::find(roots_.begin(), roots_.end(), r) == roots_.end()) longLived.push_back(r);
    // Setters may ask for more references (a reader that checks what it found): index, not iterators.
    for (std::size_t i = 0; i < deferred_.size(); ++i) {
        // Restores the place saved by deferObject, both for error messages and for self, the
        // object from which a relative path starts.
        place_ = deferred_[i].place;
        const std::string& path = deferred_[i].path;
        SceneObject* target = nullptr;
        if (isRelativePath(path)) {
            target = followPath(place_.self, path);
            if (!target) fail("path " + inQuotes(path) + " does not exist (relative to " + inQuotes(place_.object) + ")");
        } else {
            // The new scene is searched first, so its object wins when a long-lived one has the
            // same path.
            target = findFromRoots(roots_, path);
            if (!target) target = findFromRoots(longLived, path);
            if (!target) fail("path " + inQuotes(path) + " does not exist");
        }
        // The setter is moved out before it runs, because a further deferObject call could
        // reallocate deferred_ and move the function while it is executing.
        auto set = std::move(deferred_[i].set);
        set(target);
    }
    deferred_.clear();
}

// --- objects ------------------------------------------------------------------------------

void SceneBuild::buildList(const json& list, SceneObject* parent, const std::string& parentPath, const Scope& scope) {
    if (!list.is_array()) {
        enter(scope, list);
        fail("expected a list of objects, found " + describeJson(list));
    }
    for (const json& e : list) {
        enter(scope, e);
        if (!e.is_object()) fail("expected an object, an include or a template entry, found " + describeJson(e));
        // An entry holding both keys is treated as an include; one with neither is a plain object.
        if (e.contains("include")) include(e, parent, parentPath, scope);
        else if (e.contains("template")) instantiateTemplate(e, parent, parentPath, scope);
        else buildObject(e, parent, parentPath, scope, nullptr);
    }
}

// Creates the object first, then applies its properties, persistence, components and children in
// that order. A component's fields can therefore be read before the children exist, which is one
// reason references are deferred. A given newName replaces the entry's own name, which is then
// neither required nor read.
SceneObject* SceneBuild::buildObject(const json& e, SceneObject* parent, const std::string& parentPath,
                                     const Scope& scope, const std::string* newName) {
    enter(scope, e);
    checkKeys(e, {"name", "active", "persistent", "position", "rotation", "scale", "rect", "components", "children"},
              "object");
    std::string name;
    if (newName) {
        name = *newName;
    } else {
        auto n = e.find("name");
        if (n == e.end()) fail("an object needs a \"name\"");
        name = text(*n, scope, "an object name");
    }
    // The slash separates the names in a path, so an object with one in its name could not be told
    // from a parent and child.
    if (name.empty() || name.find('/') != std::string::npos)
        fail("object name " + inQuotes(name) + " must be non-empty and hold no \"/\"");

    SceneObject* obj = engine_.createObject(name, parent);
    // Children are reached through their parents, so only roots are recorded.
    if (!parent) roots_.push_back(obj);
    // Origins are recorded only when the engine supplies a table for them. An unknown line, 0, is
    // stored as 1.
    if (SceneOrigins* origins = EngineInternals::impl(engine_).buildOrigins)
        (*origins)[obj] = {scope.doc->file(), std::max(1, scope.doc->lineOf(e))};
    const std::string path = childPath(parentPath, name);

    // The rectangle first: a position given to a UI object then moves it within its rectangle.
    for (const char* key : {"rect", "position", "rotation", "scale", "active"})
        if (auto v = e.find(key); v != e.end()) {
            // applyProperty takes the object's path from place_ before it rebuilds the rest, so
            // the path has to be set first.
            place_.object = path;
            applyProperty(*obj, key, substituted(*v, scope));
        }
    if (auto p = e.find("persistent"); p != e.end()) {
        enter(scope, *p);
        place_.object = path;
        place_.field = "persistent";
        place_.fieldKind = "property";
        bool keep = false;
        FieldCodec<bool>::read(keep, substituted(*p, scope), *this);
        // Only a true value is refused on a child; "persistent": false is accepted there and does
        // nothing.
        if (keep && parent) fail("only a root object can be persistent (it survives scene loads with its root)");
        if (keep) engine_.keepAcrossLoads(obj);
    }
    if (auto cs = e.find("components"); cs != e.end()) {
        enter(scope, *cs);
        place_.object = path;
        if (!cs->is_array()) fail("expected a list of components, found " + describeJson(*cs));
        for (const json& c : *cs) buildComponent(c, *obj, path, scope);
    }
    if (auto ch = e.find("children"); ch != e.end()) buildList(*ch, obj, path, scope);
    return obj;
}

void SceneBuild::buildComponent(const json& c, SceneObject& obj, const std::string& path, const Scope& scope) {
    enter(scope, c);
    place_.object = path;
    if (!c.is_object()) fail("expected a component {\"type\": ..., fields...}, found " + describeJson(c));
    auto t = c.find("type");
    if (t == c.end()) fail("a component needs a \"type\"");
    enter(scope, *t);
    // Each enter clears the whole place, so the path set a few lines above has to be set again.
    place_.object = path;
    std::string typeName = text(*t, scope, "a component type name");
    const TypeInfo* type = registry().find(typeName);
    if (!type) fail("unknown component type " + inQuotes(typeName));
    // The component starts with its type's defaults, and fields absent from the entry keep them.
    Component* comp = obj.addComponent(type->make());

    for (auto it = c.begin(); it != c.end(); ++it) {
        if (it.key() == "type") continue;
        // "enabled" works on every component through setEnabled, unless the type registers a field
        // of that name, which then takes the value instead.
        if (it.key() == "enabled" && !type->field("enabled")) {
            enter(scope, *it);
            place_ = {place_.doc, place_.line, path, typeName, "enabled", "field", &obj};
            bool on = true;
            FieldCodec<bool>::read(on, substituted(*it, scope), *this);
            comp->setEnabled(on);
            continue;
        }
        readField(*comp, *type, it.key(), *it, obj, path, scope);
    }
}

void SceneBuild::readField(Component& c, const TypeInfo& type, const std::string& name, const json& value,
                           SceneObject& obj, const std::string& path, const Scope& scope) {
    enter(scope, value);
    place_.object = path;
    place_.component = type.name;
    // A reference read by the field's codec saves this with its place; without it a relative path
    // would have no starting object.
    place_.self = &obj;
    const FieldInfo* field = type.field(name);
    if (!field) fail("unknown field " + inQuotes(name) + " (fields: " + joinNames(type.fields) + ")");
    // Set only after the lookup, so an unknown name is reported against the component and not as
    // one of its fields.
    place_.field = name;
    const json& v = substituted(value, scope);
    field->read(c, v, *this);
}

// --- object properties ----------------------------------------------------------------------

void SceneBuild::applyProperty(SceneObject& obj, std::string_view name, const json& v) {
    // Copied because place_ is replaced just below, and the rectangle branch needs the path again
    // for each key.
    const std::string objectPath = place_.object;
    int line = place_.doc ? place_.doc->lineOf(v) : 0;
    place_ = {place_.doc, line ? line : place_.line, objectPath, {}, std::string(name), "property", &obj};
    if (name == "active") {
        bool on = true;
        FieldCodec<bool>::read(on, v, *this);
        obj.setActive(on);
    } else if (name == "position") {
        Vec3 p;
        FieldCodec<Vec3>::read(p, v, *this);
        obj.setLocalPosition(p);
    } else if (name == "rotation") {
        float r = 0;
        FieldCodec<float>::read(r, v, *this);
        obj.setLocalRotation(r);
    } else if (name == "scale") {
        // Starts at 1 so that an axis the codec does not fill keeps its normal scale.
        float s[3] = {1, 1, 1};
        codec::numbers(v, *this, s, 2, 3);
        obj.setLocalScale({s[0], s[1], s[2]});
    } else if (name == "rect") {
        if (!v.is_object()) fail("expected a rectangle {anchorMin, anchorMax, pivot, pos, size}, found " + describeJson(v));
        checkKeys(v, {"anchorMin", "anchorMax", "pivot", "pos", "size"}, "rectangle");
        obj.rect();
        for (auto it = v.begin(); it != v.end(); ++it) {
            place_.object = objectPath;
            // Each key comes back through this method under a dotted name: "pos" becomes
            // "rect.pos", skips the branches above and is read as a Vec2. Errors then name the
            // dotted property.
            applyProperty(obj, "rect." + it.key(), *it);
        }
    } else {
        RectTransform& r = obj.rect();
        // The last arm takes whatever name is left as the size, so names must be checked before
        // they get here, as checkKeys does for rectangle keys.
        Vec2* target = name == "rect.anchorMin"   ? &r.anchorMin
                       : name == "rect.anchorMax" ? &r.anchorMax
                       : name == "rect.pivot"     ? &r.pivot
                       : name == "rect.pos"       ? &r.anchoredPosition
                                                  : &r.sizeDelta;
        FieldCodec<Vec2>::read(*target, v, *this);
    }
}

// --- helpers --------------------------------------------------------------------------------

void SceneBuild::enter(const Scope& scope, const json& value) {
    place_ = Place{};
    place_.doc = scope.doc;
    place_.line = scope.doc->lineOf(value);
    if (place_.line == 0) place_.line = 1;
}

void SceneBuild::checkKeys(const json& entry, std::initializer_list<std::string_view> allowed, const char* what) {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end()) continue;
        std::string list;
        for (auto a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
        // Moves the error to the offending key's value, since the place still points at the
        // enclosing entry.
        at(*it);
        fail("unknown key " + inQuotes(it.key()) + " in " + (std::string(what) == "object" ? "an " : "a ") + what +
             " (expected " + list + ")");
    }
}

// Returns the value itself when nothing in it needed a parameter. Otherwise the changed copy is
// stored in copies_, because the returned reference must outlive this call.
const json& SceneBuild::substituted(const json& value, const Scope& scope) {
    auto copy = substituteParamsDeep(value, scope.params, [this](const json& at_, const std::string& what) {
        at(at_);
        fail(what);
    });
    if (!copy) return value;
    copies_.push_back(std::move(*copy));
    // The copy is made of new values the document has no lines for, so it takes over those of the
    // original and errors inside it still point at the file.
    scope.doc->adoptLines(copies_.back(), value);
    return copies_.back();
}

// The type is checked after substitution, so a parameter may supply the text, but one holding a
// number is refused. The error points at the value as written in the file.
std::string SceneBuild::text(const json& value, const Scope& scope, const char* what) {
    const json& v = substituted(value, scope);
    if (!v.is_string()) {
        at(value);
        fail("expected " + std::string(what) + " as text, found " + describeJson(v));
    }
    return v.get<std::string>();
}

// Refuses an empty path, an absolute one, one with a drive or other root name, and one with ".."
// as a whole part. "a/../b" is therefore refused although it leads back inside, while "a..b" is an
// ordinary name. An empty result means the file was not found, and the caller reports that.
std::string SceneBuild::contentPath(const std::string& relative, const char* what) {
    std::filesystem::path p(relative);
    bool inside = !relative.empty() && !p.is_absolute() && !p.has_root_name();
    for (const auto& part : p)
        if (part == "..") inside = false;
    if (!inside) fail(std::string(what) + " " + inQuotes(relative) + " must be a path inside the content roots");
    return engine_.resolveContent(relative);
}

JsonDocument& SceneBuild::document(const std::string& resolvedPath) {
    // One document is kept per resolved path, so a file used twice is parsed once. If loading
    // throws, the slot stays empty and a later call tries again.
    auto& slot = docs_[resolvedPath];
    if (!slot) slot = JsonDocument::load(resolvedPath);
    return *slot;
}

const json& SceneBuild::sceneObjects(JsonDocument& doc) {
    // The top level has no parameters of its own; those of the scene or include apply to the
    // entries when buildList runs. That the value really is a list is also checked there, not
    // here.
    Scope scope{&doc, {}};
    enter(scope, doc.root());
    if (!doc.root().is_object()) fail("expected a scene file {\"objects\": [...]}, found " + describeJson(doc.root()));
    checkKeys(doc.root(), {"objects"}, "scene file");
    auto objects = doc.root().find("objects");
    if (objects == doc.root().end()) fail("a scene file needs an \"objects\" list");
    return *objects;
}

}  // namespace dt
