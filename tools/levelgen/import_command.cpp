#include <cstdio>

#include "commands.h"
#include "error.h"
#include "importer.h"

namespace levelgen {

int runImport(const ImportOptions& o) {
    try {
        LevelData level = importLevel(o.left, o.right, o.out, o.set, o.level);
        std::printf("levelgen import: %zu differences written into %s\n", level.regions.size(), o.out.c_str());
        return 0;
    } catch (const Error& e) {
        std::fprintf(stderr, "levelgen import: %s\n", e.what());
        return 1;
    }
}

}  // namespace levelgen
