/*
 * Measures a pair of pictures against the level's region list and gathers broken rules as lines of
 * text, so one run can report several problems. The list is checked by its geometry first; then
 * one pass over the pixels shares the changes out between the regions and the outside, and the
 * last steps judge those totals. Limits are stated for a 1024 px wide picture, so counts and
 * distances are converted before they are compared.
 */
#include "validator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "plain_patch.h"

namespace levelgen {
namespace {

// Both values are passed even when the format uses one; C ignores the spare argument. Text beyond
// 63 characters is cut.
std::string fmt(const char* format, double a, double b = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

std::string where(const Rect& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h) + ")";
}

}  // namespace

LevelCheck checkLevel(const LevelData& level, const Surface& left, const Surface& right, const std::string& label) {
    LevelCheck out;
    out.label = label;
    auto fail = [&](const std::string& what) { out.failures.push_back(label + ": " + what); };

    if (left.width() != right.width() || left.height() != right.height()) {
        fail("the pictures differ in size (" + std::to_string(left.width()) + "x" + std::to_string(left.height()) +
             " and " + std::to_string(right.width()) + "x" + std::to_string(right.height()) + ")");
        // Nothing below can run on unequal sizes, because the pixel pass reads both pictures
        // within the left one's bounds. The other failures let the check go on.
        return out;
    }
    if (level.width != left.width() || level.height != left.height())
        fail("level.json says " + std::to_string(level.width) + "x" + std::to_string(level.height) +
             " but the pictures are " + std::to_string(left.width()) + "x" + std::to_string(left.height()));
    if (static_cast<int>(level.regions.size()) != ValidatorLimits::kRegions)
        fail("has " + std::to_string(level.regions.size()) + " regions, needs " +
             std::to_string(ValidatorLimits::kRegions));

    const WorldMapping map{left.width(), left.height()};
    const Rect picture{0, 0, left.width(), left.height()};
    std::set<std::string> names;
    for (std::size_t i = 0; i < level.regions.size(); ++i) {
        const Region& r = level.regions[i];
        if (!names.insert(r.name).second) fail(r.name + ": the name is used twice");
        if (r.rect.clipped(picture) != r.rect) fail(r.name + ": " + where(r.rect) + " reaches outside the picture");
        // The 1e-9 keeps rounding from refusing a size exactly on the limit. The 0.80 in the
        // message is plain text and does not follow kMinTap.
        if (map.w(r.rect.w) < WorldMapping::kMinTap - 1e-9 || map.h(r.rect.h) < WorldMapping::kMinTap - 1e-9)
            fail(r.name + ": tap area " + fmt("%.2f x %.2f", map.w(r.rect.w), map.h(r.rect.h)) +
                 " world units, needs at least 0.80 x 0.80");
        // Starting at i + 1 tests each pair once and reports it under the earlier region.
        for (std::size_t j = i + 1; j < level.regions.size(); ++j)
            if (r.rect.overlaps(level.regions[j].rect)) fail(r.name + ": overlaps " + level.regions[j].name);
    }

    // One pass over the pair: every changed pixel goes to the regions that hold it, or
    // counts as outside.
    out.regions.reserve(level.regions.size());
    // Same order as level.regions, so one index serves this list and boundsOf.
    for (const Region& r : level.regions) out.regions.push_back({r, {}});
    std::vector<Rect> boundsOf(level.regions.size());
    // Outside the regions a lossy picture format leaves faint noise, which is fine; a spot a
    // player could take for a difference is not. Visible changes outside are counted per
    // cell of 32 px at 1024 px width.
    const int cell = std::max(1, 32 * left.width() / kReferenceWidth);
    // Rounded up so a partial cell at the right or bottom edge has its own counter: at 1100 px
    // wide a cell is 34 px, giving 33 columns, the last 12 px wide.
    const int cols = (left.width() + cell - 1) / cell, rows = (left.height() + cell - 1) / cell;
    std::vector<int> strayInCell(static_cast<std::size_t>(cols * rows), 0);
    Rect strayBounds;
    // Cairo may hold drawing back until a flush, so this comes before the direct pixel reads.
    left.flush();
    right.flush();
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            PixelDelta d = comparePixels(left.pixel(x, y), right.pixel(x, y));
            if (!d.changed) continue;
            bool held = false;
            // No break on a match: overlapping regions are reported but still measured, and a
            // shared pixel counts for each of them.
            for (std::size_t i = 0; i < out.regions.size(); ++i) {
                if (!out.regions[i].region.rect.contains(x, y)) continue;
                held = true;
                ChangeStats& s = out.regions[i].stats;
                ++s.changed;
                boundsOf[i] = boundsOf[i].united({x, y, 1, 1});
            }
            if (!held) {
                ++out.changedOutside;
                if (deltaE76(toLab(left.pixel(x, y)), toLab(right.pixel(x, y))) > kVisibleDeltaE) {
                    ++out.visibleOutside;
                    ++strayInCell[static_cast<std::size_t>((y / cell) * cols + x / cell)];
                    strayBounds = strayBounds.united({x, y, 1, 1});
                }
            }
        }
    }
    for (std::size_t i = 0; i < out.regions.size(); ++i) {
        // Pass or fail rests on the visible figures; the raw stats are only recorded. A region
        // short of visible pixels skips the lightness test, so it gets one message here, not two.
        RegionCheck& rc = out.regions[i];
        rc.stats.bounds = boundsOf[i];
        rc.visible = measurePerceptualChange(left, right, rc.region.rect);
        const double needed = ValidatorLimits::minVisiblePixels(level.level);
        if (rc.visible.scaled < needed)
            fail(rc.region.name + ": only " + fmt("%.0f", rc.visible.scaled) + " visibly changed pixels (dE > 15, at 1024 px width), needs " +
                 fmt("%.0f", needed) + (level.level <= ValidatorLimits::kEasyLevels ? " in the first levels" : ""));
        else if (rc.visible.lightScaled < ValidatorLimits::kMinLightPixels)
            fail(rc.region.name + ": lightness changes in only " + fmt("%.0f", rc.visible.lightScaled) +
                 " pixels (a hue-only change?), needs " + fmt("%.0f", ValidatorLimits::kMinLightPixels));
    }
    // Rounded up so the gap is not less than asked: at 1100 px wide, 12 becomes 12.89 and then 13.
    const int clearance = static_cast<int>(std::ceil(ValidatorLimits::kHitClearance * left.width() / kReferenceWidth));
    // Needs the visible bounds filled in by the loop above. Pairs are tried both ways round, since
    // one region's change against another's tap area is a different test from the reverse.
    for (const RegionCheck& rc : out.regions)
        for (const RegionCheck& other : out.regions)
            if (&other != &rc && other.region.rect.grown(clearance).overlaps(rc.visible.bounds))
                fail(rc.region.name + ": its change comes within " + fmt("%.0f", ValidatorLimits::kHitClearance) +
                     " px (at 1024 px width) of " + other.region.name + "'s tap area, so a tap on one may give the other");
    // Recorded for the caller; it adds no failure here.
    out.plainShare = largestPlainShare(left);
    const double scale = referenceAreaScale(left.width());
    const int worst = strayInCell.empty() ? 0 : *std::max_element(strayInCell.begin(), strayInCell.end());
    // The fullest cell decides, not the total, so scattered specks pass where the same number
    // packed together fails. The message gives the total.
    if (worst * scale > ValidatorLimits::kMaxStrayVisiblePixels)
        fail(fmt("%.0f", static_cast<double>(out.visibleOutside) * scale) +
             " visibly changed pixels outside every region (at 1024 px width), within " + where(strayBounds));
    return out;
}

}  // namespace levelgen
