/*
 * Composes a level's scene, derives the picture pair from it and writes the result as a level
 * folder. The folder is created before writeLevelFiles, which expects it to exist.
 */
#include "level_maker.h"

#include <filesystem>

#include "composition.h"
#include "error.h"

namespace levelgen {

MadePair makeLevel(const std::string& set, int level, std::uint64_t seed) {
    const Theme& theme = themeFor(set);
    const std::string label = set + "/" + std::to_string(level);
    Rng rng = Rng::forLabel(seed, label);
    // A crowded composition may leave too little room; a fresh one from the same stream
    // keeps the result deterministic.
    for (int attempt = 0;; ++attempt) {
        Scene scene = composeLevel(theme, level, rng, 1024, 1027, kLevelPictureScale);
        try {
            return makeDifferences(scene, level, rng, label);
        } catch (const Error&) {
            // Attempts 0 to 4 give five compositions. The fifth failure is passed on, so a level
            // that never fits ends in an Error, not an endless loop.
            if (attempt == 4) throw;
        }
    }
}

void generateLevel(const std::string& out, const std::string& set, int level, std::uint64_t seed) {
    MadePair pair = makeLevel(set, level, seed);
    LevelData data{set, level, pair.left.width(), pair.left.height(), pair.regions, pair.setting};
    std::string dir = out + "/levels/" + set + "/" + std::to_string(level);
    std::filesystem::create_directories(dir);
    writeLevelFiles(dir, data, pair.left, pair.right);
}

}  // namespace levelgen
