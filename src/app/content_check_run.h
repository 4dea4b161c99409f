#pragma once
// doubletake --check-content: loads every scene of the catalogue and prints every error.
// Exit 1 when any scene fails, else 0 after "content ok: N scenes".
#include <iosfwd>

#include "app/command_line.h"

namespace app {

int checkContent(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
