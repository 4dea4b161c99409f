#pragma once
// Which ad network a run of the game gets: the window plays the simulated network (its
// settings from the settings file, `--ads` over them); the headless driver gets the scripted
// one, whose loads fail at once ("No fill") until a script says otherwise with `ad-kit`.
namespace dt {
class Engine;
}

namespace app {

struct Options;

void installAdNetwork(dt::Engine& engine, const Options& options);

}  // namespace app
