#pragma once
// The tool's commands. Each returns the process exit code and prints its own errors.
#include <cstdint>
#include <string>

#include "pack_writer.h"

namespace levelgen {

struct GenerateOptions {
    std::string out;
    std::uint64_t seed = 1;
    unsigned threads = 0;   // 0: one per available core
    std::string only;       // "" for everything, "set" or "set/n" for some levels only
};
int runGenerate(const GenerateOptions& options);

int runCheck(const std::string& out, unsigned threads);
int runCheckPack(const std::string& pack, unsigned threads);    // one level pack folder
int runCheckLevel(const std::string& level, unsigned threads);  // one level folder

struct ImportOptions {
    std::string left, right;
    LevelTargetOptions target;
};
int runImport(const ImportOptions& options);

enum class Difficulty { Easy, Normal, Hard };

struct PhotoOptions {
    std::string picture;
    LevelTargetOptions target;
    std::uint64_t seed = 1;
    Difficulty difficulty = Difficulty::Normal;
};
int runPhoto(const PhotoOptions& options);

}  // namespace levelgen
