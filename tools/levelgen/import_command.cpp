/*
 * Runs one import: the target is prepared first, then both pictures are imported into it and the
 * result is reported on stdout with exit code 0. An Error from either step goes to stderr with
 * exit code 1.
 */
#include <cstdio>

#include "commands.h"
#include "error.h"
#include "importer.h"

namespace levelgen {

int runImport(const ImportOptions& o) {
    try {
        const LevelTarget target = prepareLevelTarget(o.target);
        const ImportedLevel level = importPictures(o.left, o.right, target);
        if (level.letterboxed)
            std::printf("levelgen import: the pictures (%s) are not of the level's shape: placed in a %s frame with a neutral "
                        "grey border, not stretched\n",
                        level.sourceSize.c_str(), level.frameSize.c_str());
        std::printf("levelgen import: %zu differences written into %s%s\n", level.data.regions.size(), target.dir.c_str(),
                    target.pack.empty() ? "" : (" (pack \"" + target.title + "\", level " + std::to_string(target.level) + ")").c_str());
        return 0;
    } catch (const Error& e) {
        std::fprintf(stderr, "levelgen import: %s\n", e.what());
        return 1;
    }
}

}  // namespace levelgen
