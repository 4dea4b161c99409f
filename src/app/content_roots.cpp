#include "app/content_roots.h"

namespace app {

std::vector<std::string> contentRoots(const std::vector<std::string>& fromCommandLine) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    std::vector<std::string> roots;
    for (const char* root : {DT_SOURCE_CONTENT_DIR, DT_GENERATED_CONTENT_DIR})
        if (root[0]) roots.emplace_back(root);
    return roots;
}

}  // namespace app
