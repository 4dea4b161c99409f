/*
 * Makes a spot-the-difference level from one picture. The picture is fitted to the level's frame
 * and divided into fifteen cells, and each cell gets one change: tryKind proposes candidates of
 * one kind, and judge keeps the first that is visible, stays in its cell and leaves no seam.
 * Accepted changes build up in the right picture while the left stays as it was. Unless all cells
 * succeed and the finished pair passes the validator, an Error is thrown and no level is returned.
 */
#include "photo_maker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <opencv2/imgproc.hpp>

#include "commands.h"
#include "error.h"
#include "perceptual_change.h"
#include "photo_changes.h"
#include "picture_file.h"
#include "rng.h"
#include "validator.h"

namespace levelgen {

namespace {

enum class Kind { Recolour, Removed, Added, Mirrored, Resize };
constexpr std::array<Kind, 5> kKinds = {Kind::Recolour, Kind::Removed, Kind::Added, Kind::Mirrored, Kind::Resize};

const char* kindName(Kind k) {
    switch (k) {
        case Kind::Recolour: return "recolour";
        case Kind::Removed: return "removed";
        case Kind::Added: return "added";
        case Kind::Mirrored: return "mirrored";
        case Kind::Resize: return "resize";
    }
    return "?";
}

// The sizes of what changes, in pixels of the 1024 px picture.
ShapeSizes sizesFor(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return {2500, 14000};
        case Difficulty::Hard: return {500, 3500};
        case Difficulty::Normal: break;
    }
    return {1100, 8000};
}

// A changed pixel, as the validator counts them: any channel moved by more than 12.
cv::Mat changedPixels(const cv::Mat& before, const cv::Mat& after) {
    cv::Mat diff, channels[3];
    cv::absdiff(before, after, diff);
    cv::split(diff, channels);
    // The strongest channel decides; the comparison gives a mask of 0 and 255 that countNonZero
    // and boundingRect read directly.
    return cv::max(cv::max(channels[0], channels[1]), channels[2]) > kChangedChannelDelta;
}

// The picture scaled to fit the frame exactly, letterboxed when its shape differs.
FramedPicture toFrame(const cv::Mat& picture) {
    const double scale = std::min(static_cast<double>(kFrameWidth) / picture.cols, static_cast<double>(kFrameHeight) / picture.rows);
    const int w = std::clamp(static_cast<int>(std::lround(picture.cols * scale)), 1, kFrameWidth);
    const int h = std::clamp(static_cast<int>(std::lround(picture.rows * scale)), 1, kFrameHeight);
    // Up to 10 pixels short of the frame counts as fitting and is stretched to fill it: 7 rows
    // short is stretched, 11 rows short gets a border.
    const bool fits = w >= kFrameWidth - 10 && h >= kFrameHeight - 10;
    cv::Mat scaled;
    const cv::Size size = fits ? cv::Size(kFrameWidth, kFrameHeight) : cv::Size(w, h);
    cv::resize(picture, scaled, size, 0, 0, scale < 1 ? cv::INTER_AREA : cv::INTER_CUBIC);
    if (fits) return {scaled, {0, 0, kFrameWidth, kFrameHeight}, false};
    // Centred with whole-number halves, so an odd leftover pixel goes to the right or bottom
    // border. The placed rectangle keeps later changes off the grey.
    FramedPicture out{cv::Mat(kFrameHeight, kFrameWidth, CV_8UC3, kLetterboxGrey), {(kFrameWidth - w) / 2, (kFrameHeight - h) / 2, w, h}, true};
    scaled.copyTo(out.bgr(cv::Rect(out.placed.x, out.placed.y, w, h)));
    return out;
}

// An accepted change: the region a player taps, which is larger than the changed pixels, and the
// kind of change made there.
struct Placed {
    Rect region;
    Kind kind;
};

// Holds the state of one level's making. Random choices all draw from rng_ in sequence, so adding
// or reordering a draw changes the level a given seed produces. run appends to cells_ and
// allObjects_, so it is meant to be called once per Maker.
class Maker {
public:
    Maker(const cv::Mat& left, const Rect& placed, int level, std::uint64_t seed, Difficulty d)
        : left_(left), right_(left.clone()), views_(makeViews(left, cv::Rect(placed.x, placed.y, placed.w, placed.h))), rng_(Rng::forLabel(seed, "photo")),
          sizes_(sizesFor(d)), floor_(ValidatorLimits::minVisiblePixels(level)), placed_(placed) {
        // judge asks for 1.15 times the floor, so much smaller shapes would be tried in vain. With
        // a floor of 1000, Hard's minimum of 500 becomes 1200.
        sizes_.minArea = std::max(sizes_.minArea, static_cast<int>(floor_ * 1.2));
    }

