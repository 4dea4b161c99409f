#pragma once
// Draws one frame of the engine's draw list with an SDL renderer: the letterbox bars in
// black, the camera's background over the game screen, then every item in list order
// (world sprites, then canvases), and the window's own notice on top. The same code draws
// the window and the headless driver's screenshots.
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "../draw_list.h"
#include "frame_damage.h"
#include "letterbox.h"
#include "text_cache.h"
#include "texture_cache.h"

namespace dt::sdl {

struct FrameExtras {
    Vec2 shake;               // logical pixels the whole game screen is moved by
    std::string notice;       // drawn over the game near the bottom when noticeAlpha > 0
    float noticeAlpha = 0;
    std::optional<Rect> focusRing;  // the keyboard/gamepad focus, logical pixels
};

// The first `items` of a frame's list already composed into `picture` (of the output's size):
// a partial paint starts each part from it instead of drawing those items again.
struct Underlay {
    SDL_Texture* picture = nullptr;
    size_t items = 0;
};

class FramePainter {
public:
    // `bake`: keep scaled copies of steadily drawn pictures (by default: on software
    // renderers only, where scaling is what a frame costs).
    enum class Bake { Auto, Always, Never };
    FramePainter(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts, Bake bake = Bake::Auto);
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    // Paints the whole output, or with `only` just those output rectangles (inside the game
    // screen; the rest keeps what the previous paint left there), each from `under` when
    // given. `placed`: what damageItems gave for these items, so a partial paint need not
    // work out where they reach again.
    void paint(const std::vector<DrawItem>& items, const Letterbox& box, Color background,
               const FrameExtras& extras = {}, const std::vector<SDL_Rect>* only = nullptr,
               const Underlay* under = nullptr, const std::vector<DamageItem>* placed = nullptr);
    // The output pixels an item may paint (empty when it paints nothing), for the damage
    // between frames; `shake` in logical pixels as in FrameExtras.
    SDL_Rect bounds(const DrawItem& item, const Letterbox& box, Vec2 shake);
    // The visible items as FrameDamage compares them: keyed by their object, kind and order
    // among that object's items, with their look and bounds.
    std::vector<DamageItem> damageItems(const std::vector<DrawItem>& items, const Letterbox& box, Vec2 shake);
    // Renders the labels of the shown texts ahead of the first paint (a new scene's first
    // frame), so that work can overlap the pictures' decoding.
    void renderTexts(const std::vector<DrawItem>& items, const Letterbox& box);

