#pragma once
// Backdrops built from parts for the settings of every chapter: open land, rooms, streets,
// forests and caves, and the air drawn over a finished scene (haze, fog, light, vignette).
// Each takes a style with named fields, so a setting states only what sets it apart. They
// draw in the backdrop's units and take their colours from its mood.
#include <cairo.h>

#include <vector>

#include "rng.h"
#include "theme.h"

namespace levelgen {

// What stands along the horizon of open land.
enum class Far { None, Mountains, Hills, TreeLine, Skyline, Sea, Dunes };
enum class Ground { Grass, Sand, Snow, Dirt, Cobbles, Boards };

struct Land {
    Far far = Far::Hills;
    Ground ground = Ground::Grass;
    bool path = false;  // a winding path from the front to the horizon
    Rgb pathColour = {0.9, 0.83, 0.64};
    int clouds = 4;     // far clouds by day; stars replace them at night
    bool moon = false;  // a big low moon at night
};
void paintLand(cairo_t* cr, const Backdrop& b, const Land& land);

// A room seen from inside: the mood's sky colours are its wall, its ground colours the floor.
enum class Wall { Stripes, Bricks, Stone, Panels, Damask, Planks, Rock, Tiles };
enum class Floor { Planks, Checker, Carpet, Stone, Tiles, Rock, Straw };

struct Room {
    Wall wall = Wall::Panels;
    Floor floor = Floor::Planks;
    int windows = 2;
    bool arched = false;    // arched window tops
    bool curtains = false;
    Rgb curtain = {0.6, 0.1, 0.15};
    bool beams = false;     // ceiling beams across the top
    bool pillars = false;   // columns at both sides
    bool rug = false;
    Rgb rugColour = {0.7, 0.15, 0.2};
    int lamps = 0;          // wall lamps, each with a glow
    Rgb lampGlow = {1, 0.8, 0.45};
    bool stalactites = false;  // a cave's ceiling
    int crystals = 0;          // glowing crystals on the wall
    Rgb crystal = {0.5, 0.85, 1};
};
void paintRoom(cairo_t* cr, const Backdrop& b, const Room& room);
// A room's floor alone, in perspective, from the horizon down.
void paintFloor(cairo_t* cr, const Backdrop& b, Rng& rng, Floor floor);

// A street: a row of house fronts along the horizon over a paved ground.
struct Street {
    std::vector<Rgb> fronts;  // facade colours
    bool neon = false;        // glowing signs
    bool awnings = true;
    bool snow = false;        // snow on the roofs
    bool crooked = false;     // leaning, dark houses
    Ground ground = Ground::Cobbles;
};
void paintStreet(cairo_t* cr, const Backdrop& b, const Street& street);

// Woods: rows of trunks and crowns, paler further back, with a clearing in front.
struct Forest {
    Rgb foliage = {0.25, 0.55, 0.3};
    bool bare = false;  // dead, leafless trees
    bool snow = false;
    Ground ground = Ground::Grass;
};
void paintForest(cairo_t* cr, const Backdrop& b, const Forest& forest);

// The air over a finished scene: drawn over the props too, the same in both pictures.
struct Air {
    double haze = 0.25;      // things near the horizon fade towards the mood's low sky
    double fog = 0;          // a low fog bank over the ground
    Rgb fogColour = {0.85, 0.88, 0.95};
    double rays = 0;         // light shafts from above
    double glow = 0;         // a warm pool of light in the middle ground
    Rgb glowColour = {1, 0.85, 0.5};
    double vignette = 0.25;  // darker edges
};
void paintAir(cairo_t* cr, const Backdrop& b, const Air& air);

}  // namespace levelgen
