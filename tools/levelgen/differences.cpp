#include "differences.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "composition.h"
#include "difference_kinds.h"
#include "error.h"
#include "perceptual_change.h"
#include "pixel_change.h"
#include "validator.h"

namespace levelgen {
namespace {

using Kind = const DifferenceKind*;

// The generator asks for more than the validator's minimum, so every region passes with room,
// also after lossy encoding has softened small changes (by up to a fifth, measured).
constexpr double kSafety = 1.5;
// In drawing units (1024 across); times the picture's scale in pixels.
constexpr int kRegionSide = 96;   // a little above the minimum tap size
constexpr int kReserveMargin = 12;
constexpr int kRegionMargin = 8;
constexpr int kReadingRow = 200;  // regions are numbered row by row of this height

struct Change {
    Kind kind;
    int targetId = -1;            // the changed item, -1 for an added one
    std::optional<Item> replacement;  // the item in the right picture; none when removed
    Rect window;                  // every pixel the change can touch
    Rect reserved;                // the tap area it may use, kept apart from the others
};

std::vector<Kind> allKinds() {
    std::vector<Kind> out;
    for (const DifferenceKind& k : differenceKinds()) out.push_back(&k);
    return out;
}

std::vector<Kind> planKinds(double t, Rng& rng) {
    // One of each kind first, so every level mixes them; the rest by weight.
    std::vector<Kind> plan = allKinds();
    while (static_cast<int>(plan.size()) < kDifferencesPerLevel) {
        double total = 0;
        std::vector<double> w;
        for (const DifferenceKind& k : differenceKinds()) {
            w.push_back(k.earlyWeight + (k.lateWeight - k.earlyWeight) * t);
            total += w.back();
        }
        double pick = rng.uniform() * total;
        std::size_t i = 0;
        while (i + 1 < w.size() && pick >= w[i]) pick -= w[i++];
        plan.push_back(&differenceKinds()[i]);
    }
    rng.shuffle(plan);
    return plan;
}

// Whether a measured change is plain enough for this level, with the generator's margin.
bool plainEnough(const PerceptualChange& c, double scale, int level) {
    return static_cast<double>(c.pixels) * scale >= ValidatorLimits::minVisiblePixels(level) * kSafety &&
           static_cast<double>(c.lightPixels) * scale >= ValidatorLimits::kMinLightPixels * kSafety;
}

// Whether a change would jump out at a glance (a whole person gone in a late level): seen
// pixels at 1024 px width, fewer as the chapter goes on.
bool tooLoud(const PerceptualChange& c, double scale, double t) { return static_cast<double>(c.pixels) * scale > 8000 - 4000 * t; }

class Maker {
public:
    Maker(const Scene& left, int level, Rng& rng)
        : left_(left), rng_(rng), level_(level), t_(levelProgress(level)),
          picture_(pictureRect(left.backdrop)), scale_(referenceAreaScale(picture_.w)), px_(left.backdrop.scale) {}

    // Drawing units to pixels of this picture.
    int px(int units) const { return units * px_; }

    std::optional<Change> propose(Kind kind, const std::vector<Change>& taken) {
        for (int attempt = 0; attempt < 30; ++attempt) {
            std::optional<Change> c = proposeOne(kind, taken);
            if (!c) continue;
            if (!reserve(*c, taken)) continue;
            if (!visibleEnough(*c)) continue;
            return c;
        }
        return std::nullopt;
    }

    // Renders just the change's window before and after it and measures the difference.
    // Exact: only items whose ink reaches the window can colour its pixels, and the other
    // changes keep to their own windows.
    bool visibleEnough(const Change& c) {
        if (inkOf_.empty())
            for (const Item& it : left_.items) inkOf_.push_back(inkBounds(it, px_));
        Scene before;
        before.theme = left_.theme;
        before.setting = left_.setting;
        before.backdrop = left_.backdrop;
        for (std::size_t i = 0; i < left_.items.size(); ++i)
            if (inkOf_[i].overlaps(c.window)) before.items.push_back(left_.items[i]);
        Scene after = apply({c}, before);
        Surface a = renderWindow(before, c.window, backdrop()), b = renderWindow(after, c.window, backdrop());
        const PerceptualChange seen = measurePerceptualChange(a, b, {0, 0, c.window.w, c.window.h});
        return plainEnough(seen, scale_, level_) && !tooLoud(seen, scale_, t_);
    }

    bool plainEnoughIn(const Surface& left, const Surface& right, const Rect& window) const {
        return plainEnough(measurePerceptualChange(left, right, window), scale_, level_);
    }

    Scene apply(const std::vector<Change>& changes) const { return apply(changes, left_); }

    // The left scene's backdrop, drawn once and shared by every render of the pair.
    const Surface& backdrop() {
        if (!backdrop_) backdrop_ = std::make_unique<Surface>(renderBackdrop(left_));
        return *backdrop_;
    }

    static Scene apply(const std::vector<Change>& changes, const Scene& base) {
        Scene right = base;
        for (const Change& c : changes) {
            if (c.targetId < 0) {
                right.items.push_back(*c.replacement);
                continue;
            }
            auto it = std::find_if(right.items.begin(), right.items.end(),
                                   [&](const Item& i) { return i.id == c.targetId; });
            if (it == right.items.end()) continue;
            if (c.replacement) *it = *c.replacement;
            else right.items.erase(it);
        }
        sortForDrawing(right.items);
        return right;
    }

private:
    const Item* randomTarget(Kind kind, const std::vector<Change>& taken) {
        std::vector<const Item*> free;
        for (const Item& it : left_.items) {
            if (it.landmark || it.centrepiece) continue;
            if (kind->suits && !kind->suits(*it.kind)) continue;
            bool used = std::any_of(taken.begin(), taken.end(), [&](const Change& c) { return c.targetId == it.id; });
            if (!used) free.push_back(&it);
        }
        if (free.empty()) return nullptr;
        return rng_.pick(free);
    }

