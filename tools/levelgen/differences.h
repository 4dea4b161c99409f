#pragma once
// Makes a level's fifteen differences: picks props (or free spots) whose changed pixels
// stay apart, applies removed / added / recolour / resize / moved / mirrored / part
// changes to a copy of the scene, renders the right picture and measures every change,
// replacing the few that end up too hidden to see.
#include <string>
#include <vector>

#include "level_files.h"
#include "rng.h"
#include "scene.h"

namespace levelgen {

constexpr int kDifferencesPerLevel = 15;

struct MadePair {
    Surface left, right;
    std::string setting;
    std::vector<Region> regions;  // in drawing-independent order Diff01..Diff15
};

// Throws Error (naming the level) when the scene cannot hold fifteen visible differences.
MadePair makeDifferences(const Scene& left, int level, Rng& rng, const std::string& label);

}  // namespace levelgen
