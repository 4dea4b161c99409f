// Dumps for people writing scripts: the store, the object tree, the colliders, a picture of
// the current frame.
#include <cmath>
#include <cstdio>
#include <ostream>

#include "app/driver.h"
#include "app/driver_commands.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/sdl/offscreen_render.h"

namespace app {

namespace {

const char* flag(bool b) { return b ? "true" : "false"; }

CommandResult dumpPrefs(Driver& d, const ScriptLine&) {
    for (const auto& [key, value] : d.engine().prefs().all()) d.out() << key << '=' << value << '\n';
    return CommandResult::ok();
}

// path, active in hierarchy, world x y, then the type names of its components.
void dumpObject(std::ostream& out, const dt::SceneObject& obj) {
    dt::Vec3 p = obj.worldPosition();
    out << quoteWord(obj.path()) << ' ' << flag(obj.activeInHierarchy()) << ' ' << formatNumber(p.x) << ' '
        << formatNumber(p.y);
    for (const auto& c : obj.components()) out << ' ' << (c->typeName().empty() ? "?" : c->typeName());
    out << '\n';
    for (const auto& child : obj.children()) dumpObject(out, *child);
}

CommandResult dumpTree(Driver& d, const ScriptLine& l) {
    if (l.args.empty()) {
        for (dt::SceneObject* root : d.engine().roots()) dumpObject(d.out(), *root);
        return CommandResult::ok();
    }
    dt::SceneObject* obj = findObject(d, l.args[0]);
    if (!obj) return noObject(l.args[0]);
    dumpObject(d.out(), *obj);
    return CommandResult::ok();
}

// path, world centre x y, world width height, whether it takes part in hits.
void dumpCollidersOf(std::ostream& out, const dt::SceneObject& obj) {
    for (const auto& c : obj.components())
        if (auto* box = dynamic_cast<const dt::BoxCollider2D*>(c.get())) {
            dt::Rect r = box->worldBox();
            dt::Vec2 centre = r.center();
            out << quoteWord(obj.path()) << ' ' << formatNumber(centre.x) << ' ' << formatNumber(centre.y) << ' '
                << formatNumber(r.w) << ' ' << formatNumber(r.h) << ' ' << flag(box->isActiveAndEnabled()) << '\n';
        }
    for (const auto& child : obj.children()) dumpCollidersOf(out, *child);
}

CommandResult dumpColliders(Driver& d, const ScriptLine&) {
    for (dt::SceneObject* root : d.engine().roots()) dumpCollidersOf(d.out(), *root);
    return CommandResult::ok();
}

// The frame as it stands, drawn by the window's own drawing code into a 1920x1080 PNG.
CommandResult screenshot(Driver& d, const ScriptLine& l) {
    std::string error;
    if (dt::renderFrameToPng(d.engine(), l.args[0], 1920, 1080, &error)) return CommandResult::ok();
    return CommandResult::failed("a screenshot written to " + l.args[0], error);
}

}  // namespace

std::string formatNumber(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

void addDumpCommands(CommandTable& table) {
    table.add("dump-prefs", {"dump-prefs", 0, 0, -1, dumpPrefs});
    table.add("dump-tree", {"dump-tree [PATH]", 0, 1, -1, dumpTree});
    table.add("dump-colliders", {"dump-colliders", 0, 0, -1, dumpColliders});
    table.add("screenshot", {"screenshot FILE", 1, 1, -1, screenshot});
}

}  // namespace app
