#pragma once
// Where the game finds its content, searched in this order:
//   1. every --content DIR, in the order given;
//   2. the installed content: the folder of the program itself (SDL's base path) when it
//      holds a catalogue, then <base>/../share/doubletake;
//   3. only when no installed content was found: the build tree (the authored content/
//      folder, then the build's generated folder).
// So an installed game runs from any folder with the source tree gone, and a --content
// folder overrides single files of the built-in content instead of replacing it.
#include <string>
#include <vector>

namespace app {

// Throws std::runtime_error naming a --content folder that does not exist.
std::vector<std::string> contentRoots(const std::vector<std::string>& extra);

// The same lookup with the program's folder and the build tree given, for tests.
std::vector<std::string> contentRoots(const std::vector<std::string>& extra, const std::string& programFolder,
                                      const std::vector<std::string>& buildTree);

}  // namespace app
