#pragma once
// doubletake --check-content: loads every scene of the catalogue and prints every error:
// scenes that do not load, the texts (text_check.h), the level scenes and their pictures
// (level_check.h) and links out of the content folders (content_links.h).
// Exit 1 when anything is wrong, else 0 after "content ok: N scenes".
#include <iosfwd>

#include "app/command_line.h"

namespace app {

int checkContent(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
