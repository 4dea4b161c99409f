// Gestures: drag (one pointer pressed, moved and let go) and zoom (a two-finger pinch).
#include <cmath>

#include "app/driver.h"
#include "app/driver_commands.h"
#include "platform/engine.h"

namespace app {

namespace {

constexpr int kGestureFrames = 10;
constexpr float kPinchStartSpread = 120;  // logical pixels between the two fingers at first

bool readNumbers(const ScriptLine& l, float* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        double v = 0;
        if (!readNumber(l.args[i], v)) return false;
        out[i] = static_cast<float>(v);
    }
    return true;
}

bool onScreen(Driver& d, dt::Vec2 p) {
    const dt::Vec2 s = d.engine().screenSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.x && p.y <= s.y;
}

CommandResult offScreen(Driver& d) {
    const dt::Vec2 s = d.engine().screenSize();
    return CommandResult::malformed("points must lie on the " + formatNumber(s.x) + "x" + formatNumber(s.y) + " screen");
}

// The primary pointer (a first finger) pressed at the start, moved in even steps and let go
// at the end, one step a frame.
CommandResult drag(Driver& d, const ScriptLine& l) {
    float v[4];
    if (!readNumbers(l, v, 4)) return CommandResult::malformed("X0 Y0 X1 Y1 must be numbers");
    const dt::Vec2 from{v[0], v[1]}, to{v[2], v[3]};
    if (!onScreen(d, from) || !onScreen(d, to)) return offScreen(d);
    dt::InputState& in = d.engine().injectInput();
    auto at = [&](int i) {
        const float f = static_cast<float>(i) / kGestureFrames;
        return dt::Vec2{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
    };
    for (int i = 0; i <= kGestureFrames && !d.engine().quitting(); ++i) {
        in.primaryPosition = at(i);
        in.primaryFingerId = 0;
        in.primaryDown = i == 0;
        in.primaryHeld = true;
        in.touches = {dt::Touch{0, at(i), i == 0, true, false}};
        d.runFrames(1);
    }
    in.primaryDown = in.primaryHeld = false;
    in.primaryUp = true;
    in.touches = {dt::Touch{0, to, false, false, true}};
    d.runFrames(1);
    in.primaryUp = false;
    in.touches.clear();
    return CommandResult::ok();
}

// Two fingers either side of (X, Y), spreading (FACTOR above 1) or closing (below 1) by
// FACTOR, then lifted: the zoom is multiplied by FACTOR about that point, held within what
// the pictures allow.
CommandResult zoom(Driver& d, const ScriptLine& l) {
    float v[3];
    if (!readNumbers(l, v, 3)) return CommandResult::malformed("X, Y and FACTOR must be numbers");
    const dt::Vec2 c{v[0], v[1]};
    const float factor = v[2];
    if (!onScreen(d, c)) return offScreen(d);
    if (!(factor > 0) || !std::isfinite(factor)) return CommandResult::malformed("FACTOR must be a number above 0");
    dt::InputState& in = d.engine().injectInput();
    auto fingers = [&](float spread, bool down, bool held, bool up) {
        const dt::Vec2 a{c.x - spread / 2, c.y}, b{c.x + spread / 2, c.y};
        in.touches = {dt::Touch{0, a, down, held, up}, dt::Touch{1, b, down, held, up}};
        in.primaryPosition = a;
        in.primaryFingerId = 0;
        in.primaryDown = down;
        in.primaryHeld = held;
        in.primaryUp = up;
    };
    for (int i = 0; i <= kGestureFrames && !d.engine().quitting(); ++i) {
        const float spread = kPinchStartSpread * std::pow(factor, static_cast<float>(i) / kGestureFrames);
        fingers(spread, i == 0, true, false);
        d.runFrames(1);
    }
    fingers(kPinchStartSpread * factor, false, false, true);
    d.runFrames(1);
    in.primaryUp = false;
    in.touches.clear();
    return CommandResult::ok();
}

}  // namespace

void addGestureCommands(CommandTable& table) {
    table.add("drag", {"drag X0 Y0 X1 Y1", 4, 4, -1, drag});
    table.add("zoom", {"zoom X Y FACTOR", 3, 3, -1, zoom});
}

}  // namespace app
