#pragma once
// Composes a level's left picture from its chapter's theme: the level's setting and mood,
// landmarks on the horizon, and props gathered in groups from the back to the front, on
// shelves and in the sky, growing denser and smaller in later levels.
#include "rng.h"
#include "scene.h"

namespace levelgen {

// 0 for a chapter's first level, 1 for its last.
double levelProgress(int level);

// The picture is 1024 x 1027 drawing units for levels; menus ask for other sizes. `scale`
// is the pixels per unit it will be rendered at.
Scene composeLevel(const Theme& theme, int level, Rng& rng, int width = 1024, int height = 1027, int scale = 1);

// A spot where props gather: its centre on the ground and how far they spread around it
// (across and in depth), in drawing units.
struct Anchor {
    double x, y, spread, depth;
};

// A new prop of the theme placed where it fits the scene (for composition and for "added"
// differences), near `near` when given; ground props get their depth scale, small ones may
// stand on shelves and tables. Returns false when no place was found.
bool placeProp(const Scene& scene, const PropKind& kind, double sizeFactor, Rng& rng, Item& out,
               const Anchor* near = nullptr);

// Recomputes the drawing order: landmarks, then sky props, then the rest by depth.
void sortForDrawing(std::vector<Item>& items);

}  // namespace levelgen