    // Copies made between frames instead of by paints: a paint draws a picture it has no
    // copy for directly and, once it has drawn it so in two paints in a row, notes the copy
    // as wanted; prepare() makes the wanted ones while the loop waits for its next frame.
    void prepareBetweenFrames(bool on) { betweenFrames_ = on; }
    // Makes wanted copies and labels, in the order they were noted, while `seconds` allow:
    // a piece is begun only when what it is expected to cost fits in what is left. Returns
    // how many wishes it took off the list (made, or not wanted any more).
    size_t prepare(double seconds);
    bool preparing() const { return !wanted_.empty() || !labelWishes_.empty(); }
    // Notes the copies and labels that the items not shown now (closed panels, at alpha 0)
    // need once they show where they are, at full opacity, for prepare() to make; they are
    // kept until releaseHidden(), copies up to kHoldPixels. Pictures not loaded are left out.
    void noteHidden(const std::vector<DrawItem>& items, const Letterbox& box);
    // The copies and labels noted for hidden items go by the usual rules again (a new scene).
    void releaseHidden();
    // A picture drawn translucent at one alpha in this many paints in a row gets a copy with
    // that alpha in it.
    static constexpr int kSteadyAlphaPaints = 30;
    // Copies made so far and still kept.
    size_t bakedCount() const {
        size_t n = 0;
        for (const auto& [key, b] : baked_) n += b.texture != nullptr;
        return n;
    }

private:
    struct Placement {
        float angle = 0;     // SDL's clockwise degrees
        SDL_FPoint pivot{};  // output pixels
    };
    // Where an item lands in output pixels, turned by the placement.
    static Rect place(const DrawItem& item, const Letterbox& box, Vec2 shakeOutput, Placement& at);
    void drawItem(const DrawItem& item, const Letterbox& box, Vec2 shakeOutput);
    void paintParts(const std::vector<DrawItem>& items, const Letterbox& box, Color background, Vec2 shakeOutput,
                    const SDL_Rect& screen, const std::vector<SDL_Rect>& parts, const Underlay* under,
                    const std::vector<DamageItem>* placed);
    // Where a label is drawn inside its item's output rectangle.
    static Rect labelRect(const DrawItem& item, const TextCache::Label& label, const Rect& dst);
    // Whether the item paints every pixel of the game screen opaquely.
    bool coversScreen(const DrawItem& item, const Letterbox& box, Vec2 shake);
    void drawPicture(const DrawItem& item, const Rect& dst, const Placement& at);
    void drawText(const DrawItem& item, const Rect& dst, const Placement& at, float outputScale);
    const TextCache::Label* labelFor(const DrawItem& item, const Rect& dst, float outputScale);
    void drawNotice(const std::string& text, float alpha, const Letterbox& box);
    void drawFocusRing(const Rect& logical, const Letterbox& box);
    // A textured (or, with no texture, plain) piece, turned about the placement's pivot.
    void copy(SDL_Texture* tex, const Rect* src, const Rect& dst, Color c, const Placement& at, bool flipX,
              bool opaque);
    void radial(SDL_Texture* tex, const Rect& dst, Color c, float amount, const Placement& at);
    // A texture of the picture (null: a plain box) as drawn at w x h in `colour` (sliced
    // when `border` is given), or null while it was not drawn so in the previous paint too.
    SDL_Texture* baked(const std::string& path, const TextureCache::Texture* tex, const float* border,
                       float borderScale, int w, int h, SDL_Color colour);
    // A picture drawn translucent at the same alpha in kSteadyAlphaPaints paints in a row:
    // its copy with that alpha in it too (null until then). Blending it costs half of what
    // blending a copy under an alpha modulation does; a fade, whose alpha changes from paint
    // to paint, keeps to the copy without alpha.
    SDL_Texture* bakedWithAlpha(const std::string& path, const TextureCache::Texture& tex, const float* border,
                                float borderScale, int w, int h, SDL_Color colour);
    // Borders in 1/16 pixels, -1 when not sliced.
    static int borderKeyOf(const float* border, float borderScale);

    // The picture as drawn at w x h in `colour` and turned clockwise by halfDegrees / 2,
    // on a texture of the turned box's size (returned in turnedW, turnedH); null until it
    // has been drawn so twice within the copies' lifetime.
    // A new texture made the render target (null when either fails).
    SDL_Texture* targetTexture(int w, int h);
    SDL_Texture* bakedTurned(const std::string& path, const TextureCache::Texture& tex, int w, int h, SDL_Color colour,
                             int halfDegrees, int& turnedW, int& turnedH);

