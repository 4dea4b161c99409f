// Input and direct calls: tap, tap-world, tap-object, press, key, button, call.
#include "app/driver.h"
#include "app/driver_commands.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/nav_keys.h"
#include "platform/registry.h"
#include "platform/ui/ui_focus.h"

namespace app {

namespace {

bool readPoint(const ScriptLine& l, dt::Vec2& p) {
    double x = 0, y = 0;
    if (!readNumber(l.args[0], x) || !readNumber(l.args[1], y)) return false;
    p = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

CommandResult tap(Driver& d, const ScriptLine& l) {
    dt::Vec2 p;
    if (!readPoint(l, p)) return CommandResult::malformed("X and Y must be numbers");
    dt::Vec2 screen = d.engine().screenSize();
    if (p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y)
        return CommandResult::malformed("the point must lie on the " + formatNumber(screen.x) + "x" +
                                        formatNumber(screen.y) + " screen");
    d.tap(p);
    return CommandResult::ok();
}

CommandResult tapWorld(Driver& d, const ScriptLine& l) {
    dt::Vec2 p;
    if (!readPoint(l, p)) return CommandResult::malformed("X and Y must be numbers");
    const dt::Camera* camera = d.engine().mainCamera();
    if (!camera) return CommandResult::failed("a main camera", "none");
    d.tap(camera->worldToScreen(dt::Vec3(p.x, p.y, 0)));
    return CommandResult::ok();
}

// A tap where a world object sits on screen (a difference, a prop), through the main camera.
CommandResult tapObject(Driver& d, const ScriptLine& l) {
    dt::SceneObject* obj = findObject(d, l.args[0]);
    if (!obj) return noObject(l.args[0]);
    const dt::Camera* camera = d.engine().mainCamera();
    if (!camera) return CommandResult::failed("a main camera", "none");
    d.tap(camera->worldToScreen(obj->worldPosition()));
    return CommandResult::ok();
}

// A tap at the centre of a UI object, through the same input path a finger takes: a closed
// panel or a covering one decides what it reaches.
CommandResult press(Driver& d, const ScriptLine& l) {
    dt::SceneObject* obj = findObject(d, l.args[0]);
    if (!obj) return noObject(l.args[0]);
    if (!obj->isUi()) return CommandResult::failed("a UI object at " + l.args[0], "an object without a rectangle");
    d.tap(d.engine().uiObjectScreenCenter(*obj));
    return CommandResult::ok();
}

// A key or gamepad button as the window would see it: one frame with the focus move, or the
// back key with the press of the scene's back control that the window adds to it.
CommandResult navigate(Driver& d, const std::optional<dt::NavAction>& action, const std::string& what,
                       const std::string& name) {
    if (!action) return CommandResult::malformed("unknown " + what + " \"" + name + "\"");
    if (d.engine().quitting()) return CommandResult::ok();
    dt::InputState& in = d.engine().injectInput();
    dt::apply(*action, in);
    if (!action->nav)
        if (dt::SceneObject* control = dt::findBackControl(d.engine())) {
            d.tap(d.engine().uiObjectScreenCenter(*control));
            return CommandResult::ok();
        }
    d.runFrames(1);
    return CommandResult::ok();
}

CommandResult key(Driver& d, const ScriptLine& l) { return navigate(d, dt::keyAction(l.args[0]), "key", l.args[0]); }
CommandResult button(Driver& d, const ScriptLine& l) {
    return navigate(d, dt::buttonAction(l.args[0]), "gamepad button", l.args[0]);
}

// Calls the operation on the first component of the object that has it.
CommandResult call(Driver& d, const ScriptLine& l) {
    const std::string& path = l.args[0];
    const std::string& opName = l.args[1];
    const std::string arg = l.args.size() > 2 ? l.args[2] : std::string();
    dt::SceneObject* obj = findObject(d, path);
    if (!obj) return noObject(path);
    for (const auto& c : obj->components()) {
        const dt::TypeInfo* type = dt::registry().find(c->typeName());
        const dt::OpInfo* op = type ? type->op(opName) : nullptr;
        if (!op) continue;
        if (op->arg == dt::ArgKind::None && l.args.size() > 2)
            return CommandResult::malformed(type->name + "." + opName + " takes no argument");
        std::string error;
        std::optional<dt::OpArg> value = dt::parseOpArg(op->arg, arg, d.engine(), error);
        if (!value) return CommandResult::failed("an argument that " + type->name + "." + opName + " takes", error);
        op->call(*c, *value);
        return CommandResult::ok();
    }
    std::string types;
    for (const auto& c : obj->components()) types += (types.empty() ? "" : ", ") + c->typeName();
    return CommandResult::failed("a component with the operation " + opName + " on " + path,
                                 types.empty() ? std::string("no components") : "only " + types);
}

}  // namespace

dt::SceneObject* findObject(Driver& driver, const std::string& path) { return driver.engine().find(path); }

CommandResult noObject(const std::string& path) { return CommandResult::failed("an object at " + path, "none"); }

void Driver::tap(dt::Vec2 screen) {
    if (engine_.quitting()) return;
    dt::InputState& in = engine_.injectInput();
    // A first-finger touch: the primary pointer and touch 0 together.
    in.primaryPosition = screen;
    in.primaryFingerId = 0;
    in.primaryDown = in.primaryHeld = true;
    in.touches = {dt::Touch{0, screen, true, true, false}};
    runFrames(1);
    in.primaryHeld = false;
    in.primaryUp = true;
    in.touches = {dt::Touch{0, screen, false, false, true}};
    runFrames(1);
}

void addInputCommands(CommandTable& table) {
    table.add("tap", {"tap X Y", 2, 2, -1, tap});
    table.add("tap-world", {"tap-world X Y", 2, 2, -1, tapWorld});
    table.add("tap-object", {"tap-object PATH", 1, 1, -1, tapObject});
    table.add("press", {"press PATH", 1, 1, -1, press});
    table.add("key", {"key NAME", 1, 1, -1, key});
    table.add("button", {"button NAME", 1, 1, -1, button});
    table.add("call", {"call PATH Operation [ARG]", 2, 3, -1, call});
}

}  // namespace app
