#include <gtest/gtest.h>

#include <map>

#include "platform/sdl/frame_painter.h"
#include "test_pictures.h"

using dt::Color;
using dt::DrawItem;
using dt::Rect;
using namespace dt::sdl;

namespace {
const char* kFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255},
    kWhite{255, 255, 255, 255};
const Color kBackground{0, 0, 1, 1};

// Draws onto a canvas of the given size; the logical screen is 1920x1080. Pictures are
// named by file path directly.
struct Paint {
    SoftCanvas canvas;
    std::vector<std::string> reports;
    TextureCache textures;
    TextCache texts;
    FramePainter painter;
    Paint(int w, int h, FramePainter::Bake bake = FramePainter::Bake::Auto)
        : canvas(w, h),
          textures(canvas.renderer, [](const std::string& p) { return p; },
                   [this](const std::string& l) { reports.push_back(l); }),
          texts(canvas.renderer, kFont, kFont, [this](const std::string& l) { reports.push_back(l); }),
          painter(canvas.renderer, textures, texts, bake) {}
    Letterbox box() const { return Letterbox::fit({1920, 1080}, {float(canvas.surface->w), float(canvas.surface->h)}); }
    void draw(const std::vector<DrawItem>& items, const FrameExtras& extras = {}) {
        painter.paint(items, box(), kBackground, extras);
    }
};

DrawItem rect(Rect r, Color c) {
    DrawItem it;
    it.kind = DrawItem::Image;
    it.screenRect = r;
    it.color = c;
    return it;
}
const Rect kFullScreen{0, 0, 1920, 1080};
}  // namespace

TEST(FramePainter, LetterboxBarsAreBlackAndTheGameScreenHasTheBackground) {
    Paint p(400, 300);  // 4:3: the game screen is 400x225 at y 37.5
    p.draw({});
    EXPECT_EQ(p.canvas.at(200, 10), kBlack);
    EXPECT_EQ(p.canvas.at(200, 290), kBlack);
    EXPECT_EQ(p.canvas.at(200, 150), kBlue);
    EXPECT_EQ(p.canvas.at(0, 40), kBlue);
}

TEST(FramePainter, ShakingMovesTheGameButNotOntoTheBars) {
    Paint p(400, 300);
    FrameExtras shaking;
    shaking.shake = {0, -200};  // well up into the top bar
    p.draw({rect(kFullScreen, {1, 0, 0, 1})}, shaking);
    EXPECT_EQ(p.canvas.at(200, 20), kBlack);
    EXPECT_EQ(p.canvas.at(200, 50), kRed);
    EXPECT_EQ(p.canvas.at(200, 250), kBlue) << "the game moved up, uncovering its background";
}

TEST(FramePainter, ColouredRectanglesLandWhereTheListSaysInOrder) {
    Paint p(192, 108);  // one output pixel per ten logical pixels
    p.draw({rect({100, 100, 500, 300}, {1, 0, 0, 1}), rect({400, 200, 500, 300}, {0, 1, 0, 1}),
            rect({1000, 100, 300, 300}, {1, 1, 1, 0})});
    EXPECT_EQ(p.canvas.at(15, 15), kRed);
    EXPECT_EQ(p.canvas.at(45, 25), kGreen) << "the later item is drawn over the earlier one";
    EXPECT_EQ(p.canvas.at(85, 45), kGreen);
    EXPECT_EQ(p.canvas.at(95, 55), kBlue);
    EXPECT_EQ(p.canvas.at(110, 20), kBlue) << "a fully transparent item draws nothing";
}

TEST(FramePainter, AlphaBlendsOverWhatIsBelow) {
    Paint p(192, 108);
    p.draw({rect(kFullScreen, {1, 0, 0, 0.5f})});
    EXPECT_TRUE(p.canvas.near(50, 50, {128, 0, 127, 255}, 2)) << toString(p.canvas.at(50, 50));
}

