/*
 * Checks levels on disk and reports the findings as printed tables, stderr lines and an exit code.
 * Unless it has to stop early, each command builds a list of level folders and passes it to
 * checkLevels with the problems already found. Worker threads then load and check the levels, each
 * job filling its own Loaded, and the results are grouped by set afterwards for the tables and
 * contact sheets. An Error in one level becomes one more failure and does not stop the others.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>

#include "picture_writer.h"
#include "commands.h"
#include "contact_sheet.h"
#include "error.h"
#include "level_maker.h"
#include "pack_writer.h"
#include "parallel.h"
#include "validator.h"

namespace levelgen {
namespace {

// Result slot for one level, filled by a single job. The left picture stays in memory for the
// contact sheets, while the right one is dropped when its job ends. A non-empty error keeps the
// level out of the tables and sheets.
struct Loaded {
    LevelData data;
    Surface left{1, 1, false};
    LevelCheck check;
    std::string error;
};

// A region's size in pixels and in world units of tap area.
std::string size(const Rect& r, const WorldMapping& map) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%dx%d (%.2fx%.2f)", r.w, r.h, map.w(r.w), map.h(r.h));
    return buf;
}

// Per set: the tap areas, how plainly the differences show (pixels changed by dE > 15 at
// 1024 px width: smallest, median, smallest in the first levels), the settings used and
// the largest plain, empty patch of any picture.
void printTable(const std::vector<std::string>& sets, const std::map<std::string, std::vector<Loaded*>>& bySet) {
    std::printf("%-16s %6s %20s %20s %9s %9s %9s %8s %8s %8s\n", "set", "levels", "smallest region", "median region",
                "min seen", "median", "min 1-4", "outside", "settings", "plain %");
    for (const std::string& set : sets) {
        auto it = bySet.find(set);
        if (it == bySet.end()) continue;
        std::vector<Rect> rects;
        std::vector<double> seen;
        std::set<std::string> settings;
        // The first level's picture size sets the scale for the whole set. front() needs no test,
        // because a set enters bySet only together with a level.
        WorldMapping map{it->second.front()->data.width, it->second.front()->data.height};
        // An easiest of -1 means no early level has shown a difference yet, and is printed as it
        // is if none does.
        double easiest = -1, plain = 0;
        long outside = 0;
        for (const Loaded* l : it->second) {
            outside += l->check.visibleOutside;
            plain = std::max(plain, l->check.plainShare);
            if (!l->data.setting.empty()) settings.insert(l->data.setting);
            for (const RegionCheck& rc : l->check.regions) {
                rects.push_back(rc.region.rect);
                seen.push_back(rc.visible.scaled);
                if (l->data.level <= ValidatorLimits::kEasyLevels && (easiest < 0 || rc.visible.scaled < easiest))
                    easiest = rc.visible.scaled;
            }
        }
        // After sorting, the element at half the count serves as the median: with four regions
        // that is index 2, the larger of the middle two.
        std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) { return a.area() < b.area(); });
        std::sort(seen.begin(), seen.end());
        std::string smallest = rects.empty() ? "-" : size(rects.front(), map);
        std::string median = rects.empty() ? "-" : size(rects[rects.size() / 2], map);
        std::printf("%-16s %6zu %20s %20s %9.0f %9.0f %9.0f %8ld %8zu %8.1f\n", set.c_str(), it->second.size(),
                    smallest.c_str(), median.c_str(), seen.empty() ? 0 : seen.front(),
                    seen.empty() ? 0 : seen[seen.size() / 2], easiest, outside, settings.size(), plain * 100);
    }
}

// Each level's setting and its plainest and subtlest difference, one line per level.
void printLevels(const std::vector<std::string>& sets, const std::map<std::string, std::vector<Loaded*>>& bySet) {
    for (const std::string& set : sets) {
        auto it = bySet.find(set);
        if (it == bySet.end()) continue;
        std::printf("%s:\n", set.c_str());
        for (const Loaded* l : it->second) {
            // A level without regions keeps these starting values and prints -1 .. 0.
            double lo = -1, hi = 0;
            for (const RegionCheck& rc : l->check.regions) {
                lo = lo < 0 ? rc.visible.scaled : std::min(lo, rc.visible.scaled);
                hi = std::max(hi, rc.visible.scaled);
            }
            std::printf("  %2d  %-24s seen %6.0f .. %6.0f  plain %4.1f%%\n", l->data.level,
                        l->data.setting.empty() ? "-" : l->data.setting.c_str(), lo, hi, l->check.plainShare * 100);
        }
    }
}

}  // namespace

namespace {

struct LevelToCheck {
    std::string set;
    int level;
    std::string dir;
};

// Checks the levels in parallel, prints the tables and every failure (after the ones given),
// writes contact sheets into sheetsDir unless it is empty; the exit code.
int checkLevels(const std::vector<LevelToCheck>& list, std::vector<std::string> failures, const std::vector<std::string>& sets,
                unsigned threads, const std::string& sheetsDir) {
    namespace fs = std::filesystem;
    // Held by pointer so that a Loaded keeps its address while the vector grows, since jobs store
    // that address before later levels are added.
    std::vector<std::unique_ptr<Loaded>> levels;
    std::vector<std::function<void()>> jobs;
    for (const LevelToCheck& c : list) {
        levels.push_back(std::make_unique<Loaded>());
        Loaded* l = levels.back().get();
        l->data.set = c.set;
        l->data.level = c.level;
        // The job has its own copy of c and writes to no Loaded but its own, so the jobs need no
        // lock between them.
        jobs.push_back([l, c] {
            std::string label = c.set + "/" + std::to_string(c.level);
            try {
                l->data = readLevelJson(c.dir + "/level.json");
                l->left = readLevelPicture(c.dir + "/left" + kLevelPictureExtension);
                Surface right = readLevelPicture(c.dir + "/right" + kLevelPictureExtension);
                l->check = checkLevel(l->data, l->left, right, label);
                // Must follow the assignment to l->check, which replaces the whole result, failure
                // list included.
                for (std::string& f : checkDiffObjects(c.dir + "/diffs.json", l->data, label))
                    l->check.failures.push_back(std::move(f));
            } catch (const Error& e) {
                l->error = label + ": " + e.what();
            }
        });
    }
    // The results are read below without a lock, so this call must not return before the last job
    // has ended.
    runParallel(jobs, threads ? threads : defaultThreads());

    std::map<std::string, std::vector<Loaded*>> bySet;
    for (auto& l : levels) {
        if (!l->error.empty()) failures.push_back(l->error);
        else bySet[l->data.set].push_back(l.get());
        // Failures found before an error cut the level short are still reported.
        for (const std::string& f : l->check.failures) failures.push_back(f);
    }
    printTable(sets, bySet);
    printLevels(sets, bySet);

    if (!sheetsDir.empty()) {
        fs::create_directories(sheetsDir);
        for (const auto& [set, entriesOf] : bySet) {
            std::vector<SheetEntry> entries;
            for (Loaded* l : entriesOf) entries.push_back({l->data, &l->left});
            writeContactSheet(sheetsDir + "/contact_" + set + ".png", set, entries);
        }
    }
    for (const std::string& f : failures) std::fprintf(stderr, "levelgen check: %s\n", f.c_str());
    if (!failures.empty()) {
        std::fprintf(stderr, "levelgen check: %zu problems\n", failures.size());
        return 1;
    }
    std::printf("levelgen check: %zu levels pass\n", levels.size());
    return 0;
}

}  // namespace

int runCheck(const std::string& out, unsigned threads) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(out + "/levels")) {
        std::fprintf(stderr, "levelgen check: %s/levels: no such folder (run levelgen generate first)\n", out.c_str());
        return 1;
    }
    // Every set the tool makes must be complete, and any other set found is checked too.
    std::vector<std::string> sets = allSets();
    for (const auto& entry : fs::directory_iterator(out + "/levels"))
        if (entry.is_directory() && std::find(sets.begin(), sets.end(), entry.path().filename().string()) == sets.end())
            sets.push_back(entry.path().filename().string());
    // The known sets keep their own order at the front. Only the extras behind them are sorted,
    // since a directory iterator promises no order.
    std::sort(sets.begin() + static_cast<long>(allSets().size()), sets.end());

    std::vector<LevelToCheck> list;
    std::vector<std::string> missing;
    for (const std::string& set : sets) {
        bool known = std::find(allSets().begin(), allSets().end(), set) != allSets().end();
        int count = known ? kLevelsPerSet : 0;
        // An unknown set has no fixed level count, so its highest folder number serves: folders 1,
        // 2 and 5 give 5, and 3 and 4 are then reported missing. For a name that does not start
        // with a number atoi returns 0, which leaves the count alone.
        if (!known)
            for (const auto& entry : fs::directory_iterator(out + "/levels/" + set))
                if (entry.is_directory()) count = std::max(count, std::atoi(entry.path().filename().c_str()));
        for (int n = 1; n <= count; ++n) {
            std::string dir = out + "/levels/" + set + "/" + std::to_string(n);
            if (!fs::is_directory(dir)) missing.push_back(set + "/" + std::to_string(n) + ": missing level folder " + dir);
            else list.push_back({set, n, dir});
        }
    }
    return checkLevels(list, missing, sets, threads, out + "/check");
}

int runCheckPack(const std::string& pack, unsigned threads) {
    std::vector<std::string> problems;
    PackContents contents = readPackContents(pack, problems);
    std::vector<LevelToCheck> list;
    for (int n = 1; n <= contents.levels; ++n) list.push_back({contents.id, n, pack + "/" + std::to_string(n)});
    // Problems from reading the pack are listed first and make the exit code 1 even if the levels
    // pass. The empty sheetsDir means no contact sheets are written.
    return checkLevels(list, problems, {contents.id}, threads, "");
}

int runCheckLevel(const std::string& level, unsigned threads) {
    std::string set = "level";
    int n = 1;
    try {
        // Read ahead of the job, which reads it again, because the tables look levels up by the
        // set named in level.json and the name passed on has to match.
        const LevelData data = readLevelJson(level + "/level.json");
        set = data.set;
        n = data.level;
    } catch (const Error& e) {
        std::fprintf(stderr, "levelgen check: %s\n", e.what());
        return 1;
    }
    return checkLevels({{set, n, level}}, {}, {set}, threads, "");
}

}  // namespace levelgen
