/*
 * Builds the ordered list of folders to search for content. The one-argument form checks the extra
 * folders, then hands them on with SDL's base path and two folders fixed at build time. The
 * three-argument form does the lookup, and the catalogue file on disk decides whether the build
 * tree is added.
 */
#include "app/content_roots.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>
#include <stdexcept>

namespace app {

namespace {

constexpr const char* kMarker = "catalogue.json";

bool holdsContent(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / kMarker, ec);
}

std::string programFolder() {
    char* base = SDL_GetBasePath();
    // An empty result makes contentRoots skip the installed places and fall back to the build
    // tree.
    if (!base) return {};
    std::string folder = base;
    // SDL hands over ownership of the string, so it is copied before being freed.
    SDL_free(base);
    return folder;
}

}  // namespace

std::vector<std::string> contentRoots(const std::vector<std::string>& extra, const std::string& program,
                                      const std::vector<std::string>& buildTree) {
    namespace fs = std::filesystem;
    std::vector<std::string> roots = extra;
    bool installed = false;
    if (!program.empty()) {
        const fs::path base(program);
        // Both places may be added. With a base of /opt/game/bin/ the second becomes
        // /opt/game/share/doubletake once normalised.
        for (const fs::path& candidate : {base, base / ".." / "share" / "doubletake"}) {
            if (!holdsContent(candidate)) continue;
            roots.push_back(candidate.lexically_normal().string());
            installed = true;
        }
    }
    if (!installed)
        for (const std::string& root : buildTree)
            if (!root.empty()) roots.push_back(root);
    return roots;
}

std::vector<std::string> contentRoots(const std::vector<std::string>& extra) {
    for (const std::string& folder : extra) {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec))
            throw std::runtime_error("--content " + folder + ": no such folder");
    }
    return contentRoots(extra, programFolder(), {DT_SOURCE_CONTENT_DIR, DT_GENERATED_CONTENT_DIR});
}

}  // namespace app
