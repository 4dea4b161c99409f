// Painting only what changed: the damage between two frames, and a partial paint that leaves
// the output exactly as a full paint of the new frame would.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sdl/frame_backdrop.h"
#include "platform/sdl/frame_damage.h"
#include "platform/sdl/frame_painter.h"
#include "test_pictures.h"

using dt::Color;
using dt::DrawItem;
using dt::Rect;
using namespace dt::sdl;

namespace {
DamageItem item(std::uint64_t key, std::uint64_t look, SDL_Rect r, std::size_t order = 0) { return {key, look, r, order}; }
bool same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

TEST(FrameDamage, ComparesEachItemWithItselfInTheFrameOnScreen) {
    const SDL_Point out{1000, 500};
    const std::vector<DamageItem> before = {item(1, 10, {0, 0, 1000, 500}), item(2, 20, {100, 100, 50, 50}),
                                            item(3, 30, {600, 300, 40, 40})};
    struct Case {
        const char* what;
        std::vector<DamageItem> now;
        std::uint64_t screen;
        bool whole;
        std::vector<SDL_Rect> rects;
        std::size_t unchanged;  // leading items as on screen
    };
    const Case cases[] = {
        {"nothing changed", before, 7, false, {}, 3},
        {"one moved: where it was and where it is",
         {before[0], item(2, 20, {400, 100, 50, 50}), before[2]}, 7, false, {{100, 100, 50, 50}, {400, 100, 50, 50}}, 1},
        {"one changed look in place", {before[0], before[1], item(3, 31, {600, 300, 40, 40})}, 7, false,
         {{600, 300, 40, 40}}, 2},
        {"one went away", {before[0], before[2]}, 7, false, {{100, 100, 50, 50}}, 1},
        {"one came, clipped to the output", {before[0], before[1], before[2], item(4, 40, {980, 490, 50, 50})}, 7,
         false, {{980, 490, 20, 10}}, 3},
        {"two swapped places in the order", {before[0], before[2], before[1]}, 7, true, {}, 0},
        {"the screen changed", before, 8, true, {}, 0},
        {"most of the output changed", {item(1, 11, {0, 0, 1000, 500}), before[1], before[2]}, 7, true, {}, 0},
    };
    for (const Case& c : cases) {
        FrameDamage d;
        EXPECT_TRUE(d.update(before, 7, out).whole) << "the first frame is drawn whole";
        const Damage got = d.update(c.now, c.screen, out);
        EXPECT_EQ(got.whole, c.whole) << c.what;
        if (!got.whole) {
            EXPECT_EQ(got.unchanged, c.unchanged) << c.what;
        }
        ASSERT_EQ(got.rects.size(), c.rects.size()) << c.what;
        for (size_t i = 0; i < c.rects.size(); ++i) EXPECT_TRUE(same(got.rects[i], c.rects[i])) << c.what;
    }
    FrameDamage d;
    d.update(before, 7, out);
    d.update(before, 7, out);
    d.invalidate();
    EXPECT_TRUE(d.update(before, 7, out).whole) << "after invalidate";
}

TEST(FrameDamage, MergesTouchingRectanglesAndBoxesTooMany) {
    std::vector<SDL_Rect> touching = {{0, 0, 10, 10}, {10, 0, 10, 10}, {50, 50, 5, 5}};
    mergeRects(touching, 8);
    ASSERT_EQ(touching.size(), 2u);
    EXPECT_TRUE(same(touching[0], {0, 0, 20, 10}));
    // Two columns of stars far apart: each column becomes one box, not the screen between.
    std::vector<SDL_Rect> stars;
    for (int i = 0; i < 10; ++i) stars.push_back({0, i * 100, 10, 10}), stars.push_back({900, i * 100, 10, 10});
    mergeRects(stars, 2);
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_TRUE(same(stars[0], {0, 0, 10, 910}));
    EXPECT_TRUE(same(stars[1], {900, 0, 10, 910}));
}

TEST(FrameDamage, JoinsRectanglesOnlyWhereTheJointBoxCostsLessThanAnotherRectangle) {
    // Two drifting columns of stars (a star's old and new place overlap): each star stays a
    // box of its own, so the screen between stars is not repainted.
    std::vector<DamageItem> before, now;
    for (int i = 0; i < 8; ++i)
        for (int column : {0, 1}) {
            const std::uint64_t key = std::uint64_t(i * 2 + column + 1);
            before.push_back(item(key, 1, {20 + column * 1170, 10 + i * 90, 42, 42}));
            now.push_back(item(key, 1, {20 + column * 1170, 11 + i * 90, 42, 42}));
        }
    FrameDamage damage;
    damage.update(before, 1, {1280, 720});
    const Damage d = damage.update(now, 1, {1280, 720});
    ASSERT_FALSE(d.whole);
    EXPECT_EQ(d.rects.size(), 16u);
    for (const SDL_Rect& r : d.rects) EXPECT_TRUE(r.w == 42 && r.h == 43) << r.x << "," << r.y << " " << r.w << "x" << r.h;

    // Pieces close together are one box: a second rectangle would cost more than the gap.
    std::vector<SDL_Rect> close = {{0, 0, 10, 10}, {14, 0, 10, 10}, {500, 0, 10, 10}};
    mergeRects(close, FrameDamage::kMaxRects, FrameDamage::kRectCost);
    ASSERT_EQ(close.size(), 2u);
    EXPECT_TRUE(same(close[0], {0, 0, 24, 10}) || same(close[1], {0, 0, 24, 10}));
}

TEST(FrameDamage, MergedRectanglesCoverEveryDamagedPixel) {
    // Scattered rectangles of many sizes on a 200 x 200 field, merged under several limits:
    // no damaged pixel may fall outside the result, and the limit on their number holds.
    std::uint32_t seed = 12345;
    auto next = [&](int below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(below));
    };
    struct Limit { std::size_t maxRects; double rectCost; };
    const Limit limits[] = {{1, 0}, {3, 0}, {8, 0}, {FrameDamage::kMaxRects, FrameDamage::kRectCost}, {64, 50000}};
    for (int round = 0; round < 20; ++round) {
        std::vector<SDL_Rect> input;
        const int n = 1 + next(40);
        for (int i = 0; i < n; ++i) input.push_back({next(190), next(190), 1 + next(30), 1 + next(30)});
        for (const Limit& limit : limits) {
            std::vector<SDL_Rect> merged = input;
            mergeRects(merged, limit.maxRects, limit.rectCost);
            EXPECT_LE(merged.size(), std::max<std::size_t>(1, limit.maxRects));
            int uncovered = 0;
            for (const SDL_Rect& r : input)
                for (int y = r.y; y < r.y + r.h; ++y)
                    for (int x = r.x; x < r.x + r.w; ++x) {
                        const SDL_Point p{x, y};
                        uncovered += std::none_of(merged.begin(), merged.end(),
                                                  [&](const SDL_Rect& m) { return SDL_PointInRect(&p, &m); });
                    }
            EXPECT_EQ(uncovered, 0) << "round " << round << ", at most " << limit.maxRects << " rectangles";
        }
    }
}

