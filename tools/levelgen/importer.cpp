/*
 * Turns two pictures into a level by finding where they differ. Pixels are compared into a mask,
 * the mask is grown and split into connected groups, and each group's changed pixels give a box,
 * which is padded to a size that can be tapped and merged with those it overlaps. importPictures
 * drives this: the boxes must match the required count and pass checkLevel before the level's
 * files are written and the pack is recorded. A pair that fails either test ends in an Error that
 * says where the differences lie.
 */
#include "picture_writer.h"
#include "importer.h"

#include <algorithm>
#include <filesystem>
#include <numeric>

#include "error.h"
#include "picture_file.h"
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
        // Far enough back that no cell counts as near a mark before the first one is met.
        int last = -1000000;
        // Runs past the end so that the last kImportGrow cells also get their turn as target.
        for (int i = 0; i < length + kImportGrow; ++i) {
            if (i < length && from[base + static_cast<std::size_t>(i) * step]) last = i;
            // The output trails the scan, so last already covers marks ahead of target as well as
            // behind it. With a grow of 3, a lone mark at 10 sets targets 7 (i = 10) to 13 (i =
            // 16).
            int target = i - kImportGrow;
            if (target >= 0 && target < length && i - last <= 2 * kImportGrow)
                to[base + static_cast<std::size_t>(target) * step] = 1;
        }
    }
}

// Union-find over pixel indices of the grown mask.
struct Components {
    // A root is its own parent and other cells point to a smaller index, so a group's root is its
    // lowest pixel index.
    std::vector<int> parent;
    explicit Components(std::size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    int find(int i) {
        while (parent[static_cast<std::size_t>(i)] != i) {
            int& p = parent[static_cast<std::size_t>(i)];
            // Points i at its grandparent on the way up, which shortens the path for later calls.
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
    // In a 1024x1027 picture the tap size is 88x88, so a single changed pixel first becomes 17x17,
    // then 90x90. Near an edge such a box is shifted inwards, not cut.
    return fitInside(core.grown(8), map.minTapWidth() + 2, map.minTapHeight() + 2, picture);
}

std::string place(const Rect& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h) + ")";
}

// The validator's failures, each region named with its place and size.
std::string withPlaces(const std::vector<std::string>& failures, const std::vector<Region>& regions) {
    std::string all;
    for (std::string f : failures) {
        // "set/1: Diff05: ..." names the region; its place and size follow its name.
        for (const Region& r : regions) {
            const std::string name = ": " + r.name + ": ";
            if (std::size_t at = f.find(name); at != std::string::npos) {
                // Inserts before the colon that closes the name, giving "set/1: Diff05 at (x,y
                // wxh): ...".
                f.insert(at + name.size() - 2, " at " + place(r.rect));
                break;
            }
        }
        all += (all.empty() ? "" : "; ") + f;
    }
    return all;
}

}  // namespace

// Both pictures must be of one size, as right is read at left's coordinates; importPictures
// compares the file sizes beforehand. The returned boxes do not overlap, and the list is empty
// when no pixel changed.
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
    // Growing along the rows and then growing that result along the columns gives the full square
    // at the cost of two linear passes. The second call swaps the strides to walk down each
    // column.
    growAlong(changed, rows, h, w, static_cast<std::size_t>(w), 1);
    growAlong(rows, grown, w, h, 1, static_cast<std::size_t>(w));
    // Join what touches (eight neighbours), then box each group's changed pixels.
    Components groups(grown.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int i = y * w + x;
            if (!grown[static_cast<std::size_t>(i)]) continue;
            // The left and the three upper neighbours are enough, since the other four look back
            // at this pixel when the scan reaches them.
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
            // The group's root selects its box, with -1 for none yet. Only changed pixels are
            // boxed, so growing the mask joins specks without enlarging their box.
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
                    // The unpadded boxes are united, so padding does not pile up. At 1024x1027,
                    // single pixels at x 500 and 580 in one row pad to 456..546 and 536..626,
                    // which overlap; their union is 81 wide and pads to 97.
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
    // Orders by bands 100 pixels high, then left to right: a box at (50,190) comes before one at
    // (700,110), as both lie in band 1.
    std::sort(regions.begin(), regions.end(), [](const Rect& a, const Rect& b) {
        return a.y / 100 != b.y / 100 ? a.y < b.y : a.x < b.x;
    });
    return regions;
}

ImportedLevel importPictures(const std::string& leftPath, const std::string& rightPath, const LevelTarget& target) {
    const cv::Mat leftFile = readPictureFile(leftPath);
    const cv::Mat rightFile = readPictureFile(rightPath);
    if (leftFile.size() != rightFile.size())
        throw Error("the pictures differ in size: " + leftPath + " is " + describeSize(leftFile) + ", " + rightPath + " is " +
                    describeSize(rightFile));
    const FramedPicture leftFramed = fitToFrame(leftFile, kMaxImportWidth, kMaxImportHeight);
    const FramedPicture rightFramed = fitToFrame(rightFile, kMaxImportWidth, kMaxImportHeight);
    Surface left = surfaceFromBgr(leftFramed.bgr);
    Surface right = surfaceFromBgr(rightFramed.bgr);
    ImportedLevel out{{target.set, target.level, left.width(), left.height(), {}}, leftFramed.letterboxed,
                      describeSize(leftFile), describeSize(leftFramed.bgr)};
    std::vector<Rect> regions = findDifferenceRegions(left, right);
    if (static_cast<int>(regions.size()) != ValidatorLimits::kRegions) {
        std::string where;
        for (const Rect& r : regions) where += (where.empty() ? " at " : ", ") + place(r);
        throw Error("found " + std::to_string(regions.size()) + (regions.size() == 1 ? " difference" : " differences") + ", needs " +
                    std::to_string(ValidatorLimits::kRegions) + where);
    }
    // Names are given after sorting, so their numbering follows the band order.
    for (std::size_t i = 0; i < regions.size(); ++i)
        out.data.regions.push_back({regionName(static_cast<int>(i)), regions[i], "imported"});
    LevelCheck check = checkLevel(out.data, left, right, target.set + "/" + std::to_string(target.level));
    if (!check.ok()) throw Error("the differences are not all fit to play: " + withPlaces(check.failures, out.data.regions));
    writeLevelFiles(target.dir, out.data, left, right);
    // Recorded last, so an exception while the files are written leaves the pack without this
    // level.
    recordPackLevel(target);
    return out;
}

// Shorthand for a target given by directory, set and level; it returns only the level data and
// drops the letterbox flag and the sizes.
LevelData importLevel(const std::string& leftPath, const std::string& rightPath, const std::string& outDir,
                      const std::string& set, int level) {
    LevelTargetOptions options;
    options.out = outDir;
    options.set = set;
    options.level = level;
    return importPictures(leftPath, rightPath, prepareLevelTarget(options)).data;
}

}  // namespace levelgen
