#pragma once
// The driver's built-in commands, by group. Each group's file holds one handler per command.
#include <string>

namespace dt {
class SceneObject;
}

namespace app {

class CommandTable;
class Driver;
struct CommandResult;

void addTimeCommands(CommandTable& table);    // wait, frames, pause-app, resume-app, quit-app
void addInputCommands(CommandTable& table);   // tap, tap-world, press, call
void addGestureCommands(CommandTable& table); // drag, zoom
void addExpectCommands(CommandTable& table);  // expect-scene, -text, -active, -pref, -log, -sound, -time-scale
void addDumpCommands(CommandTable& table);    // dump-prefs, dump-tree, dump-colliders, screenshot
void addAdKitCommands(CommandTable& table);   // ad-kit (the scripted ad network)

// The object at a scene path, or null (handlers turn null into a failed expectation).
dt::SceneObject* findObject(Driver& driver, const std::string& path);
CommandResult noObject(const std::string& path);

// Numbers as the dumps print them: shortest form, no trailing zeros ("1.5", "-4.8", "0").
std::string formatNumber(double v);

}  // namespace app
