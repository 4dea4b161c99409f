#pragma once
// A UI button: a click (press and release over it) calls its bindings in order. A button
// reacts only while interactable, active, and every panel group above it is interactable.
#include <string>
#include <vector>

#include "../component.h"
#include "../math.h"
#include "../object_ref.h"
#include "../registry.h"

namespace dt {

// One click binding: the named operation of a component on `target` (scene path), with an
// optional argument given as text (a path for object and panel-group arguments).
struct ClickBinding {
    ObjectRef target;
    std::string component;  // type name; empty = first component that has `op`
    std::string op;
    std::string arg;
    // Lets a copied template point its bindings at the copy (see detail::remapField).
    ObjectRef object() const { return target; }
    void setObject(ObjectRef o) { target = o; }
};

class Button : public ComponentOf<Button> {
public:
    bool interactable = true;
    std::vector<ClickBinding> onClick;
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.7f};
    bool clickSound = false;  // not used by the engine; menus decide

    void click();                  // runs the bindings (as a finished press would)
    bool reactsToInput() const;    // interactable here and in every enclosing panel group
    bool pressed() const { return pressed_; }
    static void reflect(TypeBuilder<Button>& t);

private:
    friend class UiInput;
    bool pressed_ = false;
};

}  // namespace dt
