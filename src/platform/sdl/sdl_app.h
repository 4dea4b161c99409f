#pragma once
// The game in a real window (SDL2). The app builds the backend first, hands it to the
// engine, starts a scene and runs the loop:
//
//   std::string error;
//   auto backend = dt::makeSdlBackend(options, &error);
//   if (!backend) { std::fprintf(stderr, "%s\n", error.c_str()); return 1; }
//   dt::Engine engine(config, std::move(backend));
//   engine.startAt(scene);
//   return dt::runWindowed(engine, options);
//
// The window opens at 1280x720 (resizable, high-DPI aware) and shows the 1920x1080 game
// screen letterboxed in black; F11 toggles full screen; closing it quits the app (the
// components hear onAppQuit first); losing focus or being minimised pauses the app and
// coming back resumes it. Frames follow the display's vsync, or a 60 fps cap without it,
// and a frame that would look like the one on screen is neither drawn nor presented.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dt {

class Backend;
class Engine;

struct WindowOptions {
    int width = 1280, height = 720;  // window size in points
    bool sizeGiven = false;          // --window-size named it: the size kept from last time is not used
    bool fullscreen = false;         // start in desktop full screen
    bool vsync = true;
    bool softwareRenderer = false;   // force SDL's software renderer
    std::string title = "Double Take";

    // --screenshot FILE --exit-after SECONDS: at that moment of real time the window's
    // content is written as a PNG and the app quits. A screenshot without exit-after is
    // taken at the first drawn frame and the game goes on; exit-after alone just quits.
    std::string screenshotPath;
    double exitAfterSeconds = -1;
    // --screenshot-at SECONDS FILE (repeatable): further screenshots at those moments.
    std::vector<std::pair<double, std::string>> screenshotsAt;
};

// Opens the window. Null when it cannot, with one line in `error`; on a machine without a
// display that line says how to run headless or under a virtual X server.
std::unique_ptr<Backend> makeSdlBackend(const WindowOptions& options, std::string* error = nullptr);

// Runs frames until the app quits (window closed, the game quits, exit-after reached).
// Returns 0, or 1 when a screenshot could not be written or the engine has no SDL backend.
int runWindowed(Engine& engine, const WindowOptions& options);

}  // namespace dt
