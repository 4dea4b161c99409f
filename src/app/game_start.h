#pragma once
// What every run of the game does before its first frame, window or headless: the data
// folder and its log file, the game's components, the scene catalogue, the preference store
// (a broken one is moved aside now, not mid-frame), and the first scene.
#include <memory>
#include <stdexcept>
#include <string>

#include "app/command_line.h"

namespace dt {
class Backend;
class Engine;
}  // namespace dt

namespace app {

// A --scene that the catalogue does not know (a usage error: exit 2).
class UnknownSceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the engine on `backend` for these options. Throws std::runtime_error (data folder,
// store, catalogue), dt::SceneError (broken content) or UnknownSceneError.
std::unique_ptr<dt::Engine> makeEngine(const Options& options, std::unique_ptr<dt::Backend> backend);

// Loads the catalogue from the engine's content roots. Throws naming the roots searched.
void loadCatalogue(dt::Engine& engine);

// Build index 0, or `scene` reached the way the start-up path reaches it.
void startFirstScene(dt::Engine& engine, const std::string& scene);

}  // namespace app
