// Flattening the tree: one depth-first pass; which kind a component is, is worked out once per type.
#include "tree_index.h"

#include "engine_internals.h"
#include "sprite_renderer.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/image.h"
#include "ui/panel_group.h"
#include "ui/text.h"

namespace dt {

namespace {

using Kind = TreeIndex::Kind;

Kind classify(const Component& c) {
    if (dynamic_cast<const SpriteRenderer*>(&c)) return Kind::Sprite;
    if (dynamic_cast<const Image*>(&c)) return Kind::Image;
    if (dynamic_cast<const Text*>(&c)) return Kind::Text;
    if (dynamic_cast<const PanelGroup*>(&c)) return Kind::PanelGroup;
    if (dynamic_cast<const Button*>(&c)) return Kind::Button;
    if (dynamic_cast<const Canvas*>(&c)) return Kind::Canvas;
    return Kind::Other;
}

// The kind depends only on the component's type: worked out once per type.
std::uint8_t kindsKnown[detail::kRememberedTypes];  // by type number: the kind plus one, 0 = not yet

Kind kindOf(const Component& c) {
    const std::uint32_t n = c.typeNumber();
    if (n >= detail::kRememberedTypes) return classify(c);
    std::uint8_t& known = kindsKnown[n];
    if (known == 0) known = static_cast<std::uint8_t>(static_cast<std::uint8_t>(classify(c)) + 1);
    return static_cast<Kind>(known - 1);
}

struct Builder {
    TreeIndex& ix;

    // Adds `o` and its subtree; returns whether a graphic is among them.
    bool add(const SceneObject& o, std::uint32_t parent) {
        const auto at = static_cast<std::uint32_t>(ix.nodes.size());
        {
            TreeIndex::Node& node = ix.nodes.emplace_back();  // filled before the children come
            node.object = &o;
            node.parent = parent;
            node.firstPart = static_cast<std::uint32_t>(ix.parts.size());
            for (const auto& owned : o.components()) {
                Component* c = owned.get();
                const Kind k = kindOf(*c);
                if (k == Kind::Other) continue;
                ix.parts.push_back({k, c});
                switch (k) {
                case Kind::Image:
                case Kind::Text: node.graphicsBelow = true; [[fallthrough]];
                case Kind::Sprite: ++ix.drawables; break;
                case Kind::Canvas:
                    if (!node.canvas) node.canvas = static_cast<const Canvas*>(c);
                    break;
                case Kind::Button:
                    if (!node.button) node.button = static_cast<const Button*>(c);
                    break;
                case Kind::PanelGroup:
                case Kind::Other: break;
                }
            }
            node.endPart = static_cast<std::uint32_t>(ix.parts.size());
            if (node.canvas) ix.canvasRoots.push_back(at);
        }
        bool graphics = ix.nodes[at].graphicsBelow;
        for (const auto& child : o.children()) graphics = add(*child, at) || graphics;
        TreeIndex::Node& node = ix.nodes[at];
        node.end = static_cast<std::uint32_t>(ix.nodes.size());
        node.graphicsBelow = graphics;
        return graphics;
    }
};

void rebuild(const Engine& engine, TreeIndex& ix) {
    ix.nodes.clear();
    ix.parts.clear();
    ix.canvasRoots.clear();
    ix.drawables = 0;
    Builder b{ix};
    for (const auto* list : Engine::Internals::rootLists(engine))
        for (auto& root : *list) b.add(*root, TreeIndex::kNone);
}

}  // namespace

const TreeIndex& TreeIndex::of(const Engine& engine) {
    // One engine at a time, and tree versions never repeat (not even across engines).
    static TreeIndex cache;
    static std::uint64_t builtFor = 0;
    const std::uint64_t version = Engine::Internals::treeVersion(engine);
    if (builtFor != version) {
        builtFor = 0;  // a throw halfway leaves it marked unbuilt
        rebuild(engine, cache);
        builtFor = version;
    }
    return cache;
}

}  // namespace dt