    std::optional<Change> proposeOne(Kind kind, const std::vector<Change>& taken) {
        const Item* target = kind->needsTarget ? randomTarget(kind, taken) : nullptr;
        if (kind->needsTarget && !target) return std::nullopt;
        Change c{kind, target ? target->id : -1, target ? std::optional<Item>(*target) : std::nullopt, {}, {}};
        ChangeTools tools{left_, rng_, t_, nextAdded_};
        if (!kind->change(target, tools, c.replacement)) return std::nullopt;
        if (target) c.window = inkBounds(*target, px_);
        if (c.replacement) c.window = c.window.united(inkBounds(*c.replacement, px_));
        return c;
    }

    bool reserve(Change& c, const std::vector<Change>& taken) const {
        Rect w = c.window.clipped(picture_);
        const int maxSide = px(static_cast<int>(300 - 80 * t_));
        if (w.empty() || w.w > maxSide || w.h > maxSide) return false;
        // Changes cut off by the picture's edge are hard to see and to tap.
        if (w.area() * 10 < c.window.area() * 7) return false;
        c.window = w;
        c.reserved = fitInside(w.grown(px(kReserveMargin)), px(kRegionSide + 4), px(kRegionSide + 4), picture_);
        const int gap = px(3);
        for (const Change& o : taken)
            if (o.reserved.grown(gap).overlaps(c.reserved)) return false;
        return true;
    }

    const Scene& left_;
    Rng& rng_;
    int level_;
    double t_;
    Rect picture_;
    double scale_;  // pixel counts of this picture to counts at the reference width
    int px_;        // pixels per drawing unit
    int nextAdded_ = 0;
    std::vector<Rect> inkOf_;  // of the left scene's items, by index
    std::unique_ptr<Surface> backdrop_;
};

}  // namespace

MadePair makeDifferences(const Scene& leftScene, int level, Rng& rng, const std::string& label) {
    Maker maker(leftScene, level, rng);
    const double t = levelProgress(level);
    std::vector<Kind> plan = planKinds(t, rng);
    std::vector<Change> changes;

    // The wanted kind first, then the others in a random order, so no kind crowds out the rest.
    auto addOne = [&](Kind wanted, const std::vector<Change>& blocked) {
        std::vector<Kind> order = allKinds();
        rng.shuffle(order);
        order.insert(order.begin(), wanted);
        for (Kind k : order)
            if (auto c = maker.propose(k, blocked)) {
                changes.push_back(*c);
                return true;
            }
        return false;
    };
    for (Kind k : plan)
        if (!addOne(k, changes)) throw Error(label + ": no room for difference " + std::to_string(changes.size() + 1));

    MadePair pair{renderScene(leftScene, &maker.backdrop()), Surface(1, 1, false), leftScene.setting->name, {}};
    const Rect whole{0, 0, pair.left.width(), pair.left.height()};
    for (int round = 0;; ++round) {
        pair.right = renderScene(maker.apply(changes), &maker.backdrop());
        std::vector<std::size_t> weak;
        for (std::size_t i = 0; i < changes.size(); ++i)
            if (!maker.plainEnoughIn(pair.left, pair.right, changes[i].window)) weak.push_back(i);
        if (weak.empty()) break;
        if (round == 3) throw Error(label + ": " + std::to_string(weak.size()) + " differences stay too hidden");
        // Replace the weak ones, keeping their targets out of reach of new proposals.
        std::vector<Change> kept;
        for (std::size_t i = 0; i < changes.size(); ++i)
            if (std::find(weak.begin(), weak.end(), i) == weak.end()) kept.push_back(changes[i]);
        std::vector<Change> retired;
        for (std::size_t i : weak) retired.push_back(changes[i]);
        changes = kept;
        for (const Change& gone : retired) {
            std::vector<Change> blocked = changes;
            for (Change r : retired) {
                r.reserved = {};  // its spot is free again, its target is not
                blocked.push_back(r);
            }
            if (!addOne(gone.kind, blocked)) throw Error(label + ": no room to replace a hidden difference");
        }
    }

    // Regions in reading order, each the tight box of its changed pixels, padded to the tap
    // size inside the area it reserved.
    std::sort(changes.begin(), changes.end(), [&](const Change& a, const Change& b) {
        int ra = a.reserved.y / maker.px(kReadingRow), rb = b.reserved.y / maker.px(kReadingRow);
        return ra != rb ? ra < rb : a.reserved.x < b.reserved.x;
    });
    long inside = 0;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        ChangeStats s = measureChange(pair.left, pair.right, changes[i].window);
        inside += s.changed;
        Rect r = fitInside(s.bounds.grown(maker.px(kRegionMargin)).clipped(changes[i].reserved), maker.px(kRegionSide),
                           maker.px(kRegionSide), changes[i].reserved);
        pair.regions.push_back({regionName(static_cast<int>(i)), r, changes[i].kind->name});
    }
    long all = measureChange(pair.left, pair.right, whole).changed;
    if (all != inside)
        throw Error(label + ": " + std::to_string(all - inside) + " changed pixels fall outside the differences");
    return pair;
}

}  // namespace levelgen
