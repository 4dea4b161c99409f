#pragma once
// The frame flattened into what gets drawn, back to front. The renderer walks it in order;
// the UI hit test finds what a backward walk of it would find, from the same rectangles.
//
// Order: world sprites under the main camera (sortingOrder, then hierarchy order), then each
// canvas (sortOrder, then hierarchy order) with its graphics (Image, Text) in hierarchy
// order. Inactive objects and disabled components are left out; a graphic whose effective
// alpha is 0 stays in the list (an invisible raycast target still catches the pointer), so
// the renderer skips items with color.a <= 0 itself.
//
// Screen coordinates: logical pixels of the game screen (engine.screenSize(), 1920x1080),
// origin top left, y down. Sizes and borders given in canvas units convert to screen pixels
// through `unitScale`.
#include <vector>

#include "assets.h"
#include "math.h"
#include "ui/image.h"
#include "ui/text.h"

namespace dt {

class Engine;
class SceneObject;
class PanelGroup;

struct DrawItem {
    enum Kind { Sprite, Image, Text };
    Kind kind = Image;

    // Unrotated rectangle on screen; rotation turns it by rotationDeg (counter-clockwise as
    // seen on screen) about `rotationPivot` (screen point).
    Rect screenRect;
    float rotationDeg = 0;
    Vec2 rotationPivot;

    // Colour with the alphas of enclosing panel groups multiplied in.
    Color color;

    // Sprite and Image: the picture (null or invalid path = a plain coloured rectangle).
    const dt::Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fill = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool preserveAspect = false;
    bool flipX = false;  // mirrored left to right (flipX, or a negative x scale)
    // Sprite: the part of the picture drawn across screenRect (0..1 of it, from its top left),
    // and how far it may be shown enlarged (its texture's sharpness is kept for that).
    Rect source{0, 0, 1, 1};
    float magnification = 1;

    // Text: the label (its string, size, alignment, bold, outline); its font size in screen
    // pixels is at most text->fontSize * textScale (the painter fits it to its rectangle);
    // textScale carries the player's text size.
    const dt::Text* text = nullptr;
    float textScale = 1;

    // Screen pixels per canvas unit for this item (nine-slice borders are in picture pixels,
    // drawn at this scale); 1 for world sprites.
    float unitScale = 1;

    // For hit-testing (UI graphics only): whether this graphic catches the pointer, and
    // whether some enclosing panel group has blocksInput off (letting the pointer through).
    bool raycastTarget = false;
    bool passesInput = false;

    const SceneObject* object = nullptr;
};

// The current frame, in draw order. Call after the UI layout ran (the engine lays out before
// input and before drawing).
std::vector<DrawItem> buildDrawList(const Engine& engine);

// The topmost item under `screen` that catches the pointer (a raycast-target UI graphic
// inside no pass-through panel group); null when none. `list` is a buildDrawList result.
const DrawItem* topUiHit(const std::vector<DrawItem>& list, Vec2 screen);

// The object of topUiHit(buildDrawList(engine), screen), found without building the list
// (pointer queries run on every tap and must stay cheap); null when none.
const SceneObject* topUiObjectAt(const Engine& engine, Vec2 screen);

// Background colour to clear with: the main camera's, black when there is none.
Color clearColor(const Engine& engine);

}  // namespace dt
