/*
 * Turns one picture file into a level folder and reports on the console, returning 0 on success
 * and 1 when an Error is thrown. The target is prepared before the level is made, so a bad option
 * ends the run before any difference is tried, and the pack is recorded last, once the files are
 * written.
 */
#include <cstdio>

#include "commands.h"
#include "error.h"
#include "photo_maker.h"
#include "picture_file.h"

namespace levelgen {

int runPhoto(const PhotoOptions& o) {
    try {
        const cv::Mat picture = readPictureFile(o.picture);
        const LevelTarget target = prepareLevelTarget(o.target);
        // Set and number come from the prepared target, since in a pack the set is the pack's id.
        const PhotoLevel level = makePhotoLevel(picture, target.set, target.level, o.seed, o.difficulty);
        if (level.letterboxed)
            std::printf("levelgen photo: %s (%s) is not of the level's shape: placed in a %dx%d frame with a neutral grey "
                        "border, not stretched\n",
                        o.picture.c_str(), level.sourceSize.c_str(), level.left.cols, level.left.rows);
        for (const Region& r : level.data.regions)
            std::printf("levelgen photo: %s %-8s at (%d,%d %dx%d)\n", r.name.c_str(), r.kind.c_str(), r.rect.x, r.rect.y, r.rect.w,
                        r.rect.h);
        writeLevelFiles(target.dir, level.data, surfaceFromBgr(level.left), surfaceFromBgr(level.right));
        recordPackLevel(target);
        std::printf("levelgen photo: 15 differences written into %s\n", target.dir.c_str());
        return 0;
    } catch (const Error& e) {
        std::fprintf(stderr, "levelgen photo: %s: %s\n", o.picture.c_str(), e.what());
        return 1;
    }
}

}  // namespace levelgen
