#pragma once
// What a chapter's pictures are made of: its backdrop painter and moods, its big landmark
// objects and the props that are scattered around them (the candidates for differences).
//
// A painter draws one object in its own units: the object's base sits at (0, 0), its top
// at about y = -1, and it spans about x = -aspect/2 .. aspect/2.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "color.h"

namespace levelgen {

struct Look {
    Rgb main, accent, extra;
    bool part = true;  // the object's optional part (a flag, a flame, a face) is there
    int variant = 0;   // a shape variation fixed when the object is placed
};

using PaintFn = void (*)(cairo_t*, const Look&);

enum class Place {
    Ground,   // stands on the ground or floor below the horizon, smaller further back
    Sky,      // floats above the horizon (clouds, birds, ghosts)
    Surface,  // sits on a landmark's shelf or table top
    Wall,     // hangs from a nail on a wall, in one row with the picture's other hung things
    Ceiling,  // hangs on a chain or thread from the top of the picture
};

struct Shelf {
    double x0, x1, y;  // in the landmark's units
    double room = 0;   // the height free above it, in the landmark's units; 0: open above
};

struct PropKind {
    const char* name;
    PaintFn paint;
    double aspect;           // width / height
    double minHeight, maxHeight;  // px at the front of the scene
    Place place;
    bool mirrorShows = true; // not mirror-symmetric, so a mirrored copy is visible
    bool hasPart = false;    // Look::part changes something
    std::vector<Rgb> mains = {};    // colours to choose from; the theme's when empty
    std::vector<Shelf> shelves = {};  // for landmarks: where small props can sit
    int variants = 1;
    bool shadow = true;      // gets a contact shadow on the ground
    int maxCount = 0;        // at most this many in one picture (a single sun); 0: any
    bool person = false;     // one of the cast; a picture holds few of each
    bool handheld = false;   // a thing put down (a crown, a potion): it never stands alone
};

// Small things put down (crowns, potions, dice, everything on a shelf): they stand on shelves
// and tables or on the ground beside something bigger, never alone in the open.
bool isSmallProp(const PropKind& kind);

struct Mood {
    Rgb skyTop, skyLow, groundTop, groundLow;
    bool night = false;
};

struct Backdrop {
    // The picture in drawing units; it is rendered at `scale` pixels per unit, so every
    // painter draws the same scene at any resolution.
    int width = 1024, height = 1027;
    int scale = 1;
    double horizon = 560;  // y of the horizon (or of the wall's foot) in px
    Mood mood;
    Rgb accent;
    int variant = 0;
    std::uint64_t seed = 0;  // for the backdrop's own scattered detail
};

using BackdropFn = std::function<void(cairo_t*, const Backdrop&)>;

// One place a chapter's pictures are set in (a throne hall, a village market): its own
// backdrop, lighting and cast. Levels visit a chapter's settings in turn, each visit in the
// next of its moods, so no two levels in a row share a setting and those that do differ in
// light, arrangement and cast.
struct Setting {
    std::string name;                         // "throne hall", printed by levelgen check
    BackdropFn backdrop;
    std::vector<Mood> moods;                  // times of day or lighting
    std::vector<std::string> landmarks = {};  // names of the theme's landmarks that stand here
    std::vector<std::string> props = {};      // names of the theme's props found here
    int minLandmarks = 1, maxLandmarks = 2;
    double horizonMin = 0.48, horizonMax = 0.58;  // fraction of the height
    BackdropFn air = {};                      // drawn over the props (haze, fog, light)
    double skyDepth = 1;                      // sky props keep above this share of the horizon
    std::string centrepiece = {};             // a landmark that stands amid the focal group (a table)
};

struct Theme {
    std::string id;
    std::vector<Mood> moods;  // the chapter's own colours, for its cards and menus
    std::vector<Rgb> mains, accents;
    std::vector<PropKind> landmarks, props;
    std::vector<Setting> settings;
    int backdropVariants = 3;
};

const Theme& themeFor(const std::string& set);
const std::vector<std::string>& allSets();  // the seven chapter ids, then "classic"

// The setting of a level (1-based) and the mood of that visit.
const Setting& settingFor(const Theme& theme, int level);
const Mood& moodFor(const Theme& theme, int level);
// The theme's props (or landmarks) of the given names; an unknown name is an Error naming
// the theme and the setting.
std::vector<const PropKind*> propsNamed(const Theme& theme, const Setting& setting, bool landmarks);

}  // namespace levelgen
