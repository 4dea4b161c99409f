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
    return it.kind->place == Place::Ground || it.kind->place == Place::Surface ? 2 : 1;
}

bool hangsOrFloats(const PropKind& k) { return k.place == Place::Sky || k.place == Place::Wall || k.place == Place::Ceiling; }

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

// People of one role in one picture differ in coat or skin, so no figure is a copy.
Look distinctLook(const Scene& scene, const PropKind& kind, Rng& rng) {
    Look look = chooseLook(*scene.theme, kind, rng);
    for (int tries = 0; kind.person && tries < 6; ++tries) {
        bool twin = std::any_of(scene.items.begin(), scene.items.end(), [&](const Item& i) {
            return i.kind == &kind && (i.look.variant == look.variant || colourDistance(i.look.main, look.main) < 0.12);
        });
        if (!twin) break;
        look = chooseLook(*scene.theme, kind, rng);
    }
    return look;
}

struct ShelfSpot {
    double x0, x1, y, room;  // in px; room 0: open above
    double foot;             // y of the furniture's base
};

std::vector<ShelfSpot> shelvesInPixels(const Scene& scene) {
    std::vector<ShelfSpot> out;
    for (const Item& it : scene.items) {
        if (!it.landmark && !it.centrepiece) continue;
        for (const Shelf& s : it.kind->shelves) {
            double x0 = it.x + s.x0 * it.height, x1 = it.x + s.x1 * it.height;
            if (it.flipped) {
                x0 = it.x - s.x1 * it.height;
                x1 = it.x - s.x0 * it.height;
            }
            out.push_back({x0, x1, it.y + s.y * it.height, s.room * it.height, it.y});
        }
    }
    return out;
}

bool onShelf(const Item& it) { return it.restX1 > it.restX0; }

// What a small prop may stand beside on the ground: a landmark or a bigger ground prop (a
// tree, a barrel, a person), so it reads as put down there rather than lost in the open.
std::vector<const Item*> supportsFor(const Scene& scene, double height) {
    std::vector<const Item*> out;
    for (const Item& it : scene.items)
        if (!onShelf(it) && (it.landmark || it.centrepiece || (it.kind->place == Place::Ground && !isSmallProp(*it.kind) && it.height > 1.3 * height)))
            out.push_back(&it);
    return out;
}

// How many of one kind a picture may hold: people are few and each one of a kind at most
// twice; other props at most `perKind`.
constexpr int kMaxPeople = 6;
constexpr int kMaxPerPerson = 2;

int countOf(const Scene& scene, const PropKind& kind) {
    return static_cast<int>(std::count_if(scene.items.begin(), scene.items.end(), [&](const Item& i) { return i.kind == &kind; }));
}

int peopleIn(const Scene& scene) {
    return static_cast<int>(
        std::count_if(scene.items.begin(), scene.items.end(), [](const Item& i) { return !i.landmark && i.kind->person; }));
}

const PropKind* centrepieceOf(const Theme& theme, const Setting& setting) {
    auto it = std::find_if(theme.landmarks.begin(), theme.landmarks.end(), [&](const PropKind& k) { return k.name == setting.centrepiece; });
    return it == theme.landmarks.end() ? nullptr : &*it;
}

// A piece of furniture standing in the room (not on the horizon): it holds things and
// never changes.
Item furniture(const Theme& theme, const PropKind& kind, double x, double y, double scale, int id, Rng& rng) {
    Item it;
    it.kind = &kind;
    it.centrepiece = true;
    it.look = chooseLook(theme, kind, rng);
    it.y = y;
    it.height = rng.range(kind.minHeight, kind.maxHeight) * scale;
    it.x = x;
    it.ground = true;
    it.id = id;
    return it;
}

}  // namespace

double levelProgress(int level) { return std::clamp((level - 1) / 23.0, 0.0, 1.0); }

void sortForDrawing(std::vector<Item>& items) {
    // What stands on furniture is drawn just after it.
    auto depth = [](const Item& it) { return onShelf(it) ? it.restDepth + 0.01 : it.y; };
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        int la = drawLayer(a), lb = drawLayer(b);
        if (la != lb) return la < lb;
        return depth(a) < depth(b);
    });
}

