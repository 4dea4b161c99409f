#include "difference_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "composition.h"

namespace levelgen {
namespace {

// A new main colour that moves lightness as well as hue, so colour-blind players see it.
Rgb recoloured(Rgb c, double t, Rng& rng) {
    double shift = (0.34 - 0.16 * t) * rng.range(0.9, 1.15);
    double l = lightness(c);
    double target = l + (l > 0.55 ? -shift : l < 0.35 ? shift : rng.sign() * shift);
    target = std::clamp(target, 0.12, 0.9);
    Rgb out = withLightness(hueShift(c, rng.sign() * rng.range(40, 140)), target);
    if (std::abs(luma(out) - luma(c)) < 0.12) out = withLightness(out, luma(c) > 0.5 ? target - 0.15 : target + 0.15);
    return out;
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
    out->look.main = recoloured(out->look.main, tools.progress, tools.rng);
    return true;
}

bool resize(const Item*, ChangeTools& tools, std::optional<Item>& out) {
    double f = 1 + (0.42 - 0.2 * tools.progress) * tools.rng.range(0.9, 1.15);
    out->height *= tools.rng.chance(0.55) ? f : 1 / f;
    return true;
}

bool moved(const Item*, ChangeTools& tools, std::optional<Item>& out) {
    Item& n = *out;
    Rng& rng = tools.rng;
    double w = n.height * n.kind->aspect;
    double d = std::max(16.0, (0.75 - 0.4 * tools.progress) * std::max(w, n.height * 0.6));
    n.x += rng.sign() * d;
    if (n.kind->place == Place::Sky && rng.chance(0.4)) n.y += rng.sign() * d * 0.6;
    if (n.kind->place == Place::Ground && rng.chance(0.3)) n.tilt = rng.sign() * 0.25;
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