    // path, w, h, border in 1/16 pixels (-1: not sliced, kTurned: turned), colour as 0xRRGGBBAA, turn in
    // half degrees. A picture's copy holds its colour without the alpha, which is drawn with
    // the copy: a fading picture is drawn from one copy. A plain box's strip holds it all.
    using BakeKey = std::tuple<std::string, int, int, int, Uint32, int>;
    // The copy of `key` (of `tex`, sliced by `border` when given) once it is steady: drawn in
    // the paint before too, or with `paintsInARow`, in that many paints in a row.
    SDL_Texture* copyFor(const BakeKey& key, const TextureCache::Texture* tex, const float* border, float borderScale,
                         int paintsInARow);
    static constexpr int kBoxStripRows = 32;
    static constexpr int kTurned = -2;
    static Uint32 colourKey(SDL_Color c) { return Uint32(c.r) << 24 | Uint32(c.g) << 16 | Uint32(c.b) << 8 | c.a; }
    // The box a picture of w x h turned by halfDegrees / 2 fits in, with a pixel to spare.
    static void turnedSize(int w, int h, int halfDegrees, int& turnedW, int& turnedH);
    // How a copy is made, kept for making it between frames.
    struct Recipe {
        bool sliced = false;
        float border[4] = {0, 0, 0, 0};
        float borderScale = 0;
    };
    struct Baked {
        SDL_Texture* texture = nullptr;  // null: seen once, not made yet
        long long lastUsed = 0;
        Uint32 lastUsedMs = 0;  // SDL ticks of that paint (differences wrap safely)
        long long pixels = 0;   // of the copy, once made
        long long firstSeen = 0;  // no copy in the paint that first sees it: a first frame stays short
        bool wanted = false;    // in wanted_
        long long wantedAt = 0; // the paint that noted it
        bool held = false;      // for a hidden item: kept until releaseHidden
        int streak = 0;         // paints in a row it was drawn in, up to the last
        Recipe recipe;
    };
    // Whether a copy not made yet is made now (false: drawn directly); between frames it is
    // noted as wanted instead.
    bool makeNow(const BakeKey& key, Baked& b, bool steady);
    SDL_Texture* make(const BakeKey& key, Baked& b, const TextureCache::Texture* tex);
    // A label of a hidden text, made by prepare.
    struct LabelWish {
        std::string text;
        bool bold = false, outline = false;
        int want = 0, smallest = 0, wrap = 0, height = 0;
        TextAlign align = TextAlign::Center;
    };
    // Lays a translucent plain box straight onto the window's pixels (false: not drawn so,
    // where the renderer does not draw into the window's surface).
    bool shadeInPlace(const Rect& box, SDL_Color colour);

    SDL_Renderer* renderer_;
    SDL_Window* window_ = nullptr;  // whose surface a software renderer draws into
    TextureCache& textures_;
    TextCache& texts_;
    bool bake_ = false;
    // While set, drawing only marks what would be drawn as still in use (the baked copies
    // and labels of items outside a partial paint stay), and draws nothing.
    bool touchOnly_ = false;
    bool betweenFrames_ = false;
    // Copies held for hidden items, in the order they are listed (the panel a level opens at
    // its end comes first), up to this many pixels (6 MB); the rest are made when shown.
    static constexpr long long kHoldPixels = 3 << 19;
    long long heldPixels_ = 0;
    void hold(Baked& b, long long pixels);
    // A copy still wanted after this many paints is made by the paint that draws it: a loop
    // that never waits between frames (a machine too slow for its display) still gets it.
    static constexpr long long kWaitForIdlePaints = 8;
    // While set, drawing notes what hidden items need (see noteHidden) and draws nothing.
    bool noting_ = false;
    std::vector<BakeKey> wanted_;
    std::vector<LabelWish> labelWishes_;
    // Seconds a copy's pixel and a label are expected to take (measured as they are made).
    double secondsPerPixel_ = 4e-9;
    double secondsPerLabel_ = 1e-3;
    long long paints_ = 0;
    Uint32 paintMs_ = 0;  // SDL ticks when the current paint began
    // A copy goes once it was left out of this many paints and this long: a loop of a few
    // seconds (a wobble, a pulse) comes back to its copies instead of making them again.
    static constexpr long long kKeepUnusedPaints = 60;
    static constexpr Uint32 kKeepUnusedMs = 3000;
    // While the copies hold more pixels than this (16 MB), the paints alone count.
    static constexpr long long kKeepPixels = 4 << 20;
    std::map<BakeKey, Baked> baked_;
};

}  // namespace dt::sdl
