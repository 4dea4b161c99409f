#pragma once
// The kinds of difference, one row each: its name (as written into level.json), how often
// it is picked early and late in a chapter, which props it suits and how it turns a prop of
// the left picture into its right-picture form. A new kind is one new row.
#include <optional>
#include <span>

#include "rng.h"
#include "scene.h"

namespace levelgen {

// What a kind's function may use: the left scene, the level's random stream, how far into
// the chapter the level is (0 first, 1 last) and the ids handed to added props.
struct ChangeTools {
    const Scene& scene;
    Rng& rng;
    double progress;
    int& nextAddedId;
};

struct DifferenceKind {
    const char* name;
    double earlyWeight, lateWeight;
    bool needsTarget;                   // changes a prop of the left picture (all but "added")
    bool (*suits)(const PropKind&);     // which props it can change; nullptr: any
    // The target's form in the right picture (target is null for kinds without one): false
    // when the kind cannot apply; a reset replacement removes the target.
    bool (*change)(const Item* target, ChangeTools& tools, std::optional<Item>& replacement);
};

std::span<const DifferenceKind> differenceKinds();

}  // namespace levelgen
