/*
 * Compares each frame's items with the stored previous ones and returns the rectangles to repaint.
 * update() counts the unchanged start of the list, matches items by key through a sorted index,
 * and collects old and new bounds where they differ. It then stores the new list, even when the
 * whole output is damaged, and finally merges the rectangles and weighs their area. Calls must
 * follow the frames painted, since each result holds only against the call before.
 */
#include "frame_damage.h"

#include <algorithm>

namespace dt::sdl {

namespace {
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    SDL_UnionRect(&a, &b, &r);
    return r;
}
// Growing by one pixel makes edges count: boxes covering columns 0-9 and 10-14 of the same rows
// join, but not if the second starts at 11.
bool nearOrOverlapping(const SDL_Rect& a, const SDL_Rect& b) {
    // Rectangles that touch cost less painted as one.
    const SDL_Rect grown{a.x - 1, a.y - 1, a.w + 2, a.h + 2};
    return SDL_HasIntersection(&grown, &b) == SDL_TRUE;
}
bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameItem(const DamageItem& a, const DamageItem& b) {
    return a.key == b.key && a.look == b.look && sameRect(a.bounds, b.bounds);
}
}  // namespace

void mergeRects(std::vector<SDL_Rect>& rects, std::size_t maxRects, double rectCost) {
    // Repeated until a pass merges nothing, since a box grown late in a pass may now reach one
    // already compared.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size();)
                if (nearOrOverlapping(rects[i], rects[j])) {
                    rects[i] = unite(rects[i], rects[j]);
                    rects[j] = rects.back();
                    rects.pop_back();
                    merged = true;
                    j = i + 1;  // the grown box may now reach ones it passed
                } else {
                    ++j;
                }
    }
    // Join the pair whose box adds the least area, again and again (the stars of one
    // drifting column become that column, not the screen between two columns).
    auto area = [](const SDL_Rect& r) { return double(r.w) * r.h; };
    while (rects.size() > 1) {
        std::size_t bi = 0, bj = 1;
        double best = -1;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                // Two 10x10 boxes side by side with a gap of 10 have a 30x10 joint box: 300 - 200
                // = 100 pixels added, under kRectCost, so update() has them joined.
                const double added = area(unite(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                if (best < 0 || added < best) best = added, bi = i, bj = j;
            }
        // Both must hold to stop: few enough rectangles, and no join cheap enough to be worth
        // making.
        if (rects.size() <= std::max<std::size_t>(1, maxRects) && best >= rectCost) break;
        rects[bi] = unite(rects[bi], rects[bj]);
        rects.erase(rects.begin() + static_cast<long>(bj));
    }
}

Damage FrameDamage::update(std::vector<DamageItem> items, std::uint64_t screen, SDL_Point output) {
    Damage d;
    const SDL_Rect all{0, 0, output.x, output.y};
    d.whole = !valid_ || screen != screen_;
    // The count stays 0 when the screen changed, but is kept when reordering or a large area makes
    // the damage whole further down.
    if (!d.whole)
        while (d.unchanged < items.size() && d.unchanged < items_.size() &&
               sameItem(items[d.unchanged], items_[d.unchanged]))
            ++d.unchanged;
    std::vector<char>& matched = matched_;
    matched.assign(items_.size(), 0);
    std::size_t lastMatched = 0;
    bool anyMatched = false;
    auto damage = [&](const SDL_Rect& r) {
        SDL_Rect clipped;
        // Clipping drops items wholly outside the output, so no empty rectangle reaches the merge.
        if (SDL_IntersectRect(&r, &all, &clipped)) d.rects.push_back(clipped);
    };
    for (std::size_t i = 0; i < items.size() && !d.whole; ++i) {
        const DamageItem& now = items[i];
        // Position 0 makes the search land on the key's first entry. A second item with the same
        // key finds that entry matched and is damaged as new.
        auto it = std::lower_bound(index_.begin(), index_.end(), std::pair{now.key, std::size_t(0)});
        if (it == index_.end() || it->first != now.key || matched[it->second]) {
            damage(now.bounds);
            continue;
        }
        const std::size_t j = it->second;
        // Unchanged items must keep their order, or what overlaps them is stacked anew.
        if (anyMatched && j < lastMatched) d.whole = true;
        matched[j] = 1;
        lastMatched = j;
        anyMatched = true;
        const DamageItem& before = items_[j];
        if (before.look != now.look || !sameRect(before.bounds, now.bounds)) {
            // The old place must be repainted too, to show what the item covered there.
            damage(before.bounds);
            damage(now.bounds);
        }
    }
    // Old items nobody matched are gone, so the pixels they covered are repainted.
    for (std::size_t j = 0; j < items_.size() && !d.whole; ++j)
        if (!matched[j]) damage(items_[j].bounds);

    valid_ = true;
    screen_ = screen;
    // Replaced only after all comparisons; index_ is rebuilt next because its positions refer to
    // this list.
    items_ = std::move(items);
    index_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) index_.emplace_back(items_[i].key, i);
    std::sort(index_.begin(), index_.end());

    if (d.whole) {
        d.rects.clear();
        return d;
    }
    mergeRects(d.rects, kMaxRects, kRectCost);
    double area = 0;
    for (const SDL_Rect& r : d.rects) area += double(r.w) * r.h;
    // Measured after merging, so pixels added by joint boxes count. For a 1000x1000 output, more
    // than 600000 pixels means a whole repaint.
    if (area > kWholeShare * double(output.x) * output.y) {
        d.whole = true;
        d.rects.clear();
    }
    return d;
}

}  // namespace dt::sdl
