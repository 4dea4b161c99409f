#include "composition.h"

#include <algorithm>
#include <cmath>

namespace levelgen {
namespace {

struct Box {
    double x0, y0, x1, y1;
};

Box roughBox(const Item& it) {
    double halfW = it.height * it.kind->aspect / 2;
    return {it.x - halfW, it.y - it.height, it.x + halfW, it.y};
}

double overlapShare(const Box& a, const Box& b) {
    double w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
    double h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    if (w <= 0 || h <= 0) return 0;
    double smaller = std::min((a.x1 - a.x0) * (a.y1 - a.y0), (b.x1 - b.x0) * (b.y1 - b.y0));
    return smaller > 0 ? w * h / smaller : 0;
}

int drawLayer(const Item& it) {
    if (it.landmark) return 0;
    return it.kind->place == Place::Sky ? 1 : 2;
}

// Further back means smaller: half size at the horizon, a little over full size at the foot.
double depthScale(const Backdrop& b, double y) {
    double t = std::clamp((y - b.horizon) / (b.height - b.horizon), 0.0, 1.0);
    return 0.5 + 0.58 * t;
}

Look chooseLook(const Theme& theme, const PropKind& kind, Rng& rng) {
    Look look;
    const auto& mains = kind.mains.empty() ? theme.mains : kind.mains;
    look.main = hueShift(rng.pick(mains), rng.range(-8, 8));
    look.accent = rng.pick(theme.accents);
    look.extra = rng.pick(theme.mains);
    look.variant = rng.between(0, kind.variants - 1);
    look.part = true;
    return look;
}

struct ShelfSpot {
    double x0, x1, y, room;  // in px; room 0: open above
};

std::vector<ShelfSpot> shelvesInPixels(const Scene& scene) {
    std::vector<ShelfSpot> out;
    for (const Item& it : scene.items) {
        if (!it.landmark) continue;
        for (const Shelf& s : it.kind->shelves) {
            double x0 = it.x + s.x0 * it.height, x1 = it.x + s.x1 * it.height;
            if (it.flipped) {
                x0 = it.x - s.x1 * it.height;
                x1 = it.x - s.x0 * it.height;
            }
            out.push_back({x0, x1, it.y + s.y * it.height, s.room * it.height});
        }
    }
    return out;
}

// Small ground props may also stand on shelves and tables.
bool fitsOnShelves(const PropKind& kind) { return kind.place == Place::Ground && kind.maxHeight <= 110; }

}  // namespace

double levelProgress(int level) { return std::clamp((level - 1) / 23.0, 0.0, 1.0); }

void sortForDrawing(std::vector<Item>& items) {
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        int la = drawLayer(a), lb = drawLayer(b);
        if (la != lb) return la < lb;
        if (la == 0) return a.y < b.y;
        return a.y < b.y;
    });
}

bool placeProp(const Scene& scene, const PropKind& kind, double sizeFactor, Rng& rng, Item& out, const Anchor* near) {
    const Backdrop& b = scene.backdrop;
    const Theme& theme = *scene.theme;
    std::vector<ShelfSpot> shelves =
        kind.place == Place::Surface || fitsOnShelves(kind) ? shelvesInPixels(scene) : std::vector<ShelfSpot>{};
    const bool onShelf = kind.place == Place::Surface || (!shelves.empty() && !near && rng.chance(0.4));
    if (onShelf && shelves.empty()) return false;
    if (kind.maxCount > 0 &&
        std::count_if(scene.items.begin(), scene.items.end(), [&](const Item& i) { return i.kind == &kind; }) >= kind.maxCount)
        return false;
    for (int attempt = 0; attempt < 40; ++attempt) {
        Item it;
        it.kind = &kind;
        it.look = chooseLook(theme, kind, rng);
        it.flipped = kind.mirrorShows && rng.chance(0.5);
        double h = rng.range(kind.minHeight, kind.maxHeight) * sizeFactor;
        if (onShelf) {
            const ShelfSpot& s = rng.pick(shelves);
            it.height = kind.place == Place::Surface ? h : h * 0.7;
            if (s.room > 0) it.height = std::min(it.height, s.room * 0.85);
            it.y = s.y;
            it.ground = true;
            double half = it.height * kind.aspect / 2;
            if (s.x1 - s.x0 < 2 * half) continue;
            it.x = rng.range(s.x0 + half, s.x1 - half);
        } else if (kind.place == Place::Ground) {
            it.y = near ? std::clamp(near->y + rng.range(-1, 1) * near->depth, b.horizon + 24, b.height - 10.0)
                        : rng.range(b.horizon + 24, b.height - 10);
            it.height = h * depthScale(b, it.y);
            it.ground = true;
            double half = it.height * kind.aspect / 2;
            it.x = near ? near->x + rng.range(-1, 1) * near->spread : rng.range(half + 6, b.width - half - 6);
            it.x = std::clamp(it.x, half + 6, b.width - half - 6);
        } else {
            it.height = h;
            it.y = rng.range(h + 14, std::max(h + 16, b.horizon * scene.setting->skyDepth - 20));
            it.ground = false;
            double half = it.height * kind.aspect / 2;
            it.x = rng.range(half + 6, b.width - half - 6);
        }
        if (it.y - it.height < 4 || it.y > b.height) continue;
        Box mine = roughBox(it);
        bool crowded = false;
        for (const Item& other : scene.items) {
            // Sky props keep clear of the landmarks; ground props may stand before them and
            // lean into each other a little, as groups do.
            double limit = other.landmark ? (kind.place == Place::Sky ? 0.02 : 2.0)
                           : onShelf || kind.place == Place::Sky ? 0.05
                                                                 : 0.3;
            if (overlapShare(mine, roughBox(other)) > limit) {
                crowded = true;
                break;
            }
        }
        if (crowded) continue;
        out = it;
        return true;
    }
    return false;
}