namespace {
const char* kFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";

// A painter over its own memory canvas at 480x270 (a quarter of the logical screen).
struct Screen {
    SoftCanvas canvas{480, 270};
    TextureCache textures{canvas.renderer, [](const std::string& p) { return p; }, [](const std::string&) {}};
    TextCache texts{canvas.renderer, kFont, kFont, [](const std::string&) {}};
    FramePainter painter{canvas.renderer, textures, texts, FramePainter::Bake::Never};
    Letterbox box() const { return Letterbox::fit({1920, 1080}, {480, 270}); }
};

// Stand-ins for the scene objects that drew the items: only their addresses matter.
const int kObjects[6] = {};
const dt::SceneObject* object(int i) { return reinterpret_cast<const dt::SceneObject*>(&kObjects[i]); }

// A picture of the whole screen in which every pixel differs from its neighbours.
dt::Sprite busyPicture(TempFolder& dir) {
    dt::Sprite sprite;
    sprite.path = dir.file("backdrop.png");
    writePng(sprite.path, 480, 270, false, [](int x, int y) { return Rgba{x % 256, y % 256, (x * y) % 256, 255}; });
    return sprite;
}

int differingPixels(Screen& a, Screen& b) {
    int differing = 0;
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 480; ++x) differing += !(a.canvas.at(x, y) == b.canvas.at(x, y));
    return differing;
}
}  // namespace