    // One change per cell; the reasons of the cells that got none.
    std::vector<Placed> run(std::vector<std::string>& misses) {
        const bool upright = placed_.h > placed_.w;
        const int cols = upright ? 3 : 5, rows = upright ? 5 : 3;
        std::vector<cv::Rect>& cells = cells_;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                // Multiplying before dividing makes neighbours share an edge and spreads the
                // rounding: 1024 pixels in 5 columns split at 204, 409, 614 and 819, and the last
                // ends exactly at 1024.
                const int x0 = placed_.x + placed_.w * c / cols, x1 = placed_.x + placed_.w * (c + 1) / cols;
                const int y0 = placed_.y + placed_.h * r / rows, y1 = placed_.y + placed_.h * (r + 1) / rows;
                // The gap is taken off both sides, so neighbouring cells lie 12 pixels apart.
                cells.emplace_back(x0 + kCellGap, y0 + kCellGap, x1 - x0 - 2 * kCellGap, y1 - y0 - 2 * kCellGap);
            }
        // Gathered from every cell before the first change, because Added may copy an object from
        // another cell. tryKind keeps pointers into allObjects_, so the list must not grow after
        // this loop.
        for (const cv::Rect& cell : cells)
            for (Shape& s : findObjects(views_, cell, sizes_)) allObjects_.push_back(std::move(s));
        const int start = rng_.between(0, static_cast<int>(kKinds.size()) - 1);
        std::vector<Placed> out;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            std::vector<Kind> order(kKinds.begin(), kKinds.end());
            rng_.shuffle(order);
            // Each place prefers another kind, so the fifteen are spread over all five.
            std::rotate(order.begin(), std::find(order.begin(), order.end(), kKinds[(start + i) % kKinds.size()]), order.end());
            std::optional<Placed> got;
            for (Kind k : order)
                if ((got = tryKind(k, cells[i]))) break;
            if (got) out.push_back(*got);
            else misses.push_back(placeName(cells[i]));
        }
        return out;
    }

    const cv::Mat& right() const { return right_; }
    // These four counts serve makePhotoLevel's error message and do not steer the search.
    int candidatesSeen() const { return candidates_; }
    int shapesFound() const { return shapes_; }
    int tooFaint() const { return tooFaint_; }
    int seams() const { return seams_; }

