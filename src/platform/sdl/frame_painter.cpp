/*
 * Draws a list of items through an SDL renderer, either as a whole frame or just inside given
 * parts of the screen. Every item is placed in output pixels and then drawn as a label or a
 * picture; with baking on, a picture may come from a ready-made copy in baked_ that already has
 * its size, tint, slicing or turn. A copy is made once its look has lasted a while, and until then
 * the picture is drawn directly. The paint counter paints_ is the clock for the age of copies, and
 * prepare works off queued copies and labels between paints. The flags touchOnly_ and noting_ run
 * the same drawing path without putting down pixels.
 */
#include "frame_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "colour_blend.h"
#include "frame_hash.h"
#include "image_geometry.h"

namespace dt::sdl {

namespace {
// Clamping comes first, so a value outside 0 to 1 cannot wrap round in the Uint8: 1.2 gives 255,
// 0.5 gives 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color sdlColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }
SDL_FRect frect(const Rect& r) { return {r.x, r.y, r.w, r.h}; }
// A piece's edges on whole pixels, so neighbouring pieces of a sliced picture meet without
// a gap or an overlap whatever the renderer does with fractions.
Rect snapEdges(const Rect& r) {
    // Both edges are rounded and the size is their difference. A piece at 10.4 with width 5.2 ends
    // at 15.6 and becomes 10 to 16, and a neighbour starting at 15.6 starts at 16 too. Rounding
    // the width by itself would give 5 and leave a gap.
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

SDL_FPoint turn(SDL_FPoint p, SDL_FPoint pivot, float clockwiseDeg) {
    // An unturned point comes back exactly as it was, with no rounding from the sine and cosine.
    if (clockwiseDeg == 0) return p;
    const float r = clockwiseDeg * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    const float dx = p.x - pivot.x, dy = p.y - pivot.y;
    // y points down, so a positive (clockwise on screen) angle is the usual rotation matrix.
    return {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c};
}
}  // namespace

FramePainter::FramePainter(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts, Bake bake)
    : renderer_(renderer), textures_(textures), texts_(texts) {
    SDL_RendererInfo info{};
    // A failed query counts as not software, so Bake::Auto then leaves baking off. window_ is set
    // for the software renderer alone, and shadeInPlace takes a null window_ as its sign to
    // decline.
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    bake_ = bake == Bake::Always || (bake == Bake::Auto && software);
    if (software) window_ = SDL_RenderGetWindow(renderer);
}

// Blends a plain box straight into the window's surface. True means the box is dealt with, also
// when there was nothing to draw; false means the caller has to draw it another way. With a render
// target set it declines, since the pixels would belong in that texture and not in the window.
bool FramePainter::shadeInPlace(const Rect& box, SDL_Color colour) {
    if (!window_ || SDL_GetRenderTarget(renderer_)) return false;
    // Reporting success here makes drawPicture stop as it would in a real paint, so a touch-only
    // pass asks for the same copies as a drawing one.
    if (touchOnly_) return true;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    // What is queued lies below the box.
    SDL_RenderFlush(renderer_);
    SDL_Rect r{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w), static_cast<int>(box.h)};
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    // SDL reports an empty rectangle when clipping is off, so just a non-empty one limits the box.
    // A box wholly outside the clip is finished without a pixel.
    if (!SDL_RectEmpty(&clip) && !SDL_IntersectRect(&r, &clip, &r)) return true;
    return blendColourInPlace(surface, r, colour);
}

// The copies belong to the painter. SDL frees a renderer's textures together with the renderer, so
// the painter has to be destroyed first.
FramePainter::~FramePainter() {
    for (auto& [key, b] : baked_)
        if (b.texture) SDL_DestroyTexture(b.texture);
}

// Tells whether an item surely hides the background of the whole game screen. Doubt gives false,
// which costs one background fill, while a wrong true would let old pixels show through. Text,
// turned, see-through, aspect-fitted, sliced and filled items therefore count as not covering. The
// shake is in output pixels here.
bool FramePainter::coversScreen(const DrawItem& item, const Letterbox& box, Vec2 shake) {
    if (item.kind == DrawItem::Text || item.rotationDeg != 0 || item.color.a < 1 || item.preserveAspect) return false;
    if (item.kind == DrawItem::Image && item.type != ImageType::Simple) return false;
    if (item.sprite && item.sprite->valid()) {
        const TextureCache::Texture& t = textures_.get(item.sprite->path);
        if (!t.texture || !(t.opaque || (t.uniform && t.colour.a == 255))) return false;
    }
    Rect r = box.toOutput(item.screenRect);
    r.x += shake.x;
    r.y += shake.y;
    // The shaken rectangle is tested, so a picture that just fits the viewport stops covering it
    // when the view moves: 3 pixels to the right uncovers 3 columns at the left.
    return r.x <= box.viewport.x && r.y <= box.viewport.y && r.x + r.w >= box.viewport.x + box.viewport.w &&
           r.y + r.h >= box.viewport.y + box.viewport.h;
}

// Gives the item's rectangle in output pixels, shaken but not turned; the turn goes into at, which
// keeps its defaults for an unturned item. The pivot is shaken along with the rectangle, or a
// turned item would swing about the wrong point.
Rect FramePainter::place(const DrawItem& item, const Letterbox& box, Vec2 shakeOutput, Placement& at) {
    Rect dst = box.toOutput(item.screenRect);
    dst.x += shakeOutput.x;
    dst.y += shakeOutput.y;
    if (item.rotationDeg != 0) {
        const Vec2 p = box.toOutput(item.rotationPivot) + shakeOutput;
        // Item angles run counterclockwise and SDL's clockwise, hence the sign: 30 becomes -30.
        at.angle = -item.rotationDeg;
        at.pivot = {p.x, p.y};
    }
    return dst;
}

void FramePainter::drawItem(const DrawItem& item, const Letterbox& box, Vec2 shakeOutput) {
    Placement at;
    const Rect dst = place(item, box, shakeOutput, at);
    if (item.kind == DrawItem::Text) drawText(item, dst, at, box.scale);
    else drawPicture(item, dst, at);
}

// Gives the output pixels an item may touch, or an empty rectangle if it shows nothing. Unlike
// drawItem it takes the shake in logical units and scales it itself. For text it goes by the
// finished label and not by the item's rectangle, since a label can be larger than that; finding
// its size may therefore render the label.
SDL_Rect FramePainter::bounds(const DrawItem& item, const Letterbox& box, Vec2 shake) {
    if (item.color.a <= 0 || box.scale <= 0) return {};
    Placement at;
    Rect r = place(item, box, shake * box.scale, at);
    if (item.kind == DrawItem::Text) {
        const TextCache::Label* label = labelFor(item, r, box.scale);
        if (!label) return {};
        r = labelRect(item, *label, r);
        const float o = label->outline ? static_cast<float>(label->outlinePx) : 0;
        r = {r.x - o, r.y - o, r.w + 2 * o, r.h + 2 * o};
    }
    float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
    if (at.angle != 0) {
        const SDL_FPoint corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        // The limits start inside out so that the first turned corner replaces all four. The
        // result is the upright box around the turned rectangle.
        x0 = y0 = 1e30f;
        x1 = y1 = -1e30f;
        for (const SDL_FPoint& c : corners) {
            const SDL_FPoint p = turn(c, at.pivot, at.angle);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    }
    // A pixel of slack on every side: edges are rounded and smooth scaling reaches a little
    // past them.
    const int ix0 = static_cast<int>(std::floor(x0)) - 2, iy0 = static_cast<int>(std::floor(y0)) - 2;
    const int ix1 = static_cast<int>(std::ceil(x1)) + 2, iy1 = static_cast<int>(std::ceil(y1)) + 2;
    // An item reaching from 10.3 to 20.7 runs from 8 to 23 here, so it is 15 pixels wide.
    return {ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

// Lists the visible items with a key that stays the same from frame to frame, a hash of their look
// and their bounds. The key combines the object, the kind and a running number for that kind
// within the object's run: an object with two images and a text gets image 0, image 1 and text 0.
// Shake is in logical units, as in bounds.
std::vector<DamageItem> FramePainter::damageItems(const std::vector<DrawItem>& items, const Letterbox& box, Vec2 shake) {
    std::vector<DamageItem> out;
    out.reserve(items.size());
    // An object's items come one after the other; one that came back later would share a
    // key with its first run, which the damage treats as gone and new: repainted, not missed.
    const SceneObject* object = nullptr;
    // Indexed by the item's kind, so the kinds have to stay within 0 to 2.
    int ofKind[3] = {};
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        const SDL_Rect b = bounds(item, box, shake);
        if (b.w <= 0 || b.h <= 0) continue;
        if (item.object != object) object = item.object, ofKind[0] = ofKind[1] = ofKind[2] = 0;
        std::uint64_t key = std::hash<const void*>{}(item.object) * 31 + static_cast<std::uint64_t>(item.kind);
        key = key * 1000003 + static_cast<std::uint64_t>(ofKind[item.kind]++);
        // The index is the one in items, not in out, which skips empty items. paintParts relies on
        // it to match bounds to items.
        out.push_back({key, hashItem(item), b, i});
    }
    return out;
}

// Paints the whole frame, or with only just the given parts, in which case the rest of the last
// picture must still be in place. An underlay counts only if it has a picture. If placed is given,
// it has to come from damageItems for the same items, box and shake, because its bounds decide
// which items are drawn into a part.
void FramePainter::paint(const std::vector<DrawItem>& items, const Letterbox& box, Color background,
                         const FrameExtras& extras, const std::vector<SDL_Rect>* only, const Underlay* under,
                         const std::vector<DamageItem>* placed) {
    // This goes up before any item is drawn: copies compare their last use with it to tell this
    // paint from the one before.
    ++paints_;
    paintMs_ = SDL_GetTicks();
    // Copies not drawn for a while go (a resize makes new ones); over the budget, those left
    // out of the last paints go at once.
    long long kept = 0;
    for (const auto& [key, b] : baked_) kept += b.pixels;
    for (auto it = baked_.begin(); it != baked_.end();) {
        const Baked& b = it->second;
        // A copy goes if it is not held, has missed more than kKeepUnusedPaints paints, and is
        // either too old in milliseconds or part of a total above kKeepPixels. The total falls
        // with each copy removed, so removal for size stops once the rest fits. It follows the
        // map's order, not age.
        if (!b.held && paints_ - b.lastUsed > kKeepUnusedPaints &&
            (paintMs_ - b.lastUsedMs > kKeepUnusedMs || kept > kKeepPixels)) {
            // The total is lowered before the erase because b refers to the entry about to go.
            kept -= b.pixels;
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = baked_.erase(it);
        } else {
            ++it;
        }
    }
    // Extras give the shake in logical units; from here on it is in output pixels, as
    // coversScreen, paintParts and drawItem expect.
    const Vec2 shake = extras.shake * box.scale;
    const SDL_Rect clip{static_cast<int>(std::lround(box.viewport.x)), static_cast<int>(std::lround(box.viewport.y)),
                        static_cast<int>(std::lround(box.viewport.w)), static_cast<int>(std::lround(box.viewport.h))};
    // Without a usable scale the parts cannot be placed, so the whole-frame path below clears the
    // output to black instead.
    if (only && box.scale > 0) {
        paintParts(items, box, background, shake, clip, *only, under && under->picture ? under : nullptr, placed);
        // The ring is drawn whole again: a part may have painted over a piece of it.
        if (extras.focusRing) drawFocusRing(*extras.focusRing, box);
        // This path ends before the notice, so a frame that shows one needs the whole paint.
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The bars are black; where the game screen fills the output there are none to clear.
    if (box.scale <= 0 || clip.x > 0 || clip.y > 0 || clip.w < box.outputSize.x || clip.h < box.outputSize.y) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    if (box.scale <= 0) return;

    // Everything of the game stays inside the game screen; the bars stay black even while
    // the view shakes. The camera's background shows unless an opaque picture covers it all.
    SDL_RenderSetClipRect(renderer_, &clip);
    // The empty test has to come first, as front() on an empty list is undefined.
    if (items.empty() || !coversScreen(items.front(), box, shake)) {
        const SDL_Color bg = sdlColor(background);
        // The background is written with full alpha whatever its own says, since nothing lies
        // beneath it.
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(renderer_, &clip);
    }

    // List order is drawing order: a later item lies on top of an earlier one.
    for (const DrawItem& item : items)
        if (item.color.a > 0) drawItem(item, box, shake);
    // The clip goes before the ring and the notice, so a ring around a button at the edge may
    // reach onto the bars.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (extras.focusRing) drawFocusRing(*extras.focusRing, box);
    if (extras.noticeAlpha > 0 && !extras.notice.empty()) drawNotice(extras.notice, extras.noticeAlpha, box);
}

void FramePainter::paintParts(const std::vector<DrawItem>& items, const Letterbox& box, Color background, Vec2 shake,
                              const SDL_Rect& screen, const std::vector<SDL_Rect>& parts, const Underlay* under,
                              const std::vector<DamageItem>* placed) {
    // Every part shows the background (or what lies under the items drawn) and then, in list
    // order, the items reaching into it.
    const bool covered = !items.empty() && coversScreen(items.front(), box, shake);
    // One rectangle per item, empty to begin with. An item missing from placed keeps the empty
    // one, meets no part and so is not drawn.
    std::vector<SDL_Rect> reach(items.size());
    if (placed) {
        for (const DamageItem& d : *placed)
            if (d.order < reach.size()) reach[d.order] = d.bounds;
    } else {
        // bounds multiplies the shake by the scale itself, so the output pixels are turned back
        // into logical units. paint comes here only with a scale above 0, so the division holds.
        for (size_t i = 0; i < items.size(); ++i) reach[i] = bounds(items[i], box, shake * (1 / box.scale));
    }
    std::vector<bool> drawn(items.size(), false);
    const SDL_Color bg = sdlColor(background);
    for (const SDL_Rect& part : parts) {
        SDL_Rect clip;
        // A part is cut to the game screen, and one wholly on the bars is dropped, so the bars
        // keep their black.
        if (!SDL_IntersectRect(&part, &screen, &clip)) continue;
        SDL_RenderSetClipRect(renderer_, &clip);
        if (under) {
            SDL_SetTextureBlendMode(under->picture, SDL_BLENDMODE_NONE);
            // Source and destination are the same rectangle, so the underlay has to be laid out
            // pixel for pixel like the output.
            SDL_RenderCopy(renderer_, under->picture, &clip, &clip);
        } else if (!covered) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
            SDL_RenderFillRect(renderer_, &clip);
        }
        // The underlay already contains the first under->items items; drawing them again would
        // blend see-through ones twice.
        for (size_t i = under ? under->items : 0; i < items.size(); ++i) {
            if (items[i].color.a <= 0 || !SDL_HasIntersection(&reach[i], &clip)) continue;
            drawItem(items[i], box, shake);
            drawn[i] = true;
        }
    }
    // Items that met no part, or lie in the underlay, still run through drawItem without pixels.
    // That renews the last use and the streak of their copies, which would otherwise age out while
    // the item is on screen but unchanged.
    touchOnly_ = true;
    for (size_t i = 0; i < items.size(); ++i)
        if (!drawn[i] && items[i].color.a > 0) drawItem(items[i], box, shake);
    // This has to be off again before paint draws the focus ring, since copy does nothing while it
    // is set.
    touchOnly_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// A light band with a dark edge on both sides, a little outside the button, so it shows on
// light and dark art alike.
void FramePainter::drawFocusRing(const Rect& logical, const Letterbox& box) {
    const float grow = 10;
    const Rect outer = box.toOutput(Rect{logical.x - grow, logical.y - grow, logical.w + 2 * grow, logical.h + 2 * grow});
    // The lower limits keep the ring visible on a small output: at scale 0.1 the band would round
    // to 1 and the edge to 0, but they become 2 and 1.
    const float band = std::max(2.0f, std::round(6 * box.scale)), edge = std::max(1.0f, std::round(2 * box.scale));
    auto frame = [&](Rect r, float width, Color c) {
        copy(nullptr, nullptr, {r.x, r.y, r.w, width}, c, {}, false, false);
        copy(nullptr, nullptr, {r.x, r.y + r.h - width, r.w, width}, c, {}, false, false);
        // The sides leave out the rows of the top and bottom strips, so no corner is painted
        // twice: a frame 60 high and 4 wide has sides of 52.
        copy(nullptr, nullptr, {r.x, r.y + width, width, r.h - 2 * width}, c, {}, false, false);
        copy(nullptr, nullptr, {r.x + r.w - width, r.y + width, width, r.h - 2 * width}, c, {}, false, false);
    };
    auto inset = [](Rect r, float by) { return Rect{r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; };
    const Color dark{0.08f, 0.06f, 0.16f, 1}, light{1.0f, 0.86f, 0.25f, 1};
    frame(outer, edge, dark);
    frame(inset(outer, edge), band, light);
    frame(inset(outer, edge + band), edge, dark);
}

// Draws one rectangle in output pixels: a plain box of colour c without a texture, otherwise the
// texture, or its part src, multiplied by c. The caller vouches with opaque that the texture has
// no see-through pixels; blending is then switched off, but only while c itself has full alpha.
// Empty rectangles and touch-only passes draw nothing.
void FramePainter::copy(SDL_Texture* tex, const Rect* src, const Rect& dst, Color c, const Placement& at,
                        bool flipX, bool opaque) {
    if (touchOnly_ || dst.w <= 0 || dst.h <= 0) return;
    const SDL_Color col = sdlColor(c);
    if (!tex) {
        SDL_SetRenderDrawBlendMode(renderer_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        if (at.angle == 0) {
            const SDL_FRect r = frect(dst);
            SDL_RenderFillRectF(renderer_, &r);
            return;
        }
        const SDL_FPoint corners[4] = {{dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h},
                                       {dst.x, dst.y + dst.h}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {turn(corners[i], at.pivot, at.angle), col, {0, 0}};
        // Two triangles that share the diagonal from corner 0 to corner 2.
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
        return;
    }
    // Tint, alpha and blend mode stay on a texture after a draw, and one texture serves many
    // items, so all three are set anew each time.
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    SDL_SetTextureBlendMode(tex, opaque && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect s{};
    // The size is at least 1, or a very thin piece would have no source pixels: x 3.7 with width
    // 0.2 reads column 3, one pixel wide.
    if (src) {
        // Picture pixels are whole; round outward by no more than the piece itself.
        s = {static_cast<int>(std::floor(src->x)), static_cast<int>(std::floor(src->y)),
             std::max(1, static_cast<int>(std::lround(src->w))), std::max(1, static_cast<int>(std::lround(src->h)))};
    }
    const SDL_FRect d = frect(dst);
    if (at.angle == 0 && !flipX) {
        SDL_RenderCopyF(renderer_, tex, src ? &s : nullptr, &d);
        return;
    }
    // SDL wants the turning point relative to the rectangle's top left corner, while the pivot is
    // in output pixels.
    const SDL_FPoint centre{at.pivot.x - dst.x, at.pivot.y - dst.y};
    SDL_RenderCopyExF(renderer_, tex, src ? &s : nullptr, &d, at.angle, at.angle == 0 ? nullptr : &centre,
                      flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// Draws a radial fill as a fan of triangles. The fan's points are fractions of the rectangle, so
// the same numbers place the corners in dst and pick the spot in the texture. Fewer than three
// points make no triangle and draw nothing.
void FramePainter::radial(SDL_Texture* tex, const Rect& dst, Color c, float amount, const Placement& at) {
    if (touchOnly_) return;
    const std::vector<Vec2> fan = radialFillFan(amount);
    if (fan.size() < 3) return;
    const SDL_Color col = sdlColor(c);
    std::vector<SDL_Vertex> v;
    v.reserve(fan.size());
    for (Vec2 p : fan)
        v.push_back({turn({dst.x + p.x * dst.w, dst.y + p.y * dst.h}, at.pivot, at.angle), col, {p.x, p.y}});
    std::vector<int> idx;
    // The triangles share point 0: five points give 0-1-2, 0-2-3 and 0-3-4.
    for (size_t i = 1; i + 1 < fan.size(); ++i) idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    if (tex) {
        // The colour goes with the vertices here, so the texture's own tint is set to neutral.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// Finds or requests an upright copy without the item's alpha, and returns null while there is
// none. A picture's alpha is left out of the key, so one copy serves a whole fade and the caller
// applies the alpha while drawing. A plain box keeps its alpha in the copy and has no path in its
// key, so boxes of equal size and colour share one.
SDL_Texture* FramePainter::baked(const std::string& path, const TextureCache::Texture* tex, const float* border,
                                 float borderScale, int w, int h, SDL_Color colour) {
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
    if (tex) colour.a = 255;
    return copyFor({tex ? path : std::string(), w, h, borderKeyOf(border, borderScale), colourKey(colour), 0}, tex,
                   border, borderScale, 0);
}

// Folds the four borders and their scale into one number for the key, in sixteenths of a pixel:
// borders of 8 at scale 0.5 give 32 * 0.5 * 16 = 256. No border gives -1, which a sum of positive
// borders cannot reach.
int FramePainter::borderKeyOf(const float* border, float borderScale) {
    return border ? static_cast<int>(std::lround((border[0] + border[1] + border[2] + border[3]) * borderScale * 16))
                  : -1;
}

// Like baked, but with the alpha inside the copy. Since every alpha value needs a copy of its own,
// the same value has to last kSteadyAlphaPaints paints in a row first; a running fade would
// otherwise make a new copy at every step.
SDL_Texture* FramePainter::bakedWithAlpha(const std::string& path, const TextureCache::Texture& tex,
                                          const float* border, float borderScale, int w, int h, SDL_Color colour) {
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
    // Copies without alpha have it at 255 in their key: these never meet them.
    return copyFor({path, w, h, borderKeyOf(border, borderScale), colourKey(colour), 0}, &tex, border, borderScale,
                   kSteadyAlphaPaints);
}

// Keeps the record for one key and returns its copy, or null if the caller has to draw directly.
// With paintsInARow at 0, a look has to be used in two paints running: first seen in paint 10, it
// is steady in paint 11. After a gap it has to be seen twice again.
SDL_Texture* FramePainter::copyFor(const BakeKey& key, const TextureCache::Texture* tex, const float* border,
                                   float borderScale, int paintsInARow) {
    auto [it, fresh] = baked_.try_emplace(key);
    Baked& b = it->second;
    if (fresh) b.firstSeen = paints_;
    if (noting_) hold(b, static_cast<long long>(std::get<1>(key)) * (tex ? std::get<2>(key) : std::min(std::get<2>(key), kBoxStripRows)));
    // The streak counts paints, not draws: several uses in one paint add 1, and a missed paint
    // starts it again at 1. Streak and steadiness both read the previous lastUsed, so it must not
    // be updated before them.
    if (b.lastUsed != paints_) b.streak = b.lastUsed == paints_ - 1 ? b.streak + 1 : 1;
    const bool steady = paintsInARow > 0 ? b.streak >= paintsInARow
                                         : !fresh && b.lastUsed >= paints_ - 1 && b.firstSeen < paints_;
    b.lastUsed = paints_;
    b.lastUsedMs = paintMs_;
    if (b.texture) return b.texture;
    // The key has just the rounded sum of the borders. The borders themselves are stored because
    // prepare may make the copy later from key and record alone.
    if (border) {
        b.recipe.sliced = true;
        std::copy(border, border + 4, b.recipe.border);
        b.recipe.borderScale = borderScale;
    }
    return makeNow(key, b, steady) ? make(key, b, tex) : nullptr;
}

// Keeps a copy for a hidden item from being cleaned up, within a budget of kHoldPixels. A record
// is counted once; one that would exceed the budget stays unheld, and makeNow then does not queue
// it for that item.
void FramePainter::hold(Baked& b, long long pixels) {
    if (b.held || heldPixels_ + pixels > kHoldPixels) return;
    b.held = true;
    heldPixels_ += pixels;
}

// Decides whether a copy is made on the spot. With betweenFrames_ set it goes into wanted_ for
// prepare first, and is made during a paint only if it is still missing after kWaitForIdlePaints
// paints. While noting, held copies are queued and none is made.
bool FramePainter::makeNow(const BakeKey& key, Baked& b, bool steady) {
    if (noting_ ? !b.held : !steady) return false;
    if (betweenFrames_ || noting_) {
        // The flag keeps a key from entering the queue twice; prepare clears it when it drops or
        // finishes the entry.
        if (!b.wanted) {
            wanted_.push_back(key);
            b.wanted = true;
            b.wantedAt = paints_;
        }
        if (noting_ || paints_ - b.wantedAt < kWaitForIdlePaints) return false;
    }
    return !touchOnly_;
}

// Builds the copy described by key and record and stores it in b. If no target texture can be had
// it returns null and leaves b without one, so the picture goes on being drawn directly.
SDL_Texture* FramePainter::make(const BakeKey& key, Baked& b, const TextureCache::Texture* tex) {
    const auto& [path, w, h, borderKey, colours, halfDegrees] = key;
    const SDL_Color colour{Uint8(colours >> 24), Uint8(colours >> 16), Uint8(colours >> 8), Uint8(colours)};
    int cw = w, ch = h;
    if (borderKey == kTurned) turnedSize(w, h, halfDegrees, cw, ch);
    else if (!tex) ch = std::min(ch, kBoxStripRows);  // a plain box is the same in every row
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Texture* t = targetTexture(cw, ch);
    if (!t) return nullptr;
    // The picture's pixels times the colour into the copy: no blending.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (!tex) {
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderClear(renderer_);
    } else {
        // Clearing to full transparency matters for a turned picture, whose corners leave part of
        // the copy uncovered.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetTextureColorMod(tex->texture, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(tex->texture, colour.a);
        SDL_SetTextureBlendMode(tex->texture, SDL_BLENDMODE_NONE);
        if (borderKey == kTurned) {
            // The picture sits in the middle of the larger copy and turns about its own centre;
            // drawPicture places the copy by that same centre.
            const SDL_FRect centred{(cw - w) * 0.5f, (ch - h) * 0.5f, float(w), float(h)};
            SDL_RenderCopyExF(renderer_, tex->texture, nullptr, &centred, halfDegrees * 0.5, nullptr, SDL_FLIP_NONE);
        } else if (b.recipe.sliced) {
            const Rect whole{0, 0, float(w), float(h)};
            for (const Patch& p : nineSlice(whole, {float(tex->width), float(tex->height)}, b.recipe.border,
                                            b.recipe.borderScale, tex->scale)) {
                const SDL_Rect src{static_cast<int>(p.src.x), static_cast<int>(p.src.y), static_cast<int>(p.src.w),
                                   static_cast<int>(p.src.h)};
                const SDL_FRect dst = frect(snapEdges(p.dst));
                if (dst.w > 0 && dst.h > 0) SDL_RenderCopyF(renderer_, tex->texture, &src, &dst);
            }
        } else {
            SDL_RenderCopy(renderer_, tex->texture, nullptr, nullptr);
        }
    }
    // targetTexture left the new copy as the render target. Without putting the old one back, the
    // rest of the paint would land in the copy.
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The real size is recorded, not the one in the key, since paint adds these up against its
    // budget.
    b.pixels = static_cast<long long>(cw) * ch;
    return b.texture = t;
}

// The size of the upright box around a turned picture, plus 2 for a clear pixel on each side. A
// 100 by 50 picture at 60 half degrees needs 111.6 by 93.3, so the copy is 114 by 96.
void FramePainter::turnedSize(int w, int h, int halfDegrees, int& turnedW, int& turnedH) {
    const float rad = halfDegrees * 0.5f * std::numbers::pi_v<float> / 180.0f;
    const float c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    turnedW = static_cast<int>(std::ceil(w * c + h * s)) + 2;
    turnedH = static_cast<int>(std::ceil(w * s + h * c)) + 2;
}

// Creates a texture and leaves it set as the render target; the caller has to remember the old
// target and restore it. If the target cannot be set, the texture is destroyed and null returned.
SDL_Texture* FramePainter::targetTexture(int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (t && SDL_SetRenderTarget(renderer_, t) != 0) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    return t;
}

// Finds or requests a copy turned by a number of half degrees. The turned size is filled in even
// if there is no copy yet, but not if the picture's size is out of range. The alpha is left out,
// as in baked.
SDL_Texture* FramePainter::bakedTurned(const std::string& path, const TextureCache::Texture& tex, int w, int h,
                                       SDL_Color colour, int halfDegrees, int& turnedW, int& turnedH) {
    if (w <= 0 || h <= 0 || w > 2048 || h > 2048) return nullptr;
    turnedSize(w, h, halfDegrees, turnedW, turnedH);
    colour.a = 255;
    const BakeKey key{path, w, h, kTurned, colourKey(colour), halfDegrees};
    auto [it, fresh] = baked_.try_emplace(key);
    Baked& b = it->second;
    b.lastUsed = paints_;
    b.lastUsedMs = paintMs_;
    if (fresh) b.firstSeen = paints_;
    if (noting_) hold(b, static_cast<long long>(turnedW) * turnedH);
    if (b.texture) return b.texture;
    // A wobble comes back to its angles: a second sighting in a later paint makes the copy.
    return makeNow(key, b, b.firstSeen < paints_) ? make(key, b, &tex) : nullptr;
}

// Makes queued copies and then labels until the given seconds are used up, and returns how many
// requests it settled, whether made or dropped. The cost of each is estimated from earlier ones
// before it starts, so a wrong estimate can overrun the time.
size_t FramePainter::prepare(double seconds) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double perSecond = double(SDL_GetPerformanceFrequency());
    auto elapsed = [&] { return double(SDL_GetPerformanceCounter() - start) / perSecond; };
    size_t taken = 0;
    std::vector<BakeKey> later;  // too big for the time left
    for (const BakeKey& key : wanted_) {
        auto it = baked_.find(key);
        // paint may have cleaned up the record since the key was queued; such a key is simply
        // dropped.
        if (it == baked_.end()) {
            ++taken;
            continue;
        }
        Baked& b = it->second;
        const auto& [path, w, h, borderKey, colours, halfDegrees] = key;
        // Only what is still drawn (or held for a hidden item), of a picture that is loaded.
        const TextureCache::Texture* tex = path.empty() || !textures_.has(path) ? nullptr : &textures_.get(path);
        if (b.texture || !(b.held || b.lastUsed >= paints_ - 1) || (!path.empty() && !(tex && tex->texture))) {
            // With the flag cleared, the same look can be queued again if it comes back.
            b.wanted = false;
            ++taken;
            continue;
        }
        // This has to match the size make will choose, or the estimate would be off: a plain box
        // costs a strip, a turned picture its larger box.
        int cw = w, ch = tex ? h : std::min(h, kBoxStripRows);
        if (borderKey == kTurned) turnedSize(w, h, halfDegrees, cw, ch);
        const double pixels = double(cw) * ch;
        const double began = elapsed();
        // At 0.00000001 seconds a pixel, 200000 pixels count as 2 ms. A copy that does not fit
        // waits in later, while smaller ones behind it may still get their turn.
        if (began + pixels * secondsPerPixel_ > seconds) {
            later.push_back(key);
            continue;
        }
        make(key, b, tex);
        b.wanted = false;
        ++taken;
        // Small copies cost mostly their making, not their pixels.
        if (pixels >= 16384) secondsPerPixel_ = 0.5 * secondsPerPixel_ + 0.5 * (elapsed() - began) / pixels;
    }
    wanted_ = std::move(later);
    size_t labels = 0;
    // Labels are taken strictly in order, and the first that does not fit ends the round; those
    // before it are erased below.
    for (; labels < labelWishes_.size(); ++labels) {
        const double began = elapsed();
        if (began + secondsPerLabel_ > seconds) break;
        const LabelWish& l = labelWishes_[labels];
        texts_.hold(l.text, texts_.fittedSize(l.text, l.bold, l.want, l.smallest, l.wrap, l.height), l.bold, l.outline,
                    l.wrap, l.align);
        secondsPerLabel_ = 0.5 * secondsPerLabel_ + 0.5 * (elapsed() - began);
    }
    labelWishes_.erase(labelWishes_.begin(), labelWishes_.begin() + static_cast<std::ptrdiff_t>(labels));
    return taken + labels;
}

// Runs the items with alpha 0 through the drawing path as if fully shown, so that their copies and
// labels are queued before they appear. touchOnly_ keeps pixels off the screen, and noting_ turns
// requests into held copies and label wishes for prepare.
void FramePainter::noteHidden(const std::vector<DrawItem>& items, const Letterbox& box) {
    if (box.scale <= 0) return;
    noting_ = touchOnly_ = true;
    for (const DrawItem& item : items) {
        if (item.color.a > 0) continue;
        DrawItem shown = item;
        shown.color.a = 1;
        drawItem(shown, box, {});
    }
    noting_ = touchOnly_ = false;
}

// Ends the holding without destroying copies: they now age like the others and go in paint's
// clean-up. The flags and the pixel count have to be reset together, as hold counts a record just
// when it sets the flag.
void FramePainter::releaseHidden() {
    for (auto& [key, b] : baked_) b.held = false;
    heldPixels_ = 0;
    texts_.releaseHeld();
    labelWishes_.clear();
}

// Picks the way to draw a picture, first match first: a part of the picture directly, a turned
// copy, an upright copy, then slices, fills or the whole picture directly. A copy that is not
// ready falls through to the direct ways, so the item shows in any case.
void FramePainter::drawPicture(const DrawItem& item, const Rect& dst, const Placement& at) {
    const TextureCache::Texture* tex = nullptr;
    if (item.sprite && item.sprite->valid()) {
        if (noting_ && !textures_.has(item.sprite->path)) return;  // not loaded: not waited for
        tex = &textures_.get(item.sprite->path);
        if (!tex->texture) return;  // reported once by the cache; drawing a blank box would mislead
    }
    Color colour = item.color;
    if (tex && tex->uniform) {
        // One colour all over: a tinted box, whatever its slicing or scaling.
        colour = {colour.r * tex->colour.r / 255.0f, colour.g * tex->colour.g / 255.0f,
                  colour.b * tex->colour.b / 255.0f, colour.a * tex->colour.a / 255.0f};
        // From here on the picture is treated as a plain box, so it needs no texture and shares
        // copies with boxes of its colour.
        tex = nullptr;
        if (colour.a <= 0) return;
    }
    SDL_Texture* t = tex ? tex->texture : nullptr;
    const Vec2 size = tex ? Vec2{float(tex->width), float(tex->height)} : Vec2{};
    const bool opaque = tex ? tex->opaque : true;
    const bool flip = item.flipX;  // simple pictures only: sliced and filled ones stay as authored
    const bool filled = item.kind == DrawItem::Image && item.type == ImageType::Filled;
    const bool radialFill = filled && item.fill == FillMethod::Radial360;
    bool sliced = item.kind == DrawItem::Image && item.type == ImageType::Sliced && t;
    const float* border = sliced ? item.sprite->border : nullptr;
    // A sliced picture without any border is drawn as one stretched piece.
    if (sliced && !(border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0)) sliced = false;
    if (!sliced) border = nullptr;
    // Borders are in picture pixels at unitScale logical pixels each; dst is already in
    // output pixels, so the borders scale by the same factor.
    const float borderScale = sliced ? item.unitScale * (item.screenRect.w > 0 ? dst.w / item.screenRect.w : 1) : 0;

    Rect shown = dst;
    if (item.preserveAspect && t && !sliced) shown = fitAspect(dst, size);

    // A sprite showing part of its picture (a zoomed view) draws that part across its whole
    // rectangle, straight from the texture: the part moves with every pan, so it is not baked.
    if (item.kind == DrawItem::Sprite && t && !(item.source == Rect{0, 0, 1, 1})) {
        // The source is in fractions of the picture: 0.25 of an 800 pixel width starts at pixel
        // 200.
        const Rect src{item.source.x * size.x, item.source.y * size.y, item.source.w * size.x, item.source.h * size.y};
        copy(t, &src, shown, colour, at, flip, opaque);
        return;
    }

    // Sliced pictures are cut on whole pixels from a rectangle on whole pixels, drawn
    // directly or baked alike.
    if (sliced && at.angle == 0) shown = snapEdges(shown);
    // The software renderer turns a picture afresh on every draw: turned copies are kept per
    // half degree, drawn 1:1 where the turn about the pivot puts the picture's centre.
    if (bake_ && at.angle != 0 && t && !filled && !sliced && !flip) {
        // 12.3 degrees becomes 25 half degrees and is drawn at 12.5, so nearby angles share a
        // copy.
        const int halfDegrees = static_cast<int>(std::lround(at.angle * 2));
        int tw = 0, th = 0;
        const int w = static_cast<int>(std::lround(shown.w)), h = static_cast<int>(std::lround(shown.h));
        if (SDL_Texture* b = bakedTurned(item.sprite->path, *tex, w, h, sdlColor(colour), halfDegrees, tw, th)) {
            // The centre turns by the rounded angle of the copy, not by the item's own, so picture
            // and position agree.
            const SDL_FPoint centre = turn({shown.x + shown.w * 0.5f, shown.y + shown.h * 0.5f}, at.pivot, halfDegrees * 0.5f);
            copy(b, nullptr, {std::round(centre.x - tw * 0.5f), std::round(centre.y - th * 0.5f), float(tw), float(th)},
                 {1, 1, 1, colour.a}, {}, false, false);
            return;
        }
    }
    if (bake_ && at.angle == 0 && !radialFill && !(flip && !filled && !sliced)) {
        const Rect edges = snapEdges(shown);
        const int w = static_cast<int>(edges.w), h = static_cast<int>(edges.h);
        const SDL_Color c = sdlColor(colour);
        // A picture's copy leaves its alpha to be drawn with it.
        const bool tinted = c.r != 255 || c.g != 255 || c.b != 255;
        // An untinted picture at its own size would be copied unchanged, so it gets no copy on
        // that account. A box needs to be see-through and have at least 4096 pixels, such as 64 by
        // 64.
        const bool worth = t ? (sliced || tinted || w != tex->width || h != tex->height)
                             : (c.a < 255 && w * h >= 64 * 64);
        // Until its copy is made the picture is drawn directly where the copy will land, so
        // parts painted later from the copy meet what is already there (and a faded picture
        // of its own size lands where its copies used to).
        if (worth || (t && c.a != 255)) shown = edges;
        // This comes before the request for a copy: a box blended in place needs none.
        if (!t && !filled && c.a < 255 && shadeInPlace(edges, c)) return;
        Color plain{1, 1, 1, t ? colour.a : 1};
        // A faded picture asks for a copy with its alpha inside, which is then drawn at alpha 1.
        // Until that is ready it falls back to the copy without alpha, if one is worth having, and
        // fades that while drawing.
        SDL_Texture* b = t && c.a < 255 ? bakedWithAlpha(item.sprite->path, *tex, border, borderScale, w, h, c) : nullptr;
        if (b) plain.a = 1;
        else if (worth) b = baked(item.sprite ? item.sprite->path : std::string(), tex, border, borderScale, w, h, c);
        if (b) {
                const Rect whole = edges;
                const bool solid = opaque && c.a == 255;
                Patch p{whole, {0, 0, float(w), float(h)}};
                // The fill amount is not part of the key: the copy shows the full picture and a
                // moving bar just cuts a different piece from it.
                if (filled) p = linearFill(whole, p.src, item.fill, item.fillOrigin, item.fillAmount);
                if (p.dst.w <= 0 || p.dst.h <= 0) return;
                if (t) {
                    copy(b, &p.src, p.dst, plain, at, false, solid);
                    return;
                }
                // A box's copy has at most kBoxStripRows rows, so it is laid down strip by strip;
                // a box two and a half strips high takes three draws, the last of half height.
                for (float y = p.dst.y; y < p.dst.y + p.dst.h; y += kBoxStripRows) {
                    const float rows = std::min<float>(kBoxStripRows, p.dst.y + p.dst.h - y);
                    const Rect strip{0, 0, p.dst.w, rows};
                    copy(b, &strip, {p.dst.x, y, p.dst.w, rows}, plain, at, false, solid);
                }
                return;
            }
    }

    if (sliced) {
        // Upright pieces are snapped so that they meet; turned ones keep their fractions and turn
        // about the common pivot.
        for (const Patch& p : nineSlice(shown, size, border, borderScale, tex->scale))
            copy(t, &p.src, at.angle == 0 ? snapEdges(p.dst) : p.dst, colour, at, false, opaque);
        return;
    }
    if (filled) {
        if (radialFill) {
            radial(t, shown, colour, item.fillAmount, at);
            return;
        }
        // A box has no picture, so a 1 by 1 source stands in for the cut and is then left out of
        // the draw.
        const Rect full{0, 0, t ? size.x : 1, t ? size.y : 1};
        const Patch p = linearFill(shown, full, item.fill, item.fillOrigin, item.fillAmount);
        if (p.dst.w <= 0 || p.dst.h <= 0) return;
        copy(t, t ? &p.src : nullptr, p.dst, colour, at, false, opaque);
        return;
    }
    copy(t, nullptr, shown, colour, at, flip, opaque);
}

// Gets the rendered label for a text item, or null for missing or empty text. Sizes are turned
// into output pixels first: size 40 at text scale 1 and output scale 0.5 asks for 20. The
// rectangle gives the wrap width and the height to fit; its position plays no part.
const TextCache::Label* FramePainter::labelFor(const DrawItem& item, const Rect& dst, float outputScale) {
    if (!item.text || item.text->text.empty()) return nullptr;
    const Text& tx = *item.text;
    const float toPx = item.textScale * outputScale;
    const int want = static_cast<int>(std::lround(tx.fontSize * toPx));
    const int wrap = std::max(1, static_cast<int>(std::lround(dst.w)));
    const int smallest = static_cast<int>(std::lround(tx.smallestFontSize() * toPx));
    if (noting_) {
        // While noting, nothing is rendered. The wish keeps the same numbers that are used below,
        // so prepare can hold the label this item will ask for.
        labelWishes_.push_back({tx.text, tx.bold, tx.outline, want, smallest, wrap, static_cast<int>(std::lround(dst.h)),
                                tx.align});
        return nullptr;
    }
    const int px = texts_.fittedSize(tx.text, tx.bold, want, smallest, wrap, static_cast<int>(std::lround(dst.h)));
    return texts_.get(tx.text, px, tx.bold, tx.outline, wrap, tx.align);
}

// Asks for the visible labels ahead of painting and drops the results. Shake and turn are left out
// because they do not change a label's size, so drawText makes the same request later.
void FramePainter::renderTexts(const std::vector<DrawItem>& items, const Letterbox& box) {
    for (const DrawItem& item : items)
        if (item.kind == DrawItem::Text && item.color.a > 0) labelFor(item, box.toOutput(item.screenRect), box.scale);
}

// Places the label by its alignment across and centred down. In a box at y 20 and 100 high, a
// label of 31 starts at 54.5, rounded to 55; one taller than the box sticks out equally above and
// below. bounds uses it too, so the repainted area matches the drawn one.
Rect FramePainter::labelRect(const DrawItem& item, const TextCache::Label& label, const Rect& dst) {
    const float x = alignedLineStart(item.text->align, dst.x, dst.w, float(label.width));
    const float y = dst.y + (dst.h - label.height) * 0.5f;
    // Whole output pixels keep the glyphs as sharp as they were rendered.
    return {std::round(x), std::round(y), float(label.width), float(label.height)};
}

void FramePainter::drawText(const DrawItem& item, const Rect& dst, const Placement& at, float outputScale) {
    const TextCache::Label* label = labelFor(item, dst, outputScale);
    if (!label) return;
    const Rect at1 = labelRect(item, *label, dst);
    if (label->outline) {
        int ow = 0, oh = 0;
        SDL_QueryTexture(label->outline, nullptr, nullptr, &ow, &oh);
        const float o = static_cast<float>(label->outlinePx);
        // The outline goes down first, beneath the letters, and starts outlinePx further left and
        // up because its texture is larger on all sides. It takes the item's alpha so both fade
        // together.
        copy(label->outline, nullptr, {at1.x - o, at1.y - o, float(ow), float(oh)},
             {0.08f, 0.08f, 0.1f, item.color.a}, at, false, false);
    }
    copy(label->fill, nullptr, at1, item.color, at, false, false);
}

// Draws the window's notice on a dark panel centred 82 percent down the game screen. The label
// decides the panel's size: 300 by 50 at scale 1 gives 380 by 86 with the padding. If there is no
// label the panel is still drawn, at 200 by 44 logical units plus padding.
void FramePainter::drawNotice(const std::string& text, float alpha, const Letterbox& box) {
    const int px = std::max(1, static_cast<int>(std::lround(44 * box.scale)));
    const TextCache::Label* label = texts_.get(text, px, true, false, 0, TextAlign::Center);
    const float padX = 40 * box.scale, padY = 18 * box.scale;
    const float w = (label ? float(label->width) : 200 * box.scale) + 2 * padX;
    const float h = (label ? float(label->height) : 44 * box.scale) + 2 * padY;
    const Vec2 centre = box.toOutput(Vec2{box.logicalSize.x * 0.5f, box.logicalSize.y * 0.82f});
    const Rect panel{std::round(centre.x - w * 0.5f), std::round(centre.y - h * 0.5f), std::round(w), std::round(h)};
    copy(nullptr, nullptr, panel, {0.1f, 0.1f, 0.12f, 0.85f * alpha}, {}, false, false);
    if (label)
        copy(label->fill, nullptr,
             {std::round(panel.x + padX), std::round(panel.y + padY), float(label->width), float(label->height)},
             {1, 1, 1, alpha}, {}, false, false);
}

}  // namespace dt::sdl