bool placeProp(const Scene& scene, const PropKind& kind, double sizeFactor, Rng& rng, Item& out, const Anchor* near) {
    const Backdrop& b = scene.backdrop;
    if (kind.maxCount > 0 && countOf(scene, kind) >= kind.maxCount) return false;
    if (kind.person && (countOf(scene, kind) >= kMaxPerPerson || peopleIn(scene) >= kMaxPeople)) return false;
    const bool small = isSmallProp(kind);
    std::vector<ShelfSpot> shelves = small ? shelvesInPixels(scene) : std::vector<ShelfSpot>{};
    const bool toShelf = kind.place == Place::Surface || (!shelves.empty() && rng.chance(0.6));
    if (toShelf && shelves.empty()) return false;
    for (int attempt = 0; attempt < 40; ++attempt) {
        Item it;
        it.kind = &kind;
        it.look = distinctLook(scene, kind, rng);
        it.flipped = kind.mirrorShows && rng.chance(0.5);
        double h = rng.range(kind.minHeight, kind.maxHeight) * sizeFactor;
        const Item* support = nullptr;
        if (toShelf) {
            const ShelfSpot& s = rng.pick(shelves);
            it.height = kind.place == Place::Surface ? h : h * 0.7;
            if (s.room > 0) it.height = std::min(it.height, s.room * 0.85);
            it.y = s.y;
            it.ground = true;
            double half = it.height * kind.aspect / 2;
            if (s.x1 - s.x0 < 2 * half) continue;
            it.x = rng.range(s.x0 + half, s.x1 - half);
            it.restX0 = s.x0;
            it.restX1 = s.x1;
            it.restDepth = s.foot;
        } else if (small) {
            // At the foot of something bigger, a little in front of it.
            std::vector<const Item*> supports = supportsFor(scene, h * 0.8);
            if (supports.empty()) return false;
            support = rng.pick(supports);
            it.y = std::min(support->y + rng.range(3, 16) * depthScale(b, support->y), b.height - 10.0);
            it.height = h * depthScale(b, it.y);
            it.ground = true;
            double half = it.height * kind.aspect / 2, theirs = support->height * support->kind->aspect / 2;
            double reach = support->landmark ? rng.range(0.1, 0.9) * theirs : theirs * rng.range(0.5, 0.85) + half * 0.6;
            it.x = std::clamp(support->x + rng.sign() * reach, half + 6, b.width - half - 6);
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
            if (kind.place == Place::Wall) it.y = scene.wallRail + h;
            else if (kind.place == Place::Ceiling) it.y = h + rng.range(6, std::max(8.0, b.horizon * 0.3 - h));
            else it.y = rng.range(h + 14, std::max(h + 16, b.horizon * scene.setting->skyDepth - 20));
            it.ground = false;
            double half = it.height * kind.aspect / 2;
            it.x = rng.range(half + 6, b.width - half - 6);
        }
        if (it.y - it.height < 4 || it.y > b.height) continue;
        Box mine = roughBox(it);
        if (kind.place == Place::Wall) {
            // Hung things keep a hand's width apart.
            mine.x0 -= 14;
            mine.x1 += 14;
        }
        bool crowded = false;
        for (const Item& other : scene.items) {
            if (&other == support) continue;
            // Hung and floating props keep clear of the landmarks and of each other; ground
            // props may stand before them and lean into each other a little, as groups do.
            const bool up = hangsOrFloats(kind);
            // People may stand behind a table; other things keep off it.
            double limit = other.landmark ? (up ? 0.02 : 2.0)
                           : other.centrepiece ? (up ? 0.02 : toShelf || kind.person ? 2.0 : 0.15)
                           : toShelf || up ? 0.05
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
    // Below the wall lamps, above the wainscot.
    scene.wallRail = std::round(b.horizon * rng.range(0.44, 0.5));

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

    // Groups: a few spots from the back to the front where props gather. The first is the
    // picture's focal group, near the middle, where the first people meet, around the
    // setting's centrepiece when it has one.
    std::vector<Anchor> groups;
    {
        double y = b.horizon + (b.height - b.horizon) * rng.range(0.4, 0.62);
        double d = depthScale(b, y);
        Anchor focal{b.width * rng.range(0.38, 0.62), y, 70 * d, 16 * d};
        if (const PropKind* table = centrepieceOf(theme, setting)) {
            const Item& it = scene.items.emplace_back(furniture(theme, *table, focal.x, y, d, id++, rng));
            // People gather behind it, along its length.
            focal.y = y - 12 * d;
            focal.spread = it.height * table->aspect / 2;
            focal.depth = 5 * d;
        }
        groups.push_back(focal);
    }
    const int groupCount = 4 + rng.between(0, 2);
    for (int g = 0; g < groupCount; ++g) {
        double y = b.horizon + (b.height - b.horizon) * (0.12 + 0.8 * (g + rng.uniform()) / groupCount);
        double d = depthScale(b, y);
        double x = rng.chance(0.5) ? rng.range(80, b.width * 0.36) : rng.range(b.width * 0.64, b.width - 80.0);
        groups.push_back({x, y, 100 * d, 24 * d});
        // Some groups gather round a smaller table of their own.
        const PropKind* table = centrepieceOf(theme, setting);
        if (table && rng.chance(0.55)) scene.items.push_back(furniture(theme, *table, x, y + 14 * d, 0.75 * d, id++, rng));
    }

    // Props: more and smaller as the chapter goes on. The people and the big things come
    // first, gathered in the groups, so the small ones find shelves and feet to stand by.
    const double sizeFactor = 1.0 - 0.25 * t;
    const int fixed = static_cast<int>(scene.items.size());
    const int count = 44 + static_cast<int>(std::lround(16 * t)) + rng.between(0, 6) - fixed;
    // No kind crowds the others out: a prop repeats at most this often (big ground things,
    // trees and barrels, a little more, so the floor is not bare).
    const int perKind = std::max(3, count / 8);
    std::vector<const PropKind*> big;
    for (const PropKind* k : scene.cast)
        if (k->place == Place::Ground && !isSmallProp(*k)) big.push_back(k);
    auto fill = [&](const std::vector<const PropKind*>& from, int target) {
        int failures = 0;
        while (static_cast<int>(scene.items.size()) - fixed < target && failures < 400 && !from.empty()) {
            const PropKind& k = *rng.pick(from);
            if (countOf(scene, k) >= (isSmallProp(k) || k.place != Place::Ground ? perKind : perKind + 1)) {
                ++failures;
                continue;
            }
            const Anchor* near = nullptr;
            if (k.place == Place::Ground && !isSmallProp(k))
                near = k.person && peopleIn(scene) < 2 ? &groups.front() : rng.chance(0.75) ? &rng.pick(groups) : nullptr;
            Item it;
            if (!placeProp(scene, k, sizeFactor, rng, it, near)) {
                ++failures;
                continue;
            }
            it.id = id++;
            scene.items.push_back(it);
        }
    };
    fill(big, count * 2 / 5);
    fill(scene.cast, count);
    sortForDrawing(scene.items);
    return scene;
}

}  // namespace levelgen
