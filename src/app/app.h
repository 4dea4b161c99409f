#pragma once
// The doubletake program behind main(): parses the command line and runs the window, the
// headless driver, the store dump or the content check. Returns the process exit status.
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
