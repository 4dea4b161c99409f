#pragma once
// The registry of component types: each type registers its name, a factory, the fields a
// scene file may set, its named operations and its named routines. Scene files, buttons,
// animation events, routines started by name and delayed calls all reach code through it.
//
//   void GameController::reflect(dt::TypeBuilder<GameController>& t) {
//       t.field("correctHit", &GameController::correctHit)
//        .op("HintButton", &GameController::HintButton)
//        .op("OpenPanel", &GameController::OpenPanel)          // void(PanelGroup*)
//        .routine("SetTimer", &GameController::SetTimer);
//   }
//   dt::registry().add<GameController>("GameController");
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "component.h"
#include "object_ref.h"
#include "routine.h"

namespace dt {

class SceneObject;
class PanelGroup;

// What a scene file's loader offers a field while it reads one value. fail() throws a
// SceneError naming the file, the line and the field; references to other objects are
// resolved after the whole scene is built.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    [[noreturn]] virtual void fail(const std::string& what) = 0;
    virtual void deferObject(const std::string& path, std::function<void(SceneObject*)> set) = 0;
    // Checks that a content file (picture, sound, clip) exists; returns the resolved path.
    virtual std::string resolveAsset(const std::string& relative) = 0;
    // Points the errors that follow (fail, resolveAsset, deferred references) at `part`, a
    // value inside the field's value, when the loader knows its line. Readers of lists and
    // nested values call it before reading each part.
    virtual void at(const nlohmann::json& part) { (void)part; }
};

// Reads one scene value into a field of type F. Specialised in field_codec.cpp for numbers,
// bool, text, Vec2/Vec3, Color, ObjectRef, Sprite, AudioClip, AnimationClip; lists and
// component references are handled generically below.
template <class F>
struct FieldCodec {
    static void read(F& out, const nlohmann::json& v, LoadContext& ctx);
};

template <class E>
struct FieldCodec<std::vector<E>> {
    static void read(std::vector<E>& out, const nlohmann::json& v, LoadContext& ctx);
};

template <class T>
struct FieldCodec<CompRef<T>> {
    static void read(CompRef<T>& out, const nlohmann::json& v, LoadContext& ctx);
};

// Argument of a named operation as the caller gives it (a button binding, an animation
// event, the driver). Object and panel-group arguments arrive as ObjectRefs.
using OpArg = std::variant<std::monostate, std::string, int, float, bool, ObjectRef>;

enum class ArgKind { None, Text, Int, Float, Bool, Object, PanelGroup };

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
    // Rewrites object references through `map` (used when copying a template subtree so
    // references inside the copy point at the copy).
    std::function<void(Component&, const std::function<ObjectRef(ObjectRef)>& map)> remap;
};

struct OpInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const OpArg&)> call;
};

struct RoutineInfo {
    std::string name;
    std::function<Routine(Component&)> start;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    std::vector<RoutineInfo> routines;
    const FieldInfo* field(std::string_view n) const;
    const OpInfo* op(std::string_view n) const;
    const RoutineInfo* routine(std::string_view n) const;
};

// Converts text (from a scene file, the driver or an animation event) to an OpArg of the
// kind an operation takes; object kinds resolve the text as a path from the scene roots.
// Returns nullopt with `error` filled when the text does not fit.
std::optional<OpArg> parseOpArg(ArgKind kind, std::string_view text, Engine& engine, std::string& error);

namespace detail {
template <class A> constexpr ArgKind argKindOf() {
    using B = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<B, std::string>) return ArgKind::Text;
    else if constexpr (std::is_same_v<B, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<B, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<B, bool>) return ArgKind::Bool;
    else if constexpr (std::is_same_v<B, PanelGroup*>) return ArgKind::PanelGroup;
    else if constexpr (std::is_same_v<B, SceneObject*>) return ArgKind::Object;
    else static_assert(sizeof(B) == 0, "unsupported operation argument type");
}
PanelGroup* panelGroupOf(const ObjectRef& r);  // the PanelGroup on that object, or null
template <class A> std::remove_cvref_t<A> argFrom(const OpArg& a) {
    using B = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<B, PanelGroup*>) return panelGroupOf(std::get<ObjectRef>(a));
    else if constexpr (std::is_same_v<B, SceneObject*>) return std::get<ObjectRef>(a).get();
    else return std::get<B>(a);
}
// Remap hook: only object-reference fields (and lists of them) have anything to rewrite.
template <class F> void remapField(F& f, const std::function<ObjectRef(ObjectRef)>& map) {
    if constexpr (std::is_same_v<F, ObjectRef>) f = map(f);
    else if constexpr (requires { f.object(); f.setObject(ObjectRef{}); }) f.setObject(map(f.object()));
    else if constexpr (requires { f.begin(); f.end(); typename F::value_type; } && !std::is_same_v<F, std::string>)
        for (auto& e : f) remapField(e, map);
}
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F>
    TypeBuilder& field(const char* name, F T::*member) {
        info_.fields.push_back(FieldInfo{
            name,
            [member](Component& c, const nlohmann::json& v, LoadContext& ctx) {
                FieldCodec<F>::read(static_cast<T&>(c).*member, v, ctx);
            },
            [member](Component& c, const std::function<ObjectRef(ObjectRef)>& map) {
                detail::remapField(static_cast<T&>(c).*member, map);
            }});
        return *this;
    }

    TypeBuilder& op(const char* name, void (T::*fn)()) {
        info_.ops.push_back(OpInfo{name, ArgKind::None,
                                   [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

    template <class A>
    TypeBuilder& op(const char* name, void (T::*fn)(A)) {
        info_.ops.push_back(OpInfo{name, detail::argKindOf<A>(), [fn](Component& c, const OpArg& a) {
                                       (static_cast<T&>(c).*fn)(detail::argFrom<A>(a));
                                   }});
        return *this;
    }

    TypeBuilder& routine(const char* name, Routine (T::*fn)()) {
        info_.routines.push_back(
            RoutineInfo{name, [fn](Component& c) { return (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

private:
    TypeInfo& info_;
};

class Registry {
public:
    // T needs a default constructor, derives from ComponentOf<T> and has
    // `static void reflect(TypeBuilder<T>&)`.
    // Registering a name a second time keeps the first registration (types already made
    // point at it).
    template <class T>
    void add(const std::string& name) {
        if (types_.count(name)) return;
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->make = [] { return std::make_unique<T>(); };
        TypeBuilder<T> b(*info);
        T::reflect(b);
        byType_[std::type_index(typeid(T))] = info.get();
        types_[name] = std::move(info);
    }
    const TypeInfo* find(std::string_view name) const;
    // The registered type of a live component (by its dynamic type).
    const TypeInfo* typeOf(const Component& c) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
    std::map<std::type_index, const TypeInfo*> byType_;
};

Registry& registry();

// Registers the engine's own components (Camera, Canvas, Image, Text, Button, PanelGroup,
// ScrollView, GridLayout, SpriteRenderer, BoxCollider2D, Animator, AudioSource, ...).
void registerEngineComponents();

}  // namespace dt

#include "field_codec_generic.h"
#include "field_codec.h"
