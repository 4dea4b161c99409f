#include "importer.h"

#include <algorithm>
#include <filesystem>
#include <numeric>

#include "error.h"
#include "pixel_change.h"
#include "validator.h"

namespace levelgen {
namespace {

// Marks in `to` every cell within kImportGrow of a marked cell of `from`, along one axis:
// `lines` lines of `length` cells, line l's cell i at l * lineStride + i * step.
void growAlong(const std::vector<unsigned char>& from, std::vector<unsigned char>& to, int lines, int length,
               std::size_t lineStride, std::size_t step) {
    for (int l = 0; l < lines; ++l) {
        const std::size_t base = static_cast<std::size_t>(l) * lineStride;
        int last = -1000000;
        for (int i = 0; i < length + kImportGrow; ++i) {
            if (i < length && from[base + static_cast<std::size_t>(i) * step]) last = i;
            int target = i - kImportGrow;
            if (target >= 0 && target < length && i - last <= 2 * kImportGrow)
                to[base + static_cast<std::size_t>(target) * step] = 1;
        }
    }
}

// Union-find over pixel indices of the grown mask.
struct Components {
    std::vector<int> parent;
    explicit Components(std::size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    int find(int i) {
        while (parent[static_cast<std::size_t>(i)] != i) {
            int& p = parent[static_cast<std::size_t>(i)];
            p = parent[static_cast<std::size_t>(p)];
            i = p;
        }
        return i;
    }
    void join(int a, int b) {
        a = find(a);
        b = find(b);
        if (a != b) parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
    }
};

// Pads a core box to the tap size and keeps it inside the picture.
Rect padToTap(const Rect& core, const WorldMapping& map, const Rect& picture) {
    return fitInside(core.grown(8), map.minTapWidth() + 2, map.minTapHeight() + 2, picture);
}

std::string place(const Rect& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h) + ")";
}

}  // namespace

std::vector<Rect> findDifferenceRegions(const Surface& left, const Surface& right) {
    const int w = left.width(), h = left.height();
    left.flush();
    right.flush();
    // Threshold, then grow by a square of kImportGrow so nearby specks touch.
    std::vector<unsigned char> changed(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            changed[static_cast<std::size_t>(y) * w + x] = comparePixels(left.pixel(x, y), right.pixel(x, y)).changed;
    std::vector<unsigned char> rows(changed.size(), 0), grown(changed.size(), 0);
    growAlong(changed, rows, h, w, static_cast<std::size_t>(w), 1);
    growAlong(rows, grown, w, h, 1, static_cast<std::size_t>(w));
    // Join what touches (eight neighbours), then box each group's changed pixels.
    Components groups(grown.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int i = y * w + x;
            if (!grown[static_cast<std::size_t>(i)]) continue;
            if (x > 0 && grown[static_cast<std::size_t>(i - 1)]) groups.join(i, i - 1);
            if (y > 0) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx;
                    if (nx >= 0 && nx < w && grown[static_cast<std::size_t>(i - w + dx)]) groups.join(i, i - w + dx);
                }
            }
        }
    std::vector<Rect> core;
    std::vector<int> coreOfGroup(grown.size(), -1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int i = y * w + x;
            if (!changed[static_cast<std::size_t>(i)]) continue;
            int& index = coreOfGroup[static_cast<std::size_t>(groups.find(i))];
            if (index < 0) {
                index = static_cast<int>(core.size());
                core.push_back({x, y, 1, 1});
            } else {
                core[static_cast<std::size_t>(index)] = core[static_cast<std::size_t>(index)].united({x, y, 1, 1});
            }
        }

    // Pad each to the tap size; padded boxes that overlap become one difference.
    const WorldMapping map{w, h};
    const Rect picture{0, 0, w, h};
    // Passes until nothing merges; each pass folds every overlapping box into the first.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < core.size(); ++i) {
            for (std::size_t j = i + 1; j < core.size();) {
                if (padToTap(core[i], map, picture).overlaps(padToTap(core[j], map, picture))) {
                    core[i] = core[i].united(core[j]);
                    core[j] = core.back();
                    core.pop_back();
                    merged = true;
                    j = i + 1;  // the grown box may now reach earlier ones
                } else {
                    ++j;
                }
            }
        }
    }
    std::vector<Rect> regions;
    for (const Rect& c : core) regions.push_back(padToTap(c, map, picture));
    std::sort(regions.begin(), regions.end(), [](const Rect& a, const Rect& b) {
        return a.y / 100 != b.y / 100 ? a.y < b.y : a.x < b.x;
    });
    return regions;
}

LevelData importLevel(const std::string& leftPath, const std::string& rightPath, const std::string& outDir,
                      const std::string& set, int level) {
    std::error_code ec;
    if (!std::filesystem::is_directory(outDir, ec)) throw Error(outDir + ": output folder does not exist");
    Surface left = Surface::readPng(leftPath);
    Surface right = Surface::readPng(rightPath);
    if (left.width() != right.width() || left.height() != right.height())
        throw Error("the pictures differ in size: " + leftPath + " is " + std::to_string(left.width()) + "x" +
                    std::to_string(left.height()) + ", " + rightPath + " is " + std::to_string(right.width()) + "x" +
                    std::to_string(right.height()));
    std::vector<Rect> regions = findDifferenceRegions(left, right);
    if (static_cast<int>(regions.size()) != ValidatorLimits::kRegions) {
        std::string where;
        for (const Rect& r : regions) where += (where.empty() ? " at " : ", ") + place(r);
        throw Error("found " + std::to_string(regions.size()) + (regions.size() == 1 ? " difference" : " differences") + ", needs " +
                    std::to_string(ValidatorLimits::kRegions) + where);
    }
    LevelData data{set, level, left.width(), left.height(), {}};
    for (std::size_t i = 0; i < regions.size(); ++i) data.regions.push_back({regionName(static_cast<int>(i)), regions[i], "imported"});
    LevelCheck check = checkLevel(data, left, right, set + "/" + std::to_string(level));
    if (!check.ok()) {
        std::string all;
        for (const std::string& f : check.failures) all += (all.empty() ? "" : "; ") + f;
        throw Error("the differences are not all fit to play: " + all);
    }
    writeLevelFiles(outDir, data, left, right);
    return data;
}

}  // namespace levelgen
