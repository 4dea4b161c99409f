#pragma once
// Scene objects: the nodes of a scene's tree. Each has a name, an active flag, a parent and
// ordered children, a transform, an optional UI rectangle, and components.
//
// Ownership: the engine owns every object (through its scene or the long-lived set); an
// object owns its children and its components. Destroying is queued by Engine::destroy and
// applied at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "math.h"
#include "object_ref.h"

namespace dt {

class Engine;
class Component;

// The rectangle of a UI object, relative to its parent's rectangle (anchors and pivot in
// 0..1 of the parent, anchoredPosition from the anchor reference point to the pivot, size
// added to the anchor span). Canvas units are the canvas's reference pixels.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    // The player's UI size as it applies here: scales the object and everything in it
    // about its pivot, on top of its own scale (set by UiGrowth and GrowingRow).
    float growth = 1;
};

class SceneObject {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Engine& engine() const { return *engine_; }
    ObjectId id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // --- activity -------------------------------------------------------------------------
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Enables/disables the components of this subtree as its effective activity changes.
    void setActive(bool active);

    // --- tree -----------------------------------------------------------------------------
    SceneObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* child(int index) const;                       // null when out of range
    SceneObject* childByName(std::string_view name) const;      // first child of that name
    // Slash path relative to this object ("CanvasMain/FillBarHolder/FillBar").
    SceneObject* find(std::string_view path) const;
    int siblingIndex() const;
    // Path from the root, "Canvas/CanvasMain/CounterText".
    std::string path() const;
    // Re-parent; with keepWorld the world position stays where it is. Null parent = root of
    // the scene the object is in.
    void setParent(SceneObject* parent, bool keepWorld = true);
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }

    // --- transform ------------------------------------------------------------------------
    // For a UI object the local position is its pivot relative to its parent's pivot, kept
    // in step with the rectangle: reading derives it from the anchors, pivot and anchored
    // position; writing moves the anchored position (z is kept as given).
    Vec3 localPosition() const { return rect_ ? uiLocalPosition() : localPos_; }
    void setLocalPosition(Vec3 p) { if (rect_) setUiLocalPosition(p); else localPos_ = p; }
    float localRotation() const { return localRot_; }  // degrees about z
    void setLocalRotation(float deg) { localRot_ = deg; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    Vec3 lossyScale() const;

    // --- UI rectangle ---------------------------------------------------------------------
    // UI objects (under a canvas) carry a rectangle; their local position is derived from it
    // by the layout each frame.
    bool isUi() const { return rect_ != nullptr; }
    RectTransform& rect();               // creates one on first use
    const RectTransform* rectOrNull() const { return rect_.get(); }
    // The rectangle's size in canvas units after anchors (sizeDelta + anchor span of parent).
    Vec2 rectSize() const;
    // The rectangle in canvas units, in the coordinates of its canvas (origin bottom left).
    Rect canvasRect() const;

    // --- components -----------------------------------------------------------------------
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren() const;  // self first, then depth first
    Component* getComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Adds a component; when the object is live (its scene built), the component is created
    // and enabled at once, and its scene-start hook runs before its first frame.
    template <class T> T* addComponent();
    Component* addComponent(std::unique_ptr<Component> c);

    // --- lifetime -------------------------------------------------------------------------
    bool persistent() const { return persistent_; }   // survives scene loads (roots only)
    bool destroyPending() const { return destroyPending_; }

private:
    friend class Engine;
    friend class SceneBuilder;
    Engine* engine_;
    ObjectId id_;
    std::string name_;
    bool active_ = true;
    bool persistent_ = false;
    bool destroyPending_ = false;
    bool live_ = false;  // created hooks have run
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPos_{};
    float localRot_ = 0;
    Vec3 localScale_{1, 1, 1};
    std::unique_ptr<RectTransform> rect_;
    Vec3 uiLocalPosition() const;         // defined with the UI layout
    void setUiLocalPosition(Vec3 p);
};

// ---- template definitions ----
}  // namespace dt

#include "component.h"

namespace dt {

template <class T> T* SceneObject::getComponent() const {
    for (auto& c : components_) {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (detail::isA<T>(*c)) return static_cast<T*>(c.get());
        } else if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T> T* SceneObject::getComponentInChildren() const {
    if (auto* t = getComponent<T>()) return t;
    for (auto& ch : children_)
        if (auto* t = ch->getComponentInChildren<T>()) return t;
    return nullptr;
}

template <class T> T* SceneObject::addComponent() {
    auto c = std::make_unique<T>();
    T* raw = c.get();
    addComponent(std::move(c));
    return raw;
}

template <class T> CompRef<T>::CompRef(T* c) : obj_(c ? &c->object() : nullptr) {}
template <class T> T* CompRef<T>::get() const {
    SceneObject* o = obj_.get();
    return o ? o->getComponent<T>() : nullptr;
}

}  // namespace dt
