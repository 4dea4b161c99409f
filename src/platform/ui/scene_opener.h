#pragma once
// A button's way to another screen: Open loads the scene named in `scene`, OpenScene the one
// it is given. Any screen can carry it; it knows nothing of the game. A name the catalogue
// does not hold is refused by the engine's loader (one log line, the screen stays).
#include <string>

#include "../component.h"
#include "../registry.h"

namespace dt {

class SceneOpener : public ComponentOf<SceneOpener> {
public:
    std::string scene;

    void Open();
    void OpenScene(std::string sceneName);
    static void reflect(TypeBuilder<SceneOpener>& t);
};

}  // namespace dt
