#pragma once
// Components: behaviour attached to a scene object. The engine calls the hooks in this
// order over a component's life:
//   onCreated    when its scene is built (hierarchy order, depth first) or it is added/copied
//   onEnabled    right after created when its object is active, and on each re-activation
//   onSceneStart once, before its first frame (for everything built with a scene, after
//                every object of that scene has been created)
//   onFrame      once per frame while enabled and active
//   onAppPaused / onAppResumed / onAppQuit   the app's background, foreground and quit events
//   onSceneLoaded after any scene load completes (every live component, enabled or not;
//                long-lived objects hear every load)
//   onDisabled   when the object goes inactive or the component is destroyed
//   onDestroyed  when the object is destroyed (end of frame) or its scene unloads
// Routines and delayed calls belong to the component and die with it. A routine waits while
// its object is inactive (a disabled component's routines go on); delayed calls run either way.
// App events reach every live component.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "routine.h"

namespace dt {

class SceneObject;
class Engine;
struct TypeInfo;

class Component {
public:
    virtual ~Component();
    Component() = default;
    Component(const Component&);             // copies settings, not routines or timers
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *object_; }
    Engine& engine() const;
    // The registered type name ("GameController"); empty for unregistered helpers.
    const std::string& typeName() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // --- hooks ----------------------------------------------------------------------------
    virtual void onCreated() {}
    virtual void onEnabled() {}
    virtual void onSceneStart() {}
    virtual void onFrame() {}
    virtual void onAppPaused() {}
    virtual void onAppResumed() {}
    virtual void onAppQuit() {}
    virtual void onSceneLoaded(const std::string& /*sceneName*/) {}
    virtual void onDisabled() {}
    virtual void onDestroyed() {}

    // Deep copy of the component's settings (used when copying an object from a template).
    virtual std::unique_ptr<Component> clone() const = 0;

    // --- timed routines -------------------------------------------------------------------
    // Starts a routine now: it runs until its first wait before this returns.
    void startRoutine(Routine r);
    // Starts the routine registered under this name for the component's type.
    void startRoutine(std::string_view name);
    void stopRoutine(std::string_view name);  // named routines only
    void stopAllRoutines();

    // --- delayed calls (game time) ----------------------------------------------------------
    // Calls the named operation (no argument) after `delay` seconds of game time.
    void invoke(std::string_view op, float delay);
    // ... and then every `period` seconds of game time.
    void invokeRepeating(std::string_view op, float delay, float period);
    void cancelInvoke(std::string_view op);
    void cancelAllInvokes();
    bool isInvoking(std::string_view op) const;

    // Calls one of the component's named operations with an optional text argument, as a
    // button, an animation event or the driver's `call` does. Returns false and logs when no
    // such operation exists.
    bool callOperation(std::string_view op, std::string_view arg = {});

    // A small number (1, 2, ...) for the component's own type, shared by every component of
    // that type: lookups by type remember their answers under it.
    std::uint32_t typeNumber() const { return typeNumber_ != 0 ? typeNumber_ : numberType(); }

private:
    friend class SceneObject;
    friend class Engine;
    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool enabledHookRan_ = false;
    mutable std::uint32_t typeNumber_ = 0;  // 0 until first asked
    std::uint32_t numberType() const;
    std::vector<RoutineSlot> routines_;
};

namespace detail {
// Numbers types in the order they are first asked about.
std::uint32_t numberComponentType(const std::type_info& type);

// Type numbers below this have their answers remembered; the rest are cast every time.
inline constexpr std::uint32_t kRememberedTypes = 512;

// By type number, whether components of that type are a T: 0 not asked yet, 1 yes, 2 no.
// A plain array: nothing to construct or destroy, so it works at any time in a run.
template <class T>
inline std::uint8_t isAKnown[kRememberedTypes];

// Whether `c` is a T (of type T or derived from it). The answer depends only on the
// component's type, so the cast is made once per type and remembered (main thread only,
// as the engine is).
template <class T>
bool isA(const Component& c) {
    const std::uint32_t n = c.typeNumber();
    if (n >= kRememberedTypes) return dynamic_cast<const T*>(&c) != nullptr;
    std::uint8_t& known = isAKnown<T>[n];
    if (known == 0) known = dynamic_cast<const T*>(&c) ? 1 : 2;
    return known == 1;
}
}  // namespace detail

// CRTP helper that supplies clone() from the copy constructor.
template <class Derived>
class ComponentOf : public Component {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace dt