TEST(FrameDamage, APartialPaintLeavesWhatAFullPaintOfTheNewFrameWould) {
    TempFolder dir;
    const dt::Sprite sprite = busyPicture(dir);
    dt::Text label;
    label.text = "Level 1";
    label.fontSize = 60;

    auto frame = [&](float x, float angle, float alpha, const char* text) {
        std::vector<DrawItem> items(5);
        items[0].sprite = &sprite, items[0].screenRect = {0, 0, 1920, 1080}, items[0].color = {1, 1, 1, 1};
        items[1].screenRect = {x, 200, 300, 200}, items[1].color = {1, 0, 0, 1};
        items[2].screenRect = {900, 500, 300, 100}, items[2].color = {0, 0, 1, 1};
        items[2].rotationDeg = angle, items[2].rotationPivot = {1050, 550};
        items[3].screenRect = {200, 300, 1000, 300}, items[3].color = {0, 1, 0, alpha};
        label.text = text;
        items[4].kind = DrawItem::Text, items[4].text = &label, items[4].screenRect = {1300, 800, 500, 150};
        items[4].color = {1, 1, 1, 1};
        for (int i = 0; i < 5; ++i) items[i].object = object(i);
        return items;
    };
    Screen partial, whole;
    FrameDamage damage;
    const Color bg{0, 0, 0, 1};
    std::vector<DrawItem> first = frame(100, 10, 0.5f, "Level 1");
    partial.painter.paint(first, partial.box(), bg);
    damage.update(partial.painter.damageItems(first, partial.box(), {}), 1, {480, 270});

    const std::vector<DrawItem> second = frame(1400, 35, 0.25f, "Level 12");
    const Damage d = damage.update(partial.painter.damageItems(second, partial.box(), {}), 1, {480, 270});
    ASSERT_FALSE(d.whole);
    ASSERT_FALSE(d.rects.empty());
    partial.painter.paint(second, partial.box(), bg, {}, &d.rects);
    whole.painter.paint(second, whole.box(), bg);
    EXPECT_EQ(differingPixels(partial, whole), 0);
}

TEST(FrameBackdrop, IsMadeOnlyForASteadyRunOverAtLeastTwoLayers) {
    // Three full-screen layers under a small item that moves every frame.
    auto frame = [](int layersUnder, int i) {
        std::vector<DamageItem> items;
        for (int l = 0; l < layersUnder; ++l) items.push_back(item(std::uint64_t(l + 1), 1, {0, 0, 400, 300}, l));
        items.push_back(item(99, 1, {100 + i, 100, 40, 40}, layersUnder));
        Damage d;
        d.rects = {{100 + i - 1, 100, 41, 40}};
        d.unchanged = std::size_t(layersUnder);
        return std::pair{d, items};
    };
    struct Case {
        const char* what;
        int layersUnder;
        double period;  // seconds between frames
        int madeAt;     // frame the plan says to make it (-1: never)
    };
    const Case cases[] = {
        {"a steady run over three layers", 3, 1.0 / 60, FrameBackdrop::kSteadyFrames - 1},
        {"the same at 25 frames a second", 3, 1.0 / 25, FrameBackdrop::kSteadyFrames - 1},
        {"frames too far apart (a slow animation)", 3, 0.1, -1},
        {"one layer under the moving item: copying it costs what drawing it does", 1, 1.0 / 60, -1},
        {"nothing under it that stays", 0, 1.0 / 60, -1},
    };
    for (const Case& c : cases) {
        FrameBackdrop backdrop;
        int madeAt = -1;
        for (int i = 0; i < 3 * FrameBackdrop::kSteadyFrames && madeAt < 0; ++i) {
            const auto [d, items] = frame(c.layersUnder, i);
            const FrameBackdrop::Plan p = backdrop.plan(d, items, i * c.period);
            if (p.make) {
                madeAt = i;
                EXPECT_EQ(p.items, std::size_t(c.layersUnder)) << c.what;
            }
        }
        EXPECT_EQ(madeAt, c.madeAt) << c.what;
    }
}

