#include "difference_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "composition.h"

namespace levelgen {
namespace {

// A new main colour from the prop's own palette (the chapter's when it has none), or a
// lighter or darker shade of its colour, so a change never looks pasted in from elsewhere.
// Its lightness moves too, so colour-blind players see it; later levels move it less.
Rgb recoloured(const Item& item, const Theme& theme, double t, Rng& rng) {
    const Rgb c = item.look.main;
    const double wanted = (0.3 - 0.12 * t) * rng.range(0.9, 1.15);
    std::vector<Rgb> options;
    for (const Rgb& p : item.kind->mains.empty() ? theme.mains : item.kind->mains)
        if (std::abs(luma(p) - luma(c)) >= 0.12 && colourDistance(p, c) > 0.1) options.push_back(p);
    // The palette colours closest to the wanted step first.
    std::sort(options.begin(), options.end(), [&](Rgb a, Rgb b) {
        return std::abs(std::abs(luma(a) - luma(c)) - wanted) < std::abs(std::abs(luma(b) - luma(c)) - wanted);
    });
    if (!options.empty() && rng.chance(0.8))
        return hueShift(options[static_cast<std::size_t>(rng.between(0, std::min<int>(1, static_cast<int>(options.size()) - 1)))],
                        rng.range(-6, 6));
    double l = lightness(c);
    double target = l + (l > 0.6 ? -wanted : l < 0.3 ? wanted : rng.sign() * wanted);
    return withLightness(hueShift(c, rng.range(-12, 12)), std::clamp(target, 0.14, 0.86));
}

bool removed(const Item*, ChangeTools&, std::optional<Item>& out) {
    out.reset();
    return true;
}

bool added(const Item*, ChangeTools& tools, std::optional<Item>& out) {
    const PropKind& kind = *tools.rng.pick(tools.scene.cast);
    // Kinds limited per picture (a single sun) are never added: two additions could pass
    // the limit together.
    if (kind.maxCount > 0) return false;
    Item it;
    if (!placeProp(tools.scene, kind, 1.0 - 0.3 * tools.progress, tools.rng, it)) return false;
    it.id = 100000 + tools.nextAddedId++;
    out = it;
    return true;
}

bool recolour(const Item*, ChangeTools& tools, std::optional<Item>& out) {
    out->look.main = recoloured(*out, *tools.scene.theme, tools.progress, tools.rng);
    return true;
}

bool resize(const Item*, ChangeTools& tools, std::optional<Item>& out) {
    double f = 1 + (0.36 - 0.16 * tools.progress) * tools.rng.range(0.9, 1.15);
    // A prop grows only while it stays a plausible size for its kind.
    const bool grows = tools.rng.chance(0.5) && out->height * f <= out->kind->maxHeight * 1.1;
    out->height *= grows ? f : 1 / f;
    return true;
}

bool moved(const Item*, ChangeTools& tools, std::optional<Item>& out) {
    Item& n = *out;
    Rng& rng = tools.rng;
    double w = n.height * n.kind->aspect;
    double d = std::max(16.0, (0.75 - 0.4 * tools.progress) * std::max(w, n.height * 0.6));
    // Things on a shelf or table stay on it (moving the other way if need be); hung things
    // stay on their row; only what floats may move up or down.
    const double step = rng.sign() * d, half = w / 2;
    auto offItsShelf = [&] { return n.restX1 > n.restX0 && (n.x - half < n.restX0 || n.x + half > n.restX1); };
    n.x += step;
    if (offItsShelf()) n.x -= 2 * step;
    if (offItsShelf()) return false;
    if (n.kind->place == Place::Sky && rng.chance(0.4)) n.y += rng.sign() * d * 0.6;
    return true;
}

bool mirrored(const Item*, ChangeTools&, std::optional<Item>& out) {
    out->flipped = !out->flipped;
    return true;
}

bool part(const Item*, ChangeTools&, std::optional<Item>& out) {
    out->look.part = !out->look.part;
    return true;
}

bool showsMirror(const PropKind& k) { return k.mirrorShows; }
bool hasPart(const PropKind& k) { return k.hasPart; }

// Later levels lean on the subtler kinds.
constexpr std::array<DifferenceKind, 7> kKinds = {{
    {.name = "removed", .earlyWeight = 3, .lateWeight = 1.5, .needsTarget = true, .suits = nullptr, .change = removed},
    {.name = "added", .earlyWeight = 2, .lateWeight = 1, .needsTarget = false, .suits = nullptr, .change = added},
    {.name = "recolour", .earlyWeight = 2, .lateWeight = 3, .needsTarget = true, .suits = nullptr, .change = recolour},
    {.name = "resize", .earlyWeight = 2, .lateWeight = 2, .needsTarget = true, .suits = nullptr, .change = resize},
    {.name = "moved", .earlyWeight = 1.5, .lateWeight = 2, .needsTarget = true, .suits = nullptr, .change = moved},
    {.name = "mirrored", .earlyWeight = 1, .lateWeight = 1.5, .needsTarget = true, .suits = showsMirror, .change = mirrored},
    {.name = "part", .earlyWeight = 2, .lateWeight = 3, .needsTarget = true, .suits = hasPart, .change = part},
}};

}  // namespace

std::span<const DifferenceKind> differenceKinds() { return kKinds; }

}  // namespace levelgen