private:
    static constexpr int kCellGap = 6;    // keeps neighbouring places' regions apart
    static constexpr int kWorkMargin = 40;
    // A seam: the border's edge strength rises by half and by this many grey levels a pixel.
    static constexpr double kSeamRise = 1.5, kSeamStep = 4;

    std::string placeName(const cv::Rect& c) const {
        return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.width) + "x" + std::to_string(c.height) + ")";
    }

    // Patches a little smaller than the changes, so a grown or mirrored one stays in place.
    ShapeSizes patchSizes() const { return {sizes_.minArea, (sizes_.minArea + sizes_.maxArea) / 3}; }

    using Change = std::function<void(cv::Mat& work, const cv::Rect& workRect)>;

    // Queues candidate changes of one kind first, then runs them in turn and returns the first
    // that judge accepts. The queued lambdas hold pointers into allObjects_ and patches, so both
    // must outlive the loop at the end.
    std::optional<Placed> tryKind(Kind k, const cv::Rect& cell) {
        std::vector<Change> changes;
        const cv::Rect all(0, 0, left_.cols, left_.rows);
        // Changes work on a crop of the picture, so a shape's box is moved into the crop's
        // coordinates: box x 230 in a crop starting at 170 becomes 60. The shape is taken by
        // value, which leaves the stored one in place.
        auto local = [](Shape s, const cv::Rect& w) {
            s.box -= w.tl();
            return s;
        };
        std::vector<const Shape*> mine;
        for (const Shape& s : allObjects_)
            if ((s.box & cell) == s.box) mine.push_back(&s);
        // The objects of a cell are stored largest first, so without the shuffle the cut to four
        // would always keep the largest.
        rng_.shuffle(mine);
        if (mine.size() > 4) mine.resize(4);
        // In a busy picture (a painting, foliage) nothing stands alone: a textured patch of
        // the place is what is mirrored, grown or copied there instead.
        std::vector<Shape> patches;
        // Recolour is left out because it finds its own regions below, and Removed because it
        // needs a real object: without one it queues nothing and run goes on to the next kind.
        if (mine.empty() && k != Kind::Removed && k != Kind::Recolour)
            for (int t = 0; t < 3; ++t) {
                // A copy may come from any cell, but a patch to mirror or grow has to lie in the
                // cell being changed.
                const cv::Rect from = k == Kind::Added ? cells_[static_cast<std::size_t>(rng_.between(0, static_cast<int>(cells_.size()) - 1))] : cell;
                const cv::Point centre(from.x + rng_.between(from.width / 3, from.width * 2 / 3),
                                       from.y + rng_.between(from.height / 3, from.height * 2 / 3));
                // patchSizes lowers the upper limit and so the patch aimed for: sizes of 1100 to
                // 8000 become 1100 to 3033, and texturedPatch aims at their middle, 2066 instead
                // of 4550.
                if (std::optional<Shape> p = texturedPatch(views_, from, centre, patchSizes())) patches.push_back(std::move(*p));
            }
        // Done only after the patches are complete, since another push_back could move them and
        // leave these pointers dangling.
        for (const Shape& p : patches) mine.push_back(&p);
        shapes_ += static_cast<int>(mine.size());
        switch (k) {
            case Kind::Recolour:
                for (int t = 0; t < 14; ++t) {
                    const cv::Point seed(cell.x + rng_.between(cell.width / 8, cell.width * 7 / 8),
                                         cell.y + rng_.between(cell.height / 8, cell.height * 7 / 8));
                    if (std::optional<Shape> s = growRegion(views_, cell, seed, sizes_)) {
                        ++shapes_;
                        // The shape is captured by value because the optional ends with this pass.
                        // The hue and lightness are drawn when the change runs, not here, so later
                        // draws depend on how many candidates were tried.
                        changes.push_back([this, s = *s, local](cv::Mat& work, const cv::Rect& w) { recolour(work, local(s, w), rng_); });
                    }
                }
                // Where nothing is enclosed (a sky, a blurred background), a soft patch of textured colour.
                for (int t = 0; t < 6; ++t) {
                    const cv::Point centre(cell.x + rng_.between(cell.width / 4, cell.width * 3 / 4),
                                           cell.y + rng_.between(cell.height / 4, cell.height * 3 / 4));
                    if (std::optional<Shape> s = texturedPatch(views_, cell, centre, sizes_)) {
                        ++shapes_;
                        // Queued behind the grown regions, so a soft patch is tried only when none
                        // of those was accepted.
                        changes.push_back([this, s = *s, local](cv::Mat& work, const cv::Rect& w) { softRecolour(work, local(s, w), rng_); });
                    }
                }
                break;
            case Kind::Removed:
                for (const Shape* s : mine)
                    changes.push_back([s, local](cv::Mat& work, const cv::Rect& w) { removeObject(work, local(*s, w)); });
                break;
            case Kind::Mirrored:
                for (const Shape* s : mine)
                    changes.push_back([this, s, local](cv::Mat& work, const cv::Rect& w) { mirrorObject(work, left_(w), local(*s, w)); });
                break;
            case Kind::Resize:
                for (const Shape* s : mine) {
                    // The factor applies to each side, so the area grows by about 1.8 to 2.6
                    // times.
                    const double factor = rng_.range(1.35, 1.6);
                    changes.push_back(
                        [this, s, local, factor](cv::Mat& work, const cv::Rect& w) { growObject(work, left_(w), local(*s, w), factor); });
                }
                break;
            case Kind::Added: {
                // A copy of an object from anywhere, on a spot of this place where it fits.
                std::vector<const Shape*> sources;
                for (const Shape& s : allObjects_) sources.push_back(&s);
                for (const Shape& p : patches) sources.push_back(&p);
                rng_.shuffle(sources);
                if (sources.size() > 4) sources.resize(4);
                for (const Shape* s : sources) {
                    // Half the box plus the 4 pixels addCopy adds around the mask and 2 to spare.
                    // A box 60 wide gives hw = 36 and needs a cell at least 76 wide.
                    const int hw = s->box.width / 2 + 6, hh = s->box.height / 2 + 6;
                    if (cell.width < 2 * hw + 4 || cell.height < 2 * hh + 4) continue;
                    const cv::Point at(cell.x + rng_.between(hw + 2, cell.width - hw - 2), cell.y + rng_.between(hh + 2, cell.height - hh - 2));
                    // The source may lie outside the crop, so the whole left picture and the
                    // unshifted shape are passed; only the target point is made local.
                    changes.push_back([this, s, at](cv::Mat& work, const cv::Rect& w) { addCopy(work, left_, *s, at - w.tl()); });
                }
                break;
            }
        }
        // The margin gives blends some surroundings to work with and lets judge notice a change
        // that spills out of the cell. It is clipped to the picture.
        const cv::Rect workRect = cv::Rect(cell.x - kWorkMargin, cell.y - kWorkMargin, cell.width + 2 * kWorkMargin,
                                           cell.height + 2 * kWorkMargin) & all;
        for (const Change& change : changes) {
            ++candidates_;
            // Each candidate starts from a fresh copy of the right picture, so a rejected or
            // failed one leaves no trace.
            cv::Mat work = right_(workRect).clone();
            try {
                change(work, workRect);
            } catch (const cv::Exception&) {
                continue;  // OpenCV could not place it (a blend reaching the border): another one
            }
            if (std::optional<Placed> p = judge(work, workRect, cell, k)) return p;
        }
        return std::nullopt;
    }

    // Keeps a change that a player sees, that stays in its place and leaves no seam.
    std::optional<Placed> judge(const cv::Mat& work, const cv::Rect& workRect, const cv::Rect& cell, Kind k) {
        const cv::Mat before = right_(workRect);
        const cv::Mat changed = changedPixels(before, work);
        const cv::Rect cellLocal = cell - workRect.tl();
        const int inCell = cv::countNonZero(changed(cellLocal));
        // Rejects a candidate that changed nothing, or one with more changed pixels in the crop
        // than in the cell, meaning that some fall outside it.
        if (inCell == 0 || inCell != cv::countNonZero(changed)) return std::nullopt;
        const cv::Rect box = cv::boundingRect(changed);
        // Seen: the validator's floor, with room to spare.
        Surface a = surfaceFromBgr(before(box).clone()), b = surfaceFromBgr(work(box).clone());
        const PerceptualChange seen = measurePerceptualChange(a, b, {0, 0, box.width, box.height});
        // The scaled counts in seen cannot be used, as they follow the width of the crop: a box
        // 128 wide would be multiplied by 64. The raw counts are scaled by the full picture's
        // width instead.
        const double scale = referenceAreaScale(left_.cols);
        if (seen.pixels * scale < floor_ * 1.15 || seen.lightPixels * scale < ValidatorLimits::kMinLightPixels * 1.15) {
            ++tooFaint_;
            return std::nullopt;
        }
        // No seam: the border of what changed is not much sharper than it was.
        cv::Mat mask;
        // Growing by two pixels joins changed specks that lie close together, so the border
        // measured is mostly that of the whole change.
        cv::dilate(changed(box), mask, cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
        const cv::Rect whole(box.x + workRect.x, box.y + workRect.y, box.width, box.height);
        // beforeFull shares its pixels with right_, while afterFull is a copy, so right_ stays
        // unchanged until the seam test has passed.
        cv::Mat beforeFull = right_, afterFull = right_.clone();
        work(cellLocal).copyTo(afterFull(cell));
        const double edgeBefore = borderEdgeStrength(beforeFull, mask, whole);
        const double edgeAfter = borderEdgeStrength(afterFull, mask, whole);
        // The fixed step leaves room where the border was smooth: a strength of 0 may rise to 4,
        // and one of 6 may rise to 13.
        if (edgeAfter > edgeBefore * kSeamRise + kSeamStep) {
            ++seams_;
            return std::nullopt;
        }
        // Copying only the cell keeps out shifts beyond it that were too small for changedPixels
        // to count.
        afterFull(cell).copyTo(right_(cell));
        const WorldMapping map{left_.cols, left_.rows};
        const Rect cellRect{cell.x, cell.y, cell.width, cell.height};
        const Rect core{whole.x, whole.y, whole.width, whole.height};
        // The box is grown by 8 pixels and asked to be at least 2 over the smallest tap size, with
        // the cell as its bounds so that neighbouring regions stay apart.
        return Placed{fitInside(core.grown(8), map.minTapWidth() + 2, map.minTapHeight() + 2, cellRect), k};
    }

    cv::Mat left_, right_;
    PhotoViews views_;
    Rng rng_;
    ShapeSizes sizes_;
    // The fewest visible pixels the validator accepts at this level, compared in judge with counts
    // scaled to the reference width.
    double floor_;
    Rect placed_;
    std::vector<Shape> allObjects_;
    std::vector<cv::Rect> cells_;
    int candidates_ = 0, shapes_ = 0, tooFaint_ = 0, seams_ = 0;
};

}  // namespace

