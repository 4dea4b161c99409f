// Buttons: their click bindings (read and checked when the scene loads) and what a click does.
#include "button.h"

#include "../engine.h"
#include "../scene_object.h"
#include "panel_group.h"

namespace dt {

namespace {

// The component a binding calls: the named one, or the first on the object offering `op`.
Component* bindingComponent(const SceneObject& target, const std::string& component, const std::string& op) {
    // With a named component the operation is not looked at here, so checkBinding tests for it
    // separately.
    if (!component.empty()) return target.getComponent(component);
    // Component order decides: when two components offer the operation, the earlier one gets the
    // call.
    for (const auto& c : target.components())
        if (const TypeInfo* t = registry().typeOf(*c); t && t->op(op)) return c.get();
    return nullptr;
}

// Numbers and booleans are accepted and kept as their JSON text, so an argument written as 3 is
// stored as "3". Null, arrays and objects are refused.
std::string textOf(const nlohmann::json& v, LoadContext& ctx, const char* key) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer() || v.is_number_unsigned() || v.is_number_float() || v.is_boolean()) return v.dump();
    ctx.fail(std::string("click binding \"") + key + "\": expected text, found " + describeJson(v));
    return {};
}

// Checks, once the target is known, that the binding can be carried out: the component and
// operation exist and the argument fits the operation.
// `out` is the binding as stored; a relative object argument is rewritten to its path from
// the roots, the form a click resolves.
void checkBinding(SceneObject& target, const ClickBinding& b, const std::string& targetPath, LoadContext& ctx,
                  ClickBinding& out) {
    // The same lookup that click uses, so loading and clicking settle on a component by the same
    // rule.
    Component* c = bindingComponent(target, b.component, b.op);
    if (!c) {
        if (!b.component.empty())
            ctx.fail("click binding: object \"" + targetPath + "\" has no component \"" + b.component + "\"");
        ctx.fail("click binding: no component on \"" + targetPath + "\" has an operation \"" + b.op + "\"");
    }
    const TypeInfo* t = registry().typeOf(*c);
    const OpInfo* op = t ? t->op(b.op) : nullptr;
    // Only a named component can get here without the operation, because the search by operation
    // returns components that offer it.
    if (!op)
        ctx.fail("click binding: component \"" + (t ? t->name : b.component) + "\" on \"" + targetPath +
                 "\" has no operation \"" + b.op + "\"");
    const std::string where = "click binding " + (t ? t->name : std::string()) + "." + b.op + ": ";
    switch (op->arg) {
    case ArgKind::None:
        if (!b.arg.empty()) ctx.fail(where + "takes no argument, given \"" + b.arg + "\"");
        break;
    case ArgKind::Text:
        break;
    case ArgKind::Int:
    case ArgKind::Float:
    case ArgKind::Bool: {
        std::string error;
        // The parse serves only as a check: its result is dropped, and a click passes on the
        // stored text.
        if (!parseOpArg(op->arg, b.arg, target.engine(), error)) ctx.fail(where + error);
        break;
    }
    case ArgKind::Object:
    case ArgKind::PanelGroup: {
        if (b.arg.empty()) ctx.fail(where + "needs the path of an object as its argument");
        const bool wantsPanel = op->arg == ArgKind::PanelGroup;
        const std::string argPath = b.arg;
        // The lookup finishes later, so the local strings are captured by value. `out` is captured
        // by reference, so the stored binding must stay at the same address until then.
        ctx.deferObject(argPath, [&ctx, &out, wantsPanel, argPath, where](SceneObject* o) {
            if (wantsPanel && !o->getComponent<PanelGroup>())
                ctx.fail(where + "object \"" + argPath + "\" has no PanelGroup");
            // A click has just the text to go on, so "../Panel" gives way to the found object's
            // own path. Paths without these prefixes stay as written.
            if (argPath.starts_with("./") || argPath.starts_with("../")) out.arg = o->path();
        });
        break;
    }
    }
}

}  // namespace

template <>
void FieldCodec<ClickBinding>::read(ClickBinding& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_object())
        ctx.fail("expected a click binding {target, component, op, arg}, found " + describeJson(v));
    // Starts from defaults, so a key left out of the JSON does not keep an earlier value.
    out = ClickBinding{};
    std::string targetPath;
    bool haveTarget = false;
    for (auto it = v.begin(); it != v.end(); ++it) {
        // Moves the context to the value being read; after the loop it goes back to the whole
        // binding for the missing-key checks.
        ctx.at(*it);
        const std::string& key = it.key();
        if (key == "target") {
            if (!it->is_string()) ctx.fail("click binding \"target\": expected an object path, found " + describeJson(*it));
            targetPath = it->get<std::string>();
            haveTarget = true;
        } else if (key == "component") {
            out.component = textOf(*it, ctx, "component");
        } else if (key == "op") {
            out.op = textOf(*it, ctx, "op");
        } else if (key == "arg") {
            out.arg = textOf(*it, ctx, "arg");
        } else {
            ctx.fail("click binding: unknown key \"" + key + "\" (expected target, component, op, arg)");
        }
    }
    ctx.at(v);
    if (!haveTarget || targetPath.empty()) ctx.fail("click binding: \"target\" is missing");
    if (out.op.empty()) ctx.fail("click binding: \"op\" is missing");
    // The check reads from this copy while it may rewrite the argument in `out`. The target stays
    // unset until the deferred lookup has found the object and checkBinding has returned.
    const ClickBinding binding = out;
    ctx.deferObject(targetPath, [&out, &ctx, binding, targetPath](SceneObject* o) {
        checkBinding(*o, binding, targetPath, ctx, out);
        out.target = o;
    });
}

// Runs the bindings without asking reactsToInput, so a caller that cares whether the button is
// enabled must ask first. A binding that cannot run is logged and skipped, and the ones after it
// still run.
void Button::click() {
    // Copy: a binding may change this button's own bindings.
    const std::vector<ClickBinding> bindings = onClick;
    for (const ClickBinding& b : bindings) {
        // Resolved just before its own call, since an earlier binding in this loop may have
        // removed the object.
        SceneObject* target = b.target.get();
        if (!target) {
            engine().log().line("Button \"" + object().path() + "\": the target of " + b.op + " no longer exists");
            continue;
        }
        // Searched anew on each click, because the target's components may have changed since
        // loading.
        Component* c = bindingComponent(*target, b.component, b.op);
        if (!c) {
            engine().log().line("Button \"" + object().path() + "\": no component on \"" + target->path() +
                                "\" offers " + b.op);
            continue;
        }
        c->callOperation(b.op, b.arg);
    }
}

bool Button::reactsToInput() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // The walk starts at the button's own object and goes up to the root. One enabled group that
    // is not interactable blocks the button, even if a nearer group is interactable; a disabled
    // group has no say.
    for (const SceneObject* o = &object(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* g = dynamic_cast<const PanelGroup*>(c.get()); g && g->enabled() && !g->interactable)
                return false;
    return true;
}

// Registering click as an operation lets one button's binding press another button.
void Button::reflect(TypeBuilder<Button>& t) {
    t.field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .field("pressedTint", &Button::pressedTint)
        .field("disabledTint", &Button::disabledTint)
        .field("clickSound", &Button::clickSound)
        .op("click", &Button::click);
}

}  // namespace dt
