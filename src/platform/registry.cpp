/*
 * Finds component types and their named members, and turns text into the argument an operation
 * takes. Lookup by name goes through types_, which owns each TypeInfo, while lookup by live
 * component goes through byType_, which points at the same objects. parseOpArg picks the variant
 * alternative for an ArgKind, and the wrapper stored by TypeBuilder::op later takes it out with
 * argFrom, so both must agree on the alternative for each kind.
 */
#include "registry.h"

#include <charconv>
#include <typeindex>

#include "engine.h"
#include "ui/panel_group.h"

namespace dt {

namespace {
// Scans in registration order, so the first of two equal names wins. The result points into the
// list and lasts only until that list changes.
template <class List>
auto* findNamed(const List& list, std::string_view n) {
    for (const auto& e : list)
        if (e.name == n) return &e;
    // A typed null is needed because the return type is deduced as a pointer, which a bare nullptr
    // does not fit.
    return static_cast<const typename List::value_type*>(nullptr);
}
}  // namespace

const FieldInfo* TypeInfo::field(std::string_view n) const { return findNamed(fields, n); }
const OpInfo* TypeInfo::op(std::string_view n) const { return findNamed(ops, n); }
const RoutineInfo* TypeInfo::routine(std::string_view n) const { return findNamed(routines, n); }

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

// Matches the exact dynamic type: an unregistered class derived from a registered one gives null.
const TypeInfo* Registry::typeOf(const Component& c) const {
    auto it = byType_.find(std::type_index(typeid(c)));
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    out.reserve(types_.size());
    for (const auto& [name, info] : types_) out.push_back(name);
    return out;
}

Registry& registry() {
    static Registry r;
    return r;
}

namespace {

template <class N>
bool readNumber(std::string_view text, N& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be used up: "12" passes, while "12px" stops at the "p" and fails.
    // Leading spaces, a plus sign and out-of-range values fail too.
    return ec == std::errc() && p == end && !text.empty();
}

// Built in place: moving a variant through the optional trips a false uninitialised-use
// warning in some builds.
template <class T>
std::optional<OpArg> argOf(T value) {
    std::optional<OpArg> out;
    out.emplace(std::in_place_type<T>, std::move(value));
    return out;
}

SceneObject* objectAt(std::string_view text, Engine& engine, std::string& error) {
    SceneObject* o = engine.find(text);
    if (!o) error = "no object at \"" + std::string(text) + "\"";
    return o;
}

}  // namespace

std::optional<OpArg> parseOpArg(ArgKind kind, std::string_view text, Engine& engine, std::string& error) {
    switch (kind) {
    case ArgKind::None:
        return argOf(std::monostate{});
    case ArgKind::Text:
        return argOf(std::string(text));
    case ArgKind::Int: {
        int v = 0;
        if (readNumber(text, v)) return argOf(v);
        error = "expected a whole number, found \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    case ArgKind::Float: {
        float v = 0;
        if (readNumber(text, v)) return argOf(v);
        error = "expected a number, found \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    case ArgKind::Bool:
        if (text == "true" || text == "1") return argOf(true);
        if (text == "false" || text == "0") return argOf(false);
        error = "expected true or false, found \"" + std::string(text) + "\"";
        return std::nullopt;
    case ArgKind::Object:
        // Empty text is a valid null reference, not an error.
        if (text.empty()) return argOf(ObjectRef{});
        if (SceneObject* o = objectAt(text, engine, error)) return argOf(ObjectRef(o));
        return std::nullopt;
    case ArgKind::PanelGroup: {
        if (text.empty()) return argOf(ObjectRef{});
        SceneObject* o = objectAt(text, engine, error);
        if (!o) return std::nullopt;
        // Checked here so the caller gets a message; panelGroupOf would only give null when the
        // operation runs.
        if (!o->getComponent<PanelGroup>()) {
            error = "object \"" + std::string(text) + "\" has no PanelGroup";
            return std::nullopt;
        }
        return argOf(ObjectRef(o));
    }
    }
    error = "unknown argument kind";
    return std::nullopt;
}

namespace detail {
PanelGroup* panelGroupOf(const ObjectRef& r) {
    SceneObject* o = r.get();
    return o ? o->getComponent<PanelGroup>() : nullptr;
}
}  // namespace detail

}  // namespace dt
