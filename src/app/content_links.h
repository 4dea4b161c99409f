#pragma once
// The content check's look at symbolic links: a link inside a content folder (or a pack)
// that leads outside all of them would let the game read a file the content never
// shipped, so each is reported as "link: leads outside the content folders, to TARGET".
// Links that lead to another place inside the folders are fine.
#include <string>
#include <vector>

namespace app {

std::vector<std::string> linksLeavingContent(const std::vector<std::string>& folders);

}  // namespace app