Scene composeLevel(const Theme& theme, int level, Rng& rng, int width, int height, int scale) {
    const double t = levelProgress(level);
    const Setting& setting = settingFor(theme, level);
    Scene scene;
    scene.theme = &theme;
    scene.setting = &setting;
    scene.cast = propsNamed(theme, setting, false);
    Backdrop& b = scene.backdrop;
    b.width = width;
    b.height = height;
    b.scale = scale;
    b.horizon = std::round(b.height * rng.range(setting.horizonMin, setting.horizonMax));
    b.mood = moodFor(theme, level);
    double drift = rng.range(-14, 14);
    for (Rgb* c : {&b.mood.skyTop, &b.mood.skyLow, &b.mood.groundTop, &b.mood.groundLow})
        *c = hueShift(*c, drift);
    b.accent = rng.pick(theme.accents);
    b.variant = rng.between(0, theme.backdropVariants - 1);
    b.seed = rng.next();

    // Landmarks stand on the horizon, spread across the width in their own slots.
    std::vector<const PropKind*> kinds = propsNamed(theme, setting, true);
    rng.shuffle(kinds);
    int landmarks = std::min<int>(rng.between(setting.minLandmarks, setting.maxLandmarks), static_cast<int>(kinds.size()));
    int id = 0;
    for (int i = 0; i < landmarks; ++i) {
        const PropKind& k = *kinds[static_cast<std::size_t>(i)];
        Item it;
        it.kind = &k;
        it.landmark = true;
        it.look = chooseLook(theme, k, rng);
        it.y = b.horizon + rng.range(10, 40);
        // Tall landmarks keep their tips (flags, roofs) inside the picture.
        it.height = std::min(rng.range(k.minHeight, k.maxHeight), (it.y - 12) / 1.2);
        double slot = b.width / static_cast<double>(landmarks);
        double half = it.height * k.aspect / 2;
        double lo = slot * i + half * 1.02, hi = slot * (i + 1) - half * 1.02;
        it.x = lo < hi ? rng.range(lo, hi) : slot * (i + 0.5);
        it.flipped = k.mirrorShows && rng.chance(0.5);
        it.ground = true;
        it.id = id++;
        scene.items.push_back(it);
    }

    // Groups: a few spots from the back to the front where props gather.
    std::vector<Anchor> groups;
    const int groupCount = 5 + rng.between(0, 2);
    for (int g = 0; g < groupCount; ++g) {
        double y = b.horizon + (b.height - b.horizon) * (0.12 + 0.8 * (g + rng.uniform()) / groupCount);
        double d = depthScale(b, y);
        groups.push_back({rng.range(80, b.width - 80.0), y, 110 * d, 26 * d});
    }

    // Props: more and smaller as the chapter goes on; most gather in the groups.
    const double sizeFactor = 1.0 - 0.25 * t;
    const int count = 40 + static_cast<int>(std::lround(16 * t)) + rng.between(0, 6) - landmarks;
    // No kind crowds the others out: a cast repeats at most this often.
    const long perKind = std::max(3, count / 8);
    int failures = 0;
    while (static_cast<int>(scene.items.size()) - landmarks < count && failures < 400) {
        const PropKind& k = *rng.pick(scene.cast);
        if (std::count_if(scene.items.begin(), scene.items.end(), [&](const Item& i) { return i.kind == &k; }) >= perKind) {
            ++failures;
            continue;
        }
        const Anchor* near = k.place == Place::Ground && rng.chance(0.7) ? &rng.pick(groups) : nullptr;
        Item it;
        if (!placeProp(scene, k, sizeFactor, rng, it, near)) {
            ++failures;
            continue;
        }
        it.id = id++;
        scene.items.push_back(it);
    }
    sortForDrawing(scene.items);
    return scene;
}

}  // namespace levelgen