TEST(FramePainter, FilledImagesShowOnlyTheirShare) {
    struct Case {
        const char* name;
        dt::FillMethod method;
        int origin;
        float amount;
        std::vector<std::pair<int, int>> red, blue;  // pixels of a 192x108 canvas
    } cases[] = {
        {"horizontal half from the left", dt::FillMethod::Horizontal, 0, 0.5f, {{10, 50}, {90, 50}}, {{100, 50}, {180, 50}}},
        {"horizontal quarter from the right", dt::FillMethod::Horizontal, 1, 0.25f, {{150, 50}}, {{130, 50}, {10, 50}}},
        {"vertical third from the bottom", dt::FillMethod::Vertical, 0, 1.0f / 3, {{96, 100}, {96, 75}}, {{96, 65}, {96, 5}}},
        {"radial quarter: top right only", dt::FillMethod::Radial360, 0, 0.25f, {{144, 27}, {100, 10}},
         {{48, 27}, {144, 81}, {48, 81}}},
        {"radial three quarters: all but top left", dt::FillMethod::Radial360, 0, 0.75f,
         {{144, 27}, {144, 81}, {48, 81}}, {{48, 27}}},
        {"nothing filled", dt::FillMethod::Radial360, 0, 0.0f, {}, {{144, 27}, {48, 81}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Paint p(192, 108);
        DrawItem it = rect(kFullScreen, {1, 0, 0, 1});
        it.type = dt::ImageType::Filled;
        it.fill = c.method;
        it.fillOrigin = c.origin;
        it.fillAmount = c.amount;
        p.draw({it});
        for (auto [x, y] : c.red) EXPECT_EQ(p.canvas.at(x, y), kRed) << x << "," << y;
        for (auto [x, y] : c.blue) EXPECT_EQ(p.canvas.at(x, y), kBlue) << x << "," << y;
    }
}

TEST(FramePainter, PicturesAreDrawnTintedMirroredAndRadiallyFilled) {
    TempFolder tmp;
    // Left half red, right half green.
    const std::string pic = tmp.file("halves.png");
    writePng(pic, 16, 16, false, [](int x, int) { return x < 8 ? kRed : kGreen; });
    const dt::Sprite sprite{pic};

    Paint p(192, 108);
    DrawItem it = rect(kFullScreen, {1, 1, 1, 1});
    it.sprite = &sprite;
    p.draw({it});
    EXPECT_EQ(p.canvas.at(20, 50), kRed);
    EXPECT_EQ(p.canvas.at(170, 50), kGreen);

    it.flipX = true;
    p.draw({it});
    EXPECT_EQ(p.canvas.at(20, 50), kGreen);
    EXPECT_EQ(p.canvas.at(170, 50), kRed);

    it.flipX = false;
    it.color = {1, 1, 1, 0.5f};
    p.draw({it});
    EXPECT_TRUE(p.canvas.near(20, 50, {128, 0, 127, 255}, 2)) << "an opaque picture still fades with its alpha";

    it.color = {1, 1, 1, 1};
    it.type = dt::ImageType::Filled;
    it.fill = dt::FillMethod::Radial360;
    it.fillAmount = 0.5f;
    p.draw({it});
    EXPECT_EQ(p.canvas.at(170, 50), kGreen) << "the right half of the picture, mapped onto the fan";
    EXPECT_EQ(p.canvas.at(20, 50), kBlue);
    EXPECT_TRUE(p.reports.empty());
}

TEST(FramePainter, NineSliceKeepsCornersAtTheirScale) {
    TempFolder tmp;
    // 30x30: 10-pixel red corners, green edges, blue middle.
    const std::string pic = tmp.file("panel.png");
    writePng(pic, 30, 30, true, [](int x, int y) {
        const bool ex = x < 10 || x >= 20, ey = y < 10 || y >= 20;
        return ex && ey ? kRed : (ex || ey) ? kGreen : Rgba{255, 255, 255, 255};
    });
    dt::Sprite sprite{pic};
    sprite.border[0] = sprite.border[1] = sprite.border[2] = sprite.border[3] = 10;

    Paint p(960, 540);  // half a logical pixel per output pixel
    DrawItem it = rect({200, 200, 1200, 600}, {1, 1, 1, 1});
    it.sprite = &sprite;
    it.type = dt::ImageType::Sliced;
    it.unitScale = 2;  // 20 logical pixels per corner: 10 output pixels
    p.draw({it});
    EXPECT_EQ(p.canvas.at(102, 102), kRed);
    EXPECT_EQ(p.canvas.at(108, 108), kRed);
    EXPECT_EQ(p.canvas.at(112, 112), kWhite) << "past the 10-pixel corner the middle begins";
    EXPECT_EQ(p.canvas.at(400, 104), kGreen) << "the top edge stretches";
    EXPECT_EQ(p.canvas.at(400, 250), kWhite);
    EXPECT_EQ(p.canvas.at(697, 397), kRed);
    EXPECT_EQ(p.canvas.at(400, 405), kBlue) << "outside the panel";
}

TEST(FramePainter, RotationTurnsAboutThePivot) {
    Paint p(192, 108);
    // A wide bar across the middle, turned a quarter about the screen centre: it stands
    // upright.
    DrawItem bar = rect({560, 500, 800, 80}, {1, 0, 0, 1});
    bar.rotationDeg = 90;
    bar.rotationPivot = {960, 540};
    p.draw({bar});
    EXPECT_EQ(p.canvas.at(96, 20), kRed);
    EXPECT_EQ(p.canvas.at(96, 90), kRed);
    EXPECT_EQ(p.canvas.at(70, 54), kBlue);
    EXPECT_EQ(p.canvas.at(120, 54), kBlue);
}

TEST(FramePainter, TextIsRenderedAtItsOnScreenSizeInsideItsRectangle) {
    dt::Text label;
    label.text = "HIH";
    label.fontSize = 200;
    label.color = {1, 1, 1, 1};
    DrawItem it;
    it.kind = DrawItem::Text;
    it.text = &label;
    it.color = label.color;
    it.screenRect = {0, 340, 1920, 400};

    // The same label on a small and a big canvas: the glyphs are rendered for each size,
    // so the rows they cover scale with the canvas instead of being a stretched copy.
    auto inkRows = [&](Paint& p) {
        int top = -1, bottom = -1;
        const int h = p.canvas.surface->h, w = p.canvas.surface->w;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (p.canvas.at(x, y).r > 200) {
                    if (top < 0) top = y;
                    bottom = y;
                    break;
                }
        return std::pair{top, bottom};
    };
    Paint small(480, 270), big(1920, 1080);
    small.draw({it});
    big.draw({it});
    ASSERT_TRUE(small.reports.empty()) << small.reports.front();
    const auto [st, sb] = inkRows(small);
    const auto [bt, bb] = inkRows(big);
    ASSERT_GE(st, 0);
    ASSERT_GE(bt, 0);
    EXPECT_GE(bt, 340);
    EXPECT_LE(bb, 740);
    EXPECT_NEAR((bb - bt + 1) / 4.0, sb - st + 1, 2.0);
    // Centred: ink on both sides of the middle, none at the far edges.
    EXPECT_EQ(big.canvas.at(5, 540), kBlue);
    EXPECT_EQ(big.canvas.at(1915, 540), kBlue);

    // The colour is a tint of the cached white glyphs, so changing it does not render again.
    const size_t cached = big.texts.size();
    label.color = it.color = {1, 0, 0, 1};
    big.draw({it});
    EXPECT_EQ(big.texts.size(), cached);
}

TEST(FramePainter, OutlinedTextHasADarkEdge) {
    dt::Text label;
    label.text = "O";
    label.fontSize = 300;
    label.outline = true;
    label.color = {1, 1, 1, 1};
    DrawItem it;
    it.kind = DrawItem::Text;
    it.text = &label;
    it.color = label.color;
    it.screenRect = kFullScreen;
    Paint p(960, 540);
    p.draw({it});
    int dark = 0;
    for (int x = 300; x < 660; ++x)
        if (const Rgba c = p.canvas.at(x, 270); c.r < 40 && c.b < 60) ++dark;
    EXPECT_GT(dark, 4) << "the outline crosses the middle row on both sides of the ring";
}

TEST(FramePainter, NoticeIsDrawnOverTheGame) {
    Paint p(960, 540);
    FrameExtras extras;
    extras.notice = "Link copied";
    extras.noticeAlpha = 1;
    p.draw({rect(kFullScreen, {0, 1, 0, 1})}, extras);
    // The notice's dark panel sits centred near the bottom; the top stays as drawn.
    EXPECT_EQ(p.canvas.at(480, 50), kGreen);
    int dark = 0;
    for (int x = 300; x < 660; ++x)
        if (p.canvas.at(x, 443).g < 100) ++dark;
    EXPECT_GT(dark, 20);
}

TEST(FramePainter, MissingPictureIsReportedOnceAndNotDrawn) {
    Paint p(192, 108);
    const dt::Sprite missing{"/nonexistent/picture.png"};
    DrawItem it = rect(kFullScreen, {1, 0, 0, 1});
    it.sprite = &missing;
    p.draw({it});
    p.draw({it});
    EXPECT_EQ(p.canvas.at(50, 50), kBlue);
    ASSERT_EQ(p.reports.size(), 1u);
    EXPECT_NE(p.reports[0].find("/nonexistent/picture.png"), std::string::npos);
}

// Baked copies are a short cut only: a frame drawn from them looks like one drawn directly.
TEST(FramePainter, BakedCopiesLookLikeDirectDrawing) {
    TempFolder tmp;
    const std::string pic = tmp.file("gradient.png"), panel = tmp.file("panel.png"), white = tmp.file("white.png");
    writePng(pic, 64, 48, true, [](int x, int y) { return Rgba{x * 4, y * 5, 255 - x * 4, 128 + y * 2}; });
    writePng(panel, 30, 30, true, [](int x, int y) {
        return (x < 10 || x >= 20) && (y < 10 || y >= 20) ? kRed : Rgba{40, 200, 90, 255};
    });
    writePng(white, 4, 4, false, [](int, int) { return kWhite; });
    dt::Sprite gradient{pic}, sliced{panel}, box{white};
    sliced.border[0] = sliced.border[1] = sliced.border[2] = sliced.border[3] = 10;

    std::vector<DrawItem> items;
    DrawItem scaled = rect({100, 100, 700, 500}, {0.6f, 0.9f, 1, 0.8f});
    scaled.sprite = &gradient;
    items.push_back(scaled);
    DrawItem nine = rect({900, 100, 800, 400}, {1, 1, 1, 1});
    nine.sprite = &sliced;
    nine.type = dt::ImageType::Sliced;
    nine.unitScale = 3;
    items.push_back(nine);
    DrawItem bar = rect({100, 700, 1000, 120}, {1, 1, 0, 1});
    bar.sprite = &gradient;
    bar.type = dt::ImageType::Filled;
    bar.fillAmount = 0.6f;
    items.push_back(bar);
    DrawItem shade = rect(kFullScreen, {0, 0, 0, 0.4f});
    shade.sprite = &box;
    items.push_back(shade);

    Paint direct(640, 360, FramePainter::Bake::Never), baked(640, 360, FramePainter::Bake::Always);
    direct.draw(items);
    baked.draw(items);
    baked.draw(items);  // the second frame at the same sizes draws from copies
    EXPECT_EQ(baked.painter.bakedCount(), 4u);
    // Made between frames: the paints draw directly and only note what they want.
    Paint between(640, 360, FramePainter::Bake::Always);
    between.painter.prepareBetweenFrames(true);
    between.draw(items);
    between.draw(items);
    EXPECT_EQ(between.painter.bakedCount(), 0u);
    EXPECT_TRUE(between.painter.preparing());
    EXPECT_EQ(between.painter.prepare(0), 0u) << "no time: nothing begun";
    between.painter.prepare(10);
    EXPECT_FALSE(between.painter.preparing());
    EXPECT_EQ(between.painter.bakedCount(), 4u);
    between.draw(items);
    // A loop that never waits between frames gets its copies from the paints after a while.
    Paint busy(640, 360, FramePainter::Bake::Always);
    busy.painter.prepareBetweenFrames(true);
    for (int frame = 0; frame < 12; ++frame) busy.draw(items);
    EXPECT_EQ(busy.painter.bakedCount(), 4u);
    auto worstDifference = [&](Paint& p) {
        int worst = 0;
        for (int y = 0; y < 360; y += 3)
            for (int x = 0; x < 640; x += 3) {
                const Rgba a = direct.canvas.at(x, y), b = p.canvas.at(x, y);
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        return worst;
    };
    EXPECT_LE(worstDifference(baked), 4);
    EXPECT_LE(worstDifference(between), 4);

    // A fade draws one copy at every step, with its alpha, as direct drawing would.
    Paint fading(640, 360, FramePainter::Bake::Always);
    for (int i = 0; i < 5; ++i) {
        DrawItem f = scaled;
        f.color.a = 0.2f + 0.1f * i;
        fading.draw({f});
        direct.draw({f});
        EXPECT_LE(worstDifference(fading), 6) << "step " << i;
    }
    EXPECT_EQ(fading.painter.bakedCount(), 1u);
}

TEST(FramePainter, ASteadyTranslucentPictureIsDrawnFromACopyWithItsAlpha) {
    TempFolder tmp;
    const std::string pic = tmp.file("star.png");
    writePng(pic, 64, 48, true, [](int x, int y) { return Rgba{x * 4, y * 5, 255 - x * 4, 128 + y * 2}; });
    dt::Sprite star{pic};
    DrawItem steady = rect({100, 100, 700, 500}, {0.6f, 0.9f, 1, 0.5f});
    steady.sprite = &star;
    const DrawItem under = rect(kFullScreen, {0.2f, 0.4f, 0.3f, 1});
    Paint baked(640, 360, FramePainter::Bake::Always), fading(640, 360, FramePainter::Bake::Always);
    std::vector<Rgba> fromPlainCopy;
    for (int i = 0; i < FramePainter::kSteadyAlphaPaints + 2; ++i) {
        baked.draw({under, steady});
        if (i == 2) {
            ASSERT_EQ(baked.painter.bakedCount(), 1u);
            for (int y = 0; y < 360; ++y)
                for (int x = 0; x < 640; ++x) fromPlainCopy.push_back(baked.canvas.at(x, y));
        }
        DrawItem f = steady;
        f.color.a = 0.2f + 0.02f * i;
        fading.draw({under, f});
    }
    EXPECT_EQ(baked.painter.bakedCount(), 2u) << "the copy without alpha, then the one with it";
    EXPECT_EQ(fading.painter.bakedCount(), 1u) << "a fade keeps to one copy";
    // Drawn from the copy with alpha it looks as it did drawn from the one without.
    int worst = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) {
            const Rgba a = fromPlainCopy[y * 640 + x], b = baked.canvas.at(x, y);
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    EXPECT_LE(worst, 2);
}

// A closed panel (its items at alpha 0) gets its copies and labels made between frames,
// while no paint draws it; the frame that opens it finds them ready. The first frame of a
// scene renders only the labels it shows.
TEST(FramePainter, ClosedPanelsAreMadeReadyBetweenFrames) {
    TempFolder tmp;
    const std::string pic = tmp.file("ribbon.png");
    writePng(pic, 64, 16, true, [](int x, int y) { return Rgba{x * 4, y * 16, 90, 255}; });
    dt::Sprite ribbon{pic};
    dt::Text title;
    title.text = "Well done";
    title.fontSize = 80;
    DrawItem art = rect({600, 210, 690, 180}, {1, 0.9f, 0.8f, 0});  // on whole output pixels
    art.sprite = &ribbon;
    DrawItem words;
    words.kind = DrawItem::Text;
    words.text = &title;
    words.color = {1, 1, 1, 0};
    words.screenRect = art.screenRect;
    DrawItem play = rect({0, 0, 1920, 1080}, {0.2f, 0.3f, 0.4f, 1});
    std::vector<DrawItem> closed{play, art, words};

    Paint p(640, 360, FramePainter::Bake::Always);
    p.painter.prepareBetweenFrames(true);
    p.textures.preload({pic});
    p.painter.renderTexts(closed, p.box());
    EXPECT_EQ(p.texts.size(), 0u) << "a closed panel's label waits for the time after the first frame";
    p.draw(closed);
    p.painter.noteHidden(closed, p.box());
    for (int frame = 0; frame < 3; ++frame) {
        p.draw(closed);
        p.painter.prepare(10);
    }
    EXPECT_EQ(p.painter.bakedCount(), 1u);
    EXPECT_EQ(p.texts.size(), 1u);
    // Labels and copies of a closed panel stay while it waits, longer than unused ones would.
    for (int frame = 0; frame < 200; ++frame) {
        p.draw(closed);
        p.texts.endFrame();
    }
    EXPECT_EQ(p.painter.bakedCount(), 1u);
    EXPECT_EQ(p.texts.size(), 1u);

    std::vector<DrawItem> open = closed;
    open[1].color.a = open[2].color.a = 1;
    p.draw(open);
    EXPECT_EQ(p.painter.bakedCount(), 1u) << "opened from the ready copy";
    EXPECT_FALSE(p.painter.preparing());
    Paint direct(640, 360, FramePainter::Bake::Never);
    direct.draw(open);
    int worst = 0;
    for (int y = 0; y < 360; y += 2)
        for (int x = 0; x < 640; x += 2) {
            const Rgba a = direct.canvas.at(x, y), b = p.canvas.at(x, y);
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    EXPECT_LE(worst, 4);

    // A new scene lets them go by the usual rules.
    p.painter.releaseHidden();
    for (int frame = 0; frame < 200; ++frame) {
        p.draw({play});
        p.texts.endFrame();
    }
    EXPECT_EQ(p.texts.size(), 0u);

    // A copy already made for what the last scene showed is held too when the next scene
    // has it in a closed panel; one too big for what closed panels may hold is not, and over
    // the copies' budget it goes after a few paints unused.
    Paint big(640, 360, FramePainter::Bake::Always);
    big.painter.prepareBetweenFrames(true);
    big.textures.preload({pic});
    DrawItem wide = rect({-3000, -3000, 6300, 6300}, {1, 1, 1, 1});  // 2100 x 2100 output pixels
    wide.sprite = &ribbon;
    DrawItem small = art;
    small.color.a = 1;
    big.draw({play, wide, small});
    big.draw({play, wide, small});
    big.painter.prepare(10);
    ASSERT_EQ(big.painter.bakedCount(), 2u);
    big.painter.releaseHidden();  // the next scene
    wide.color.a = small.color.a = 0;
    big.painter.noteHidden({play, wide, small}, big.box());
    for (int frame = 0; frame < 70; ++frame) big.draw({play});
    EXPECT_EQ(big.painter.bakedCount(), 1u) << "the small copy is held for its closed panel, the big one went";
}

// A turned picture is turned once per angle and then copied: it lands where direct drawing
// puts it, within a pixel (both round the turned box to whole pixels, not always alike).
TEST(FramePainter, TurnedCopiesLandWhereDirectDrawingDoes) {
    TempFolder tmp;
    const std::string pic = tmp.file("gradient.png");
    writePng(pic, 64, 48, true, [](int x, int y) { return Rgba{x * 4, y * 5, 255 - x * 4, 255}; });
    dt::Sprite gradient{pic};
    DrawItem turned = rect({700, 300, 400, 300}, {1, 1, 1, 1});
    turned.sprite = &gradient;
    turned.rotationDeg = -20;
    turned.rotationPivot = {700, 300};  // about its corner: the copy turns about its centre and moves
    Paint direct(640, 360, FramePainter::Bake::Never), baked(640, 360, FramePainter::Bake::Always);
    direct.draw({turned});
    baked.draw({turned});
    baked.draw({turned});  // the second sighting of the angle makes the copy and draws it
    EXPECT_EQ(baked.painter.bakedCount(), 1u);
    int far = 0;
    for (int y = 1; y < 359; ++y)
        for (int x = 1; x < 639; ++x) {
            const Rgba b = baked.canvas.at(x, y);
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const Rgba a = direct.canvas.at(x + dx, y + dy);
                    near = std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12;
                }
            far += !near;
        }
    EXPECT_EQ(far, 0);
}

// The pieces of a sliced picture meet without a seam at any fractional place and size.
TEST(FramePainter, SlicedPicturesHaveNoSeams) {
    TempFolder tmp;
    const std::string panel = tmp.file("panel.png");
    writePng(panel, 30, 30, true, [](int x, int y) {
        return (x < 10 || x >= 20) && (y < 10 || y >= 20) ? kRed : Rgba{40, 200, 90, 255};
    });
    dt::Sprite sliced{panel};
    sliced.border[0] = sliced.border[1] = sliced.border[2] = sliced.border[3] = 10;
    for (FramePainter::Bake bake : {FramePainter::Bake::Never, FramePainter::Bake::Always}) {
        for (float offset : {0.0f, 0.37f, 0.81f}) {
            SCOPED_TRACE(offset);
            Paint p(640, 360, bake);
            DrawItem it = rect({333.3f + offset * 3, 201.7f + offset, 777.7f + offset, 444.4f - offset}, {1, 1, 1, 1});
            it.sprite = &sliced;
            it.type = dt::ImageType::Sliced;
            it.unitScale = 2.3f;
            p.draw({it});
            p.draw({it});
            const dt::sdl::Letterbox box = p.box();
            const Rect out = box.toOutput(it.screenRect);
            int gaps = 0;
            for (int y = int(out.y) + 2; y < int(out.y + out.h) - 2; ++y)
                for (int x = int(out.x) + 2; x < int(out.x + out.w) - 2; ++x) gaps += p.canvas.at(x, y) == kBlue;
            EXPECT_EQ(gaps, 0);
        }
    }
}
