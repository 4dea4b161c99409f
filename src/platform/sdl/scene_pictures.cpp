/*
 * Lists picture paths in two ways: by walking the scene's object tree, or from the draw list of
 * the current frame. In both, a set filters repeats while a vector keeps the order of first
 * appearance. The draw list can also yield the pixel size each picture needs.
 */
#include "scene_pictures.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "../draw_list.h"
#include "../engine.h"
#include "../sprite_renderer.h"
#include "../ui/image.h"

namespace dt::sdl {

namespace {
// Visits an object before its children, without asking whether it is active. `seen` is shared by
// the whole walk, so a picture used under two roots is listed once.
void collect(const SceneObject& o, std::vector<std::string>& out, std::set<std::string>& seen) {
    auto take = [&](const Sprite& s) {
        if (s.valid() && seen.insert(s.path).second) out.push_back(s.path);
    };
    for (const auto& c : o.components()) {
        if (auto* img = dynamic_cast<const Image*>(c.get())) take(img->sprite);
        else if (auto* sr = dynamic_cast<const SpriteRenderer*>(c.get())) take(sr->sprite);
    }
    for (const auto& ch : o.children()) collect(*ch, out, seen);
}

std::string findFont(const Engine& engine, const std::string& file) { return engine.resolveContent("fonts/" + file); }
}  // namespace

std::vector<std::string> scenePictures(const Engine& engine) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const SceneObject* root : engine.roots()) collect(*root, out, seen);
    return out;
}

std::vector<std::string> drawnPictures(const Engine& engine, TextureCache::Sizes* sizes, float outputScale) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const DrawItem& item : buildDrawList(engine)) {
        if (!item.sprite || !item.sprite->valid() || item.color.a <= 0) continue;
        if (seen.insert(item.sprite->path).second) out.push_back(item.sprite->path);
        // Runs for repeats as well, so the largest use wins, and sizes already in the map are kept
        // if larger. Rotated items add no size.
        if (sizes && item.kind == DrawItem::Sprite && item.rotationDeg == 0) {
            TextureCache::Size& s = (*sizes)[item.sprite->path];
            // A picture that may be shown enlarged is kept sharp for its largest view.
            const float m = std::max(1.0f, item.magnification);
            // A rectangle 300 wide at outputScale 0.5 and magnification 2 needs 300 * 0.5 * 2 =
            // 300 pixels; a magnification below 1 counts as 1.
            s.w = std::max(s.w, static_cast<int>(std::lround(item.screenRect.w * outputScale * m)));
            s.h = std::max(s.h, static_cast<int>(std::lround(item.screenRect.h * outputScale * m)));
        }
    }
    return out;
}

FontFiles gameFonts(const Engine& engine) {
    return {findFont(engine, "Comfortaa-Regular.ttf"), findFont(engine, "Comfortaa-Bold.ttf")};
}

}  // namespace dt::sdl
