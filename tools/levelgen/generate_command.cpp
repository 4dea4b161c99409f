/*
 * Turns the generate options into a list of jobs, runs them in parallel and maps the outcome to an
 * exit code. The filter is parsed and checked before a job is queued, so a bad one fails with no
 * level generated.
 */
#include <cstdio>
#include <filesystem>
#include <functional>

#include "assets.h"
#include "commands.h"
#include "error.h"
#include "level_maker.h"
#include "parallel.h"
#include "theme.h"

namespace levelgen {

int runGenerate(const GenerateOptions& o) {
    try {
        std::filesystem::create_directories(o.out);
        std::string onlySet = o.only.substr(0, o.only.find('/'));
        // "name/3" gives level 3 and "name" gives 0, which stands for every level; "name/x" also
        // parses to 0, but its slash sends it to the range check below.
        int onlyLevel = o.only.find('/') == std::string::npos ? 0 : std::atoi(o.only.c_str() + o.only.find('/') + 1);
        if (!onlySet.empty()) themeFor(onlySet);  // names the unknown set
        if (o.only.find('/') != std::string::npos && (onlyLevel < 1 || onlyLevel > kLevelsPerSet))
            throw Error("--only " + o.only + ": no such level (levels are 1.." + std::to_string(kLevelsPerSet) + ")");
        // Art and sounds first: the music is the longest single job.
        std::vector<std::function<void()>> jobs;
        if (o.only.empty()) addAssetJobs(o.out, o.seed, jobs);
        for (const std::string& set : allSets()) {
            if (!onlySet.empty() && set != onlySet) continue;
            for (int n = 1; n <= kLevelsPerSet; ++n) {
                if (onlyLevel && n != onlyLevel) continue;
                // The set and n are copied because the jobs run after the loops have moved on; o
                // is held by reference.
                jobs.push_back([&o, set, n] { generateLevel(o.out, set, n, o.seed); });
            }
        }
        runParallel(jobs, o.threads ? o.threads : defaultThreads());
        std::printf("levelgen: wrote %zu jobs into %s\n", jobs.size(), o.out.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "levelgen generate: %s\n", e.what());
        return 1;
    }
}

}  // namespace levelgen
