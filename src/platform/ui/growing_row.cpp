/*
 * Enlarges a row of UI items by the engine's UI scale and repositions them so that they still fit
 * their bounds. Each apply first puts the items back as they were first recorded, then measures
 * them and looks for the largest growth that fits, stepping down towards 1. With a stretch item,
 * that item's width and the spacing absorb the growth; without one, the items spread about the
 * centre of the bounds. Results reach the rectangles only once a fit is found, so a row that
 * cannot fit keeps its recorded layout.
 */
#include "growing_row.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

#include "../engine.h"
#include "../log.h"
#include "../scene_object.h"
#include "ui_geometry.h"
#include "ui_growth.h"

namespace dt {

namespace {

// The search lowers growth by this much per try: from 1.12 it tries 1.12, 1.07, 1.02 and then
// exactly 1, where the loops end.
constexpr float kGrowthStep = 0.05f;

// How a row's spacing (margins and gaps, left to right) and stretch width come out at one growth.
struct Fit {
    bool fits = false;
    float stretchWidth = 0;
    float spacingShare = 1;  // every margin and gap is multiplied by this
};

}  // namespace

// Records the items' placement on the first call that finds any, and writes that same record back
// on later calls, so growth does not build up. Names that are not found are skipped, so an index
// into base_ need not match one into items. Returns false when there is nothing to work on.
bool GrowingRow::restore() {
    SceneObject& row = object();
    if (base_.empty()) {
        for (const std::string& name : items) {
            if (SceneObject* item = row.childByName(name)) {
                base_.push_back({item, item->rect().anchoredPosition, item->rect().sizeDelta});
            } else {
                engine().log().line("GrowingRow on " + row.path() + ": no item \"" + name + "\"");
            }
        }
    }
    for (const Base& b : base_) {
        RectTransform& r = b.item->rect();
        r.anchoredPosition = b.position;
        r.sizeDelta = b.size;
        r.growth = 1;
    }
    return !base_.empty();
}

// Without a stretch item the row keeps its centre: every item grows by g and its distance
// from the row's centre is multiplied by one spread k, as close to g as the screen and the
// gaps allow (so a centred title stays centred and a symmetric row stays symmetric).
void GrowingRow::spreadAboutCentre(std::vector<Item>& row, const std::vector<std::size_t>& order, const Rect& bounds,
                                   const Rect& tall, float wanted) {
    const float centre = bounds.x + bounds.w * 0.5f;
    for (float g = wanted;; g = std::max(1.0f, g - kGrowthStep)) {
        // The allowed range of the spread: the edges of the bounds lower kMax and neighbouring
        // items raise kMin.
        float kMin = 0, kMax = std::numeric_limits<float>::max();
        bool fits = true;
        for (std::size_t k = 0; k < order.size(); ++k) {
            Item& it = row[order[k]];
            it.growth = growthInside(it.drawn, it.pivot, tall, g);
            // Growth scales about the pivot, so the two sides are measured from there and may
            // differ.
            const float left = (it.pivot.x - it.own.x) * it.growth, right = (it.own.x + it.own.w - it.pivot.x) * it.growth;
            const float d = it.pivot.x - centre;
            // An item already closer to the edge than minGap only has to keep the distance it had.
            const float margin = std::min(minGap, k == 0 ? it.own.x - bounds.x : bounds.x + bounds.w - (it.own.x + it.own.w));
            // Solved from centre + d * k + right <= right edge - margin. With bounds 0 to 1000, d
            // = 300, right = 60 and margin = 10, k may be at most 430 / 300, about 1.43. An item
            // exactly on the centre is not moved by any spread, so it either fits or rules out
            // this growth.
            if (d > 0) kMax = std::min(kMax, (bounds.x + bounds.w - margin - centre - right) / d);
            else if (d < 0) kMax = std::min(kMax, (centre - bounds.x - margin - left) / -d);
            else if (right > bounds.x + bounds.w - centre || left > centre - bounds.x) fits = false;
            if (k + 1 < order.size()) {
                const Item& next = row[order[k + 1]];
                const float gap = std::min(minGap, next.own.x - (it.own.x + it.own.w));
                // The neighbour's growth is worked out here because its own turn in the loop comes
                // later. If two pivots 100 apart need 48 + 48 + 10 = 106, the spread must be at
                // least 1.06.
                const float need = right + (next.pivot.x - next.own.x) * growthInside(next.drawn, next.pivot, tall, g) + gap;
                const float apart = next.pivot.x - it.pivot.x;
                if (apart > 0) kMin = std::max(kMin, need / apart);
                else fits = false;
            }
        }
        if (fits && kMin <= kMax) {
            // Spread follows growth where it can: growth 1.2 with a range of 1.06 to 1.1 gives
            // 1.1.
            const float spread = std::clamp(g, kMin, kMax);
            for (std::size_t i = 0; i < row.size(); ++i) {
                RectTransform& r = base_[i].item->rect();
                r.growth = row[i].growth;
                // Only the change is added: a pivot 300 right of the centre with spread 1.1 moves
                // 30 further right.
                r.anchoredPosition.x = base_[i].position.x + (row[i].pivot.x - centre) * (spread - 1);
            }
            return;
        }
        if (g <= 1) return;
    }
}

void GrowingRow::apply() {
    const float wanted = engine().uiScale();
    // restore must come first in this test: it also undoes an earlier growth when the scale has
    // dropped back to 1, and everything below measures the restored row.
    if (!restore() || wanted <= 1) return;
    const std::optional<ui::UiPose> rowPose = ui::poseOf(object());
    if (!rowPose) return;
    Rect bounds{0, 0, rowPose->frame.size.x, rowPose->frame.size.y};
    if (!strip.empty()) {
        if (SceneObject* s = object().childByName(strip)) bounds = s->canvasRect();
    }

    std::vector<Item> row;
    // An index past the end means that there is no stretch item.
    std::size_t stretchAt = base_.size();
    for (std::size_t i = 0; i < base_.size(); ++i) {
        const SceneObject& o = *base_[i].item;
        const std::optional<ui::UiPose> pose = ui::poseOf(o);
        if (!pose) return;
        row.push_back({drawnBounds(o), o.canvasRect(), pose->toCanvas.apply({0, 0})});
        if (o.name() == stretch) stretchAt = i;
    }
    // Sorting indices by left edge leaves row[i] paired with base_[i].
    std::vector<std::size_t> order(row.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return row[a].own.x < row[b].own.x; });