TEST(FrameBackdrop, PartsPaintedFromItLeaveWhatAFullPaintOfEachFrameWould) {
    TempFolder dir;
    const dt::Sprite sprite = busyPicture(dir);
    // A picture, two translucent panels and a hidden one under a box that turns and moves every
    // frame; once the backdrop is in use, the lower panel changes colour, five frames later
    // the hidden one shows.
    const int change = FrameBackdrop::kSteadyFrames + 15, show = change + 5;
    auto frame = [&](int i) {
        std::vector<DrawItem> items(5);
        items[0].sprite = &sprite, items[0].screenRect = {0, 0, 1920, 1080}, items[0].color = {1, 1, 1, 1};
        items[1].screenRect = {200, 200, 1200, 600}, items[1].color = {i < change ? 1.0f : 0.2f, 0, 0, 0.5f};
        items[2].screenRect = {400, 300, 1000, 500}, items[2].color = {0, 0, 1, 0.6f};
        items[3].screenRect = {300, 250, 600, 400}, items[3].color = {0, 1, 0, i < show ? 0.0f : 0.7f};
        const float x = 600.0f + 7 * (i % 120);
        items[4].screenRect = {x, 400, 200, 120}, items[4].color = {1, 1, 0, 0.8f};
        items[4].rotationDeg = 3.0f * i, items[4].rotationPivot = {x + 100, 460};
        for (int k = 0; k < 5; ++k) items[k].object = object(k);
        return items;
    };
    Screen partial, whole;
    FrameDamage damage;
    // Composed a band of 60 rows a frame, over five frames.
    FrameBackdrop under(480 * 60);
    const Color bg{0, 0, 0, 1};
    bool used = false, droppedAtChange = false, usedAgain = false;
    int firstUsed = -1, pictureMadeAt = -1;
    for (int i = 0; i < show + FrameBackdrop::kSteadyFrames + 10; ++i) {
        const std::vector<DrawItem> items = frame(i);
        const Damage d = damage.update(partial.painter.damageItems(items, partial.box(), {}), 1, {480, 270});
        const Uint32 format = partial.canvas.surface->format->format;
        // What the window does between frames.
        if (under.wantsPicture(480, 270, format)) {
            ASSERT_TRUE(under.makePicture(partial.canvas.renderer, 480, 270, format));
            if (pictureMadeAt < 0) pictureMadeAt = i;
        }
        const Underlay u = under.under(d, damage.items(), i / 60.0, partial.painter, partial.canvas.renderer, items,
                                       partial.box(), bg, {}, partial.canvas.surface->format->format);
        if (u.picture && !used) firstUsed = i;
        used = used || u.picture;
        if (i == change) droppedAtChange = !u.picture;
        if (i > show && u.picture) usedAgain = true;
        partial.painter.paint(items, partial.box(), bg, {}, d.whole ? nullptr : &d.rects, &u, &damage.items());
        whole.painter.paint(items, whole.box(), bg);
        ASSERT_EQ(differingPixels(partial, whole), 0) << "frame " << i;
    }
    EXPECT_TRUE(used);
    EXPECT_GT(pictureMadeAt, 0);
    EXPECT_LT(pictureMadeAt, FrameBackdrop::kSteadyFrames) << "the picture is there before the run is long enough";
    // The run begins with the second frame (the first is painted whole), the backdrop with the
    // run's last frame; its fifth band is in four frames later.
    EXPECT_EQ(firstUsed, FrameBackdrop::kSteadyFrames + 4) << "used once its fifth band is in";
    EXPECT_TRUE(droppedAtChange) << "a changed panel under the box is not taken from the old backdrop";
    EXPECT_TRUE(usedAgain) << "a new backdrop over the changed panels, in the kept picture";
}
