#pragma once
// The loaded tree flattened for the walks the engine makes every frame and on every tap (the
// draw list and the pointer-over-UI test): every object depth first in roots() order, with
// the drawing and UI components it carries picked out, so those walks need no type checks.
// Rebuilt only when the tree version moves (objects, components, activity or the root lists
// changed). Engine layer only.
//
// It holds structure only. What changes without moving the tree version (enabled flags,
// panel-group alpha and blocksInput, raycast flags, colours, sort orders, rectangles and
// transforms) is read live by whoever walks it, so a panel closed or a graphic moved in a
// hook is seen by the very next query.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dt {

class Engine;
class SceneObject;
class Component;
class Canvas;
class Button;

struct TreeIndex {
    // The engine components the walks look for; other components are left out.
    enum class Kind : std::uint8_t { Other, Sprite, Image, Text, PanelGroup, Button, Canvas };
    struct Part {
        Kind kind;
        Component* component;  // of that kind (a static_cast to it is safe)
    };
    static constexpr std::uint32_t kNone = UINT32_MAX;
    struct Node {
        const SceneObject* object = nullptr;
        std::uint32_t parent = kNone;              // kNone for a root
        std::uint32_t end = 0;                     // one past the last node of its subtree
        std::uint32_t firstPart = 0, endPart = 0;  // its parts, in component order
        const Canvas* canvas = nullptr;            // its first Canvas: it roots a canvas
        const Button* button = nullptr;            // its first Button
        bool graphicsBelow = false;                // an Image or Text on it or anywhere below it
    };

    std::vector<Node> nodes;                 // depth first; children follow their parent
    std::vector<Part> parts;
    std::vector<std::uint32_t> canvasRoots;  // nodes with a canvas, hierarchy order
    std::size_t drawables = 0;               // Sprite, Image and Text parts

    // The index of the engine's current tree. The reference stays valid until the tree
    // changes; walks that do not change it may hold it throughout.
    static const TreeIndex& of(const Engine& engine);
};

// Every node whose object is active in the hierarchy, in order (inactive subtrees skipped).
template <class F>
void forEachActiveNode(const TreeIndex& index, F&& f);

}  // namespace dt

#include "scene_object.h"

namespace dt {

template <class F>
void forEachActiveNode(const TreeIndex& index, F&& f) {
    const std::size_t n = index.nodes.size();
    for (std::size_t i = 0; i < n;) {
        const TreeIndex::Node& node = index.nodes[i];
        if (!node.object->activeSelf()) {
            i = node.end;
            continue;
        }
        f(node);
        ++i;
    }
}

}  // namespace dt
