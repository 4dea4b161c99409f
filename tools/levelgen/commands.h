#pragma once
// The tool's three commands. Each returns the process exit code and prints its own errors.
#include <cstdint>
#include <string>

namespace levelgen {

struct GenerateOptions {
    std::string out;
    std::uint64_t seed = 1;
    unsigned threads = 0;   // 0: one per available core
    std::string only;       // "" for everything, "set" or "set/n" for some levels only
};
int runGenerate(const GenerateOptions& options);

int runCheck(const std::string& out, unsigned threads);

struct ImportOptions {
    std::string left, right, out;
    std::string set = "imported";
    int level = 1;
};
int runImport(const ImportOptions& options);

}  // namespace levelgen
