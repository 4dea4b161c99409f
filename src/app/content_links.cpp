/*
 * Finds symbolic links under the content folders whose resolved target lies in none of them. The
 * folders are resolved to real paths first, because link targets are resolved too and the two are
 * compared part by part. Each folder is then walked in turn and errors are gathered as texts, so
 * one bad link or unreadable folder does not keep the others from being checked.
 */
#include "app/content_links.h"

#include <algorithm>
#include <filesystem>

namespace app {

namespace fs = std::filesystem;

namespace {

// Compares whole path parts, not characters: /a/content2 is not within /a/content, while a folder
// counts as within itself.
bool within(const fs::path& p, const fs::path& folder) {
    auto [end, at] = std::mismatch(folder.begin(), folder.end(), p.begin(), p.end());
    return end == folder.end();
}

}  // namespace

std::vector<std::string> linksLeavingContent(const std::vector<std::string>& folders) {
    std::vector<fs::path> roots;
    std::error_code ec;
    for (const std::string& f : folders)
        if (fs::path real = fs::weakly_canonical(f, ec); !ec && fs::is_directory(real, ec)) roots.push_back(real);
    std::vector<std::string> errors;
    for (const fs::path& root : roots) {
        // Links are not followed here: a linked folder inside the content is walked as itself.
        for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_symlink(ec)) continue;
            const fs::path target = fs::weakly_canonical(it->path(), ec);
            if (ec) {
                errors.push_back(it->path().string() + ": a link that cannot be followed (" + ec.message() + ")");
                // The loop condition also tests ec, so an error already reported is cleared before
                // the walk goes on.
                ec.clear();
                continue;
            }
            // Tested against all roots, so a link from one content folder into another passes.
            if (std::none_of(roots.begin(), roots.end(), [&](const fs::path& r) { return within(target, r); }))
                errors.push_back(it->path().string() + ": a link that leads outside the content folders, to " +
                                 target.string());
        }
        if (ec) errors.push_back(root.string() + ": cannot be read (" + ec.message() + ")");
        ec.clear();
    }
    return errors;
}

}  // namespace app