PhotoLevel makePhotoLevel(const cv::Mat& picture, const std::string& set, int level, std::uint64_t seed, Difficulty difficulty) {
    const FramedPicture framed = toFrame(picture);
    Maker maker(framed.bgr, framed.placed, level, seed, difficulty);
    std::vector<std::string> misses;
    const std::vector<Placed> placed = maker.run(misses);
    if (placed.size() != static_cast<std::size_t>(ValidatorLimits::kRegions)) {
        std::string where;
        for (const std::string& m : misses) where += (where.empty() ? "" : ", ") + m;
        // No shape found in any cell points to a flat picture; otherwise the message tells how
        // many candidates failed and why.
        const bool flat = maker.shapesFound() == 0;
        throw Error("cannot make " + std::to_string(ValidatorLimits::kRegions) + " fair differences: " +
                    std::to_string(misses.size()) + " of the 15 places have " +
                    (flat ? "nothing that stands out from its surroundings to change (a flat or single-colour picture?)"
                          : "no change a player would see without a visible seam (of " + std::to_string(maker.candidatesSeen()) +
                                " tried, " + std::to_string(maker.tooFaint()) + " too faint, " + std::to_string(maker.seams()) +
                                " with a seam)") +
                    ", at " + where + "; try another picture, another --seed or --difficulty easy");
    }
    PhotoLevel out{framed.bgr, maker.right(), {set, level, framed.bgr.cols, framed.bgr.rows, {}}, framed.letterboxed,
                   describeSize(picture)};
    // With no cell missed, placed follows the cells row by row, so region names run from left to
    // right and top to bottom.
    for (std::size_t i = 0; i < placed.size(); ++i)
        out.data.regions.push_back({regionName(static_cast<int>(i)), placed[i].region, kindName(placed[i].kind)});
    // judge saw each change alone and cropped; this checks the finished pair as a whole, with the
    // regions as they will be written.
    const LevelCheck check = checkLevel(out.data, surfaceFromBgr(out.left), surfaceFromBgr(out.right), set + "/" + std::to_string(level));
    if (!check.ok()) {
        std::string all;
        for (const std::string& f : check.failures) all += (all.empty() ? "" : "; ") + f;
        throw Error("the differences made are not all fit to play: " + all);
    }
    return out;
}

}  // namespace levelgen
