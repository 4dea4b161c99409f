#pragma once
// The window's own command-line options, for the app's parser to hand on:
//   --screenshot FILE           write the window's content as a PNG (at --exit-after, else
//                               at the first drawn frame)
//   --exit-after SECONDS        quit after that much real time
//   --screenshot-at SECONDS FILE   a further screenshot at that moment (repeatable)
//   --fullscreen                start in desktop full screen
//   --window-size WIDTHxHEIGHT  the window's first size in points (default 1280x720)
//   --software-renderer         draw with SDL's software renderer
// "--opt=value" works as well as "--opt value".
#include <stdexcept>
#include <string>
#include <vector>

#include "sdl_app.h"

namespace dt {

// Reads the option at args[i] into `out`. Returns how many arguments it took (0 when
// args[i] is not a window option). Throws std::invalid_argument naming the option when its
// value is missing or does not read.
int readWindowFlag(const std::vector<std::string>& args, size_t i, WindowOptions& out);

// One line per option, for the usage text.
const char* windowFlagsUsage();

}  // namespace dt