    // Margins and gaps as placed, between the items' own rectangles.
    std::vector<float> spacing;
    // For n items this list holds n + 1 values: the left margin, the gaps, then the right margin.
    // Overlapping items give a negative gap.
    spacing.push_back(row[order.front()].own.x - bounds.x);
    for (std::size_t k = 0; k + 1 < order.size(); ++k)
        spacing.push_back(row[order[k + 1]].own.x - (row[order[k]].own.x + row[order[k]].own.w));
    spacing.push_back(bounds.x + bounds.w - (row[order.back()].own.x + row[order.back()].own.w));
    const float spacingTotal = std::accumulate(spacing.begin(), spacing.end(), 0.0f);

    // A quarter of the largest float, so that doubling it for the width stays finite.
    const float inf = std::numeric_limits<float>::max() / 4;
    const Rect tall{-inf, bounds.y, 2 * inf, bounds.h};  // only the bounds' height limits an item
    if (stretchAt == row.size()) {
        spreadAboutCentre(row, order, bounds, tall, wanted);
        return;
    }
    std::vector<bool> yields(row.size(), false);
    for (std::size_t i = 0; i < row.size(); ++i)
        yields[i] = std::find(yielding.begin(), yielding.end(), base_[i].item->name()) != yielding.end();
    // At growth g, the yielding items at their own growth gy (<= g).
    const auto fitAt = [&](float g, float gy) {
        // Also writes the growths into `row`, so the last call made must be the one whose result
        // is applied.
        float others = 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            row[i].growth = growthInside(row[i].drawn, row[i].pivot, tall, yields[i] ? gy : g);
            if (i != stretchAt) others += row[i].own.w * row[i].growth;
        }
        Fit f;
        float room = bounds.w - others;
        const float least = stretchKeeps * row[stretchAt].own.w;
        // The stretch item takes what full spacing leaves, but not less than its kept share; past
        // that, the spacing shrinks. With 300 of room, spacing of 100 and a least width of 240, it
        // gets 240 and the spacing share is 0.6.
        f.stretchWidth = std::max(least, room - spacingTotal);
        room -= f.stretchWidth;
        f.spacingShare = spacingTotal > 0 ? std::min(1.0f, room / spacingTotal) : 1;
        f.fits = room >= 0;
        // With minGap 8, a gap of 20 may shrink to a share of 0.4, while a gap of 6 allows no
        // shrinking at all.
        for (float s : spacing)
            if (s * f.spacingShare < std::min(s, minGap)) f.fits = false;
        return f;
    };
    Fit fit;
    const bool anyYields = std::find(yields.begin(), yields.end(), true) != yields.end();
    // Yielding items give way first: from 1.1 the tries (g, gy) are (1.1, 1.1), (1.1, 1.05), (1.1,
    // 1), and only then (1.05, 1.05).
    for (float g = wanted;; g = std::max(1.0f, g - kGrowthStep)) {
        for (float gy = g;; gy = std::max(1.0f, gy - kGrowthStep)) {
            fit = fitAt(g, gy);
            if (fit.fits || !anyYields || gy <= 1) break;
        }
        if (fit.fits || g <= 1) break;
    }
    if (!fit.fits) {
        restore();
        return;
    }

    // Left to right: each item at its grown width, the spacing shrunk alike.
    float cursor = bounds.x + spacing[0] * fit.spacingShare;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t i = order[k];
        const Item& it = row[i];
        RectTransform& r = base_[i].item->rect();
        r.growth = it.growth;
        float width = it.own.w * it.growth;
        if (i == stretchAt) {
            width = fit.stretchWidth;
            // The rectangle is scaled by its growth afterwards, so the wanted width is divided by
            // it: 240 at growth 1.2 needs 200, which takes 100 off an item 300 wide.
            r.sizeDelta.x = base_[i].size.x + width / it.growth - it.own.w;
        }
        // Where the pivot lies across the item, as a share of its width; an item without width
        // counts as centred.
        const float pivotShare = it.own.w > 0 ? (it.pivot.x - it.own.x) / it.own.w : 0.5f;
        // Shifts the recorded position by the pivot's travel: cursor 100, width 240 and share 0.5
        // put the pivot at 220, so one measured at 200 moves by 20.
        r.anchoredPosition.x = base_[i].position.x + (cursor + pivotShare * width) - it.pivot.x;
        cursor += width + spacing[k + 1] * fit.spacingShare;
    }
}

// base_ is not registered, as restore fills it from the items.
void GrowingRow::reflect(TypeBuilder<GrowingRow>& t) {
    t.field("items", &GrowingRow::items)
        .field("strip", &GrowingRow::strip)
        .field("stretch", &GrowingRow::stretch)
        .field("yielding", &GrowingRow::yielding)
        .field("stretchKeeps", &GrowingRow::stretchKeeps)
        .field("minGap", &GrowingRow::minGap);
}

}  // namespace dt
