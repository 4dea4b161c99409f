#pragma once
// Where the game finds its content: the authored folder, then the build's generated one;
// --content DIR (repeatable) replaces both.
#include <string>
#include <vector>

namespace app {

std::vector<std::string> contentRoots(const std::vector<std::string>& fromCommandLine);

}  // namespace app
