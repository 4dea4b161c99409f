// The layout check: on every scene of the game, at a 16:9 window and at the narrowest window
// shape the game supports (4:3, letterboxed), no text overflows its box when drawn at the
// window's pixel size with the game's own font and wrapping, and no two visible buttons
// overlap, neither as the scene opens nor inside any of its panels opened on its own. A
// button inside another (a lock over a level button) and a screen-wide catcher ("tap
// anywhere") overlap on purpose. A panel shown by making it active is checked with all it
// holds shown. At the larger UI sizes (125 %, 150 %) the same holds on every distinct
// screen, no button or label leaves the screen, and in a level nothing of the HUD covers
// the pictures.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "../scratch_dir.h"
#include "app/content_roots.h"
#include "game/register_game.h"
#include "platform/catalogue.h"
#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_growth.h"

namespace layout_test {
namespace {

// Window shapes and their output pixels per logical pixel (the logical screen is 1920x1080,
// letterboxed into the window).
struct Window {
    const char* name;
    float scale;
};
const Window kWindows[] = {{"1920x1080 (16:9)", 1.0f}, {"1024x768 (4:3)", 1024.0f / 1920.0f}};

// Texts measured as the painter draws them: at their pixel size, broken at their box width.
class Measure {
public:
    explicit Measure(const dt::Engine& engine) {
        TTF_Init();
        files_[0] = engine.resolveContent("fonts/Comfortaa-Regular.ttf");
        files_[1] = engine.resolveContent("fonts/Comfortaa-Bold.ttf");
    }
    ~Measure() {
        for (auto& [key, f] : fonts_) TTF_CloseFont(f);
        TTF_Quit();
    }
    bool ready() const { return !files_[0].empty() && !files_[1].empty(); }
    // Width and height of the label in pixels.
    std::pair<int, int> size(const std::string& text, int px, bool bold, int wrap) {
        const auto key = std::make_tuple(text, px, bold, wrap);
        if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
        TTF_Font* f = font(bold, px);
        int w = 0, h = 0;
        if (f && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0 && (w > wrap || text.find('\n') != std::string::npos)) {
            if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, wrap)) {
                w = s->w;
                h = s->h;
                SDL_FreeSurface(s);
            }
        }
        return sizes_[key] = {w, h};
    }

private:
    TTF_Font* font(bool bold, int px) {
        auto& f = fonts_[{bold, px}];
        if (!f) f = TTF_OpenFont(files_[bold ? 1 : 0].c_str(), px);
        return f;
    }
    std::string files_[2];
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, bool, int>, std::pair<int, int>> sizes_;
};

float overlapArea(const dt::Rect& a, const dt::Rect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

bool inside(const dt::SceneObject* o, const dt::SceneObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

bool inScrollView(const dt::SceneObject* o) {
    for (; o; o = o->parent())
        if (o->getComponent<dt::ScrollView>()) return true;
    return false;
}

class LayoutCheck : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerGameComponents();
        dt::EngineConfig config;
        config.contentRoots = app::contentRoots({});
        config.dataDir = scratch_.path().string();
        engine_ = std::make_unique<dt::Engine>(std::move(config), std::make_unique<dt::HeadlessBackend>());
        engine_->log().setEcho(false);
        if (engine_->catalogue().entries().empty())
            engine_->catalogue() = dt::Catalogue::load(engine_->resolveContent("catalogue.json"));
        measure_ = std::make_unique<Measure>(*engine_);
    }
    void TearDown() override {
        measure_.reset();
        engine_.reset();
    }

    // Texts too big for their boxes in the frame as it is now.
    void checkTexts(const std::string& scene, std::ostringstream& faults) {
        for (const dt::DrawItem& item : dt::buildDrawList(*engine_)) {
            if (item.kind != dt::DrawItem::Text || !item.text || item.text->text.empty()) continue;
            for (const Window& w : kWindows) {
                const int px = static_cast<int>(std::lround(item.text->fontSize * item.textScale * w.scale));
                const int wrap = std::max(1, static_cast<int>(std::lround(item.screenRect.w * w.scale)));
                const auto [tw, th] = measure_->size(item.text->text, px, item.text->bold, wrap);
                // One pixel of rounding either way is not an overflow.
                if (tw > wrap + 1 || th > std::lround(item.screenRect.h * w.scale) + 1)
                    faults << scene << " at " << w.name << ": \"" << item.text->text << "\" (" << item.object->path()
                           << ") needs " << tw << "x" << th << " px in a box of " << wrap << "x"
                           << std::lround(item.screenRect.h * w.scale) << "\n";
            }
        }
    }

    // Buttons drawn (alpha above 0) under `within` (null: anywhere) that overlap each other.
    void checkButtons(const std::string& scene, const dt::SceneObject* within, std::ostringstream& faults) {
        struct Shown { const dt::SceneObject* button; dt::Rect rect; };
        std::vector<Shown> shown;
        for (const dt::DrawItem& item : dt::buildDrawList(*engine_)) {
            if (item.kind != dt::DrawItem::Image || item.color.a <= 0 || !item.object) continue;
            // A button's face is its own image, or its first child's when it has none.
            const dt::SceneObject* b = item.object;
            if (!b->getComponent<dt::Button>() && b->parent() && b->parent()->getComponent<dt::Button>() &&
                !b->parent()->getComponent<dt::Image>() && b->parent()->child(0) == b)
                b = b->parent();
            const auto* button = b->getComponent<dt::Button>();
            if (!button || !button->enabled() || (within && !inside(b, within))) continue;
            // A screen-wide catcher ("tap anywhere") lies over everything on purpose.
            if (item.screenRect.w * item.screenRect.h >= 0.9f * 1920 * 1080) continue;
            shown.push_back({b, item.screenRect});
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                // A button inside another (a lock over a level button) is part of it.
                if (overlapArea(shown[i].rect, shown[j].rect) > 1 && !inside(shown[i].button, shown[j].button) &&
                    !inside(shown[j].button, shown[i].button))
                    faults << scene << ": buttons " << shown[i].button->path() << " and " << shown[j].button->path()
                           << " overlap\n";
    }

    // Buttons and labels shown (alpha above 0) under `within` (null: anywhere) that reach
    // past the logical screen.
    void checkOnScreen(const std::string& scene, const dt::SceneObject* within, std::ostringstream& faults) {
        const dt::Vec2 screen = engine_->screenSize();
        for (const dt::DrawItem& item : dt::buildDrawList(*engine_)) {
            if (item.kind == dt::DrawItem::Sprite || item.color.a <= 0 || !item.object) continue;
            if (within && !inside(item.object, within)) continue;
            if (inScrollView(item.object)) continue;  // its contents scroll out of sight on purpose
            const bool label = item.kind == dt::DrawItem::Text && item.text && !item.text->text.empty();
            const dt::SceneObject* o = item.object;
            const bool face = o->getComponent<dt::Button>() || (o->parent() && o->parent()->getComponent<dt::Button>());
            if (!label && !face) continue;
            const dt::Rect& r = item.screenRect;
            // A screen-wide catcher ("tap anywhere") is as large as the screen on purpose.
            if (r.w * r.h >= 0.9f * screen.x * screen.y) continue;
            if (r.x < -1 || r.y < -1 || r.x + r.w > screen.x + 1 || r.y + r.h > screen.y + 1)
                faults << scene << ": " << o->path() << " leaves the screen (" << r.x << "," << r.y << " " << r.w << "x"
                       << r.h << ")\n";
        }
    }

    // In a level (the main game's or the classic mode's): anything its HUD shows that lies
    // over a picture.
    void checkPicturesClear(const std::string& scene, std::ostringstream& faults) {
        const dt::SceneObject* hud = engine_->find("Canvas/CanvasMain");
        if (!hud) hud = engine_->find("Canvas/Hud");
        if (!hud) return;
        const auto list = dt::buildDrawList(*engine_);
        std::vector<dt::Rect> pictures;
        for (const dt::DrawItem& item : list)
            if (item.kind == dt::DrawItem::Sprite && item.object &&
                (item.object->name() == "PictureLeft" || item.object->name() == "PictureRight"))
                pictures.push_back(item.screenRect);
        EXPECT_EQ(pictures.size(), 2u) << scene << ": a level shows two pictures";
        for (const dt::DrawItem& item : list) {
            if (item.kind == dt::DrawItem::Sprite || item.color.a <= 0 || !item.object || !inside(item.object, hud)) continue;
            for (const dt::Rect& p : pictures)
                if (overlapArea(item.screenRect, p) > 1)
                    faults << scene << ": " << item.object->path() << " covers a picture\n";
        }
    }

    ScratchDir scratch_;
    std::unique_ptr<dt::Engine> engine_;
    std::unique_ptr<Measure> measure_;
};

TEST_F(LayoutCheck, NoTextOverflowsAndNoVisibleButtonsOverlapOnAnyScene) {
    ASSERT_TRUE(measure_->ready()) << "the game's fonts are not in the content";
    // At 100 % every scene; at the larger sizes every distinct screen (levels repeat one file).
    for (const float size : {1.0f, 1.25f, 1.5f}) {
        engine_->setUiScale(size);
        const std::string at = size == 1 ? "" : " at " + std::to_string(std::lround(size * 100)) + " %";
        std::ostringstream faults;
        std::set<std::string> files;
        int scenes = 0;
        for (const dt::SceneEntry& entry : engine_->catalogue().entries()) {
            if (size != 1 && !files.insert(entry.file).second) continue;
            engine_->startAt(entry.name);
            for (int i = 0; i < 3; ++i) engine_->frame(dt::HeadlessBackend::kFrameSeconds);  // code fills its texts
            if (engine_->quitting()) break;
            ++scenes;
            const std::string scene = entry.name + at;
            checkTexts(scene, faults);
            checkButtons(scene, nullptr, faults);
            checkOnScreen(scene, nullptr, faults);
            checkPicturesClear(scene, faults);
            // Each closed panel, opened on its own over the scene.
            std::vector<dt::PanelGroup*> panels;
            const auto collect = [&](const auto& self, dt::SceneObject& o) -> void {
                if (auto* p = o.getComponent<dt::PanelGroup>(); p && p->alpha <= 0 && o.activeInHierarchy()) panels.push_back(p);
                for (const auto& c : o.children()) self(self, *c);
            };
            for (dt::SceneObject* root : engine_->roots()) collect(collect, *root);
            for (dt::PanelGroup* p : panels) {
                p->alpha = 1;  // its texts were measured already: closed panels' texts are drawn at alpha 0
                checkButtons(scene + " with " + p->object().name() + " open", &p->object(), faults);
                checkOnScreen(scene + " with " + p->object().name() + " open", &p->object(), faults);
                p->alpha = 0;
            }
            // Each panel shown by making it active (the classic mode's), with all it holds.
            std::vector<dt::SceneObject*> hidden;
            const auto collectHidden = [&](const auto& self, dt::SceneObject& o) -> void {
                if (!o.activeSelf() && o.getComponent<dt::UiGrowth>()) {
                    hidden.push_back(&o);
                    return;
                }
                if (o.activeSelf())
                    for (const auto& c : o.children()) self(self, *c);
            };
            for (dt::SceneObject* root : engine_->roots()) collectHidden(collectHidden, *root);
            for (dt::SceneObject* p : hidden) {
                std::vector<dt::SceneObject*> shown;
                const auto show = [&](const auto& self, dt::SceneObject& o) -> void {
                    if (!o.activeSelf()) {
                        o.setActive(true);
                        shown.push_back(&o);
                    }
                    for (const auto& c : o.children()) self(self, *c);
                };
                show(show, *p);
                const std::string with = scene + " with " + p->name() + " shown";
                checkTexts(with, faults);
                checkButtons(with, p, faults);
                checkOnScreen(with, p, faults);
                for (auto it = shown.rbegin(); it != shown.rend(); ++it) (*it)->setActive(false);
            }
        }
        EXPECT_GT(scenes, size == 1 ? 200 : 5);
        EXPECT_EQ(faults.str(), "");
    }
}

// The larger sizes make the HUD and the menus larger, not only their labels, and leave the
// pictures where they are.
TEST_F(LayoutCheck, LargerUiSizesGrowTheHudAndMenusAndLeaveThePicturesAlone) {
    struct Case {
        const char* scene;
        const char* object;
        float leastGrowth;  // at 150 %, of its drawn height
    };
    const Case cases[] = {
        {"magicKingdomLevel3", "Canvas/CanvasMain/PauseButton", 1.1f},
        {"magicKingdomLevel3", "Canvas/CanvasMain/FoundedCounterHolder", 1.2f},
        {"magicKingdomLevel3", "Canvas/CanvasMain/LevelLabel", 1.2f},
        {"magicKingdomLevel3", "Canvas/CanvasComplete/Window", 1.25f},
        {"magicKingdomLevel3", "Canvas/CanvasComplete/NextButton/Label", 1.45f},
        {"magicKingdomLevel3", "Canvas/CanvasPause/Window", 1.45f},
        {"magicKingdomLevel3", "PictureLeft", 1.0f},
        {"magicKingdom_MainMenu", "Canvas/LevelSelectMenu/Footer/RateButton", 1.3f},
        {"magicKingdom_MainMenu", "Canvas/LevelSelectMenu/SettingsButton", 1.1f},
        {"magicKingdom_MainMenu", "Canvas/LevelSelectMenu/Pages/Page1/1/Label", 1.35f},
        {"magicKingdom_MainMenu", "Canvas/LevelSelectMenu/Pages/Page1/1/StarsHolder/Slot2", 1.2f},
        {"magicKingdom_MainMenu", "Canvas/SettingsPanel/Window/Ribbon", 1.3f},
        {"magicKingdom_MainMenu", "Canvas/SettingsPanel/Window/CloseButton", 1.35f},
        {"magicKingdom_MainMenu", "Canvas/SettingsPanel/Window/TextSizeOption", 1.35f},
        {"magicKingdom_MainMenu", "Canvas/SettingsPanel/Window/SoundSwitch/Caption/Text", 1.3f},
        {"MainMenu", "Canvas/PlayButton", 1.3f},
        {"MainMenu", "Canvas/StarsBox/StarsText", 1.45f},
        {"MainMenu", "Canvas/Carousel/Content/magicKingdom/Title", 1.35f},
        {"MainMenu", "Canvas/SettingsPanel/Window/SoundToggle", 1.3f},
        {"1", "Canvas/Hud/PauseButton", 1.1f},
        {"1", "PictureRight", 1.0f},
        {"ClassicMenu", "Canvas/SoundButton", 1.2f},
        {"ClassicMenu", "Canvas/Promotions", 1.2f},
        {"ClassicMenu", "Canvas/PlayButton", 1.1f},
        {"ClassicMenu", "Canvas/Corner/BackButton", 1.4f},
        {"LevelSelect2", "Canvas/Page/8", 1.2f},
        {"LevelSelect2", "Canvas/Title", 1.2f},
    };
    const auto drawnRect = [&](const char* scene, const char* path, float size) {
        engine_->setUiScale(size);
        engine_->startAt(scene);
        engine_->frame(dt::HeadlessBackend::kFrameSeconds);
        const dt::SceneObject* o = engine_->find(path);
        EXPECT_NE(o, nullptr) << path;
        for (const dt::DrawItem& item : dt::buildDrawList(*engine_))
            if (o && item.object == o) return item.screenRect;
        ADD_FAILURE() << scene << ": " << path << " is not drawn";
        return dt::Rect{};
    };
    for (const Case& c : cases) {
        const dt::Rect normal = drawnRect(c.scene, c.object, 1.0f);
        const dt::Rect large = drawnRect(c.scene, c.object, 1.5f);
        if (c.leastGrowth == 1.0f) {
            EXPECT_EQ(large, normal) << c.scene << ": " << c.object << " moved or changed size";
        } else {
            EXPECT_GE(large.h, normal.h * c.leastGrowth) << c.scene << ": " << c.object;
            EXPECT_LE(large.h, normal.h * 1.5f + 1) << c.scene << ": " << c.object;
        }
    }
    // The HUD's time bar gives up little of its length to the larger labels beside it, and
    // its star notches stay inside the strip under the pictures.
    const char* const level = "magicKingdomLevel3";
    const dt::Rect bar = drawnRect(level, "Canvas/CanvasMain/FillBarHolder", 1.0f);
    const dt::Rect strip = drawnRect(level, "Canvas/CanvasMain/HudStrip", 1.5f);
    EXPECT_GE(drawnRect(level, "Canvas/CanvasMain/FillBarHolder", 1.5f).w, 0.8f * bar.w);
    for (const char* star : {"Canvas/CanvasMain/FillBarHolder/Notch3/Star", "Canvas/CanvasMain/FillBarHolder/Notch1/Star"}) {
        const dt::Rect r = drawnRect(level, star, 1.5f);
        EXPECT_TRUE(r.y >= strip.y + 4 && r.y + r.h <= strip.y + strip.h - 4) << star << " touches the strip's edge";
    }
}

// Pieces that must keep their places inside a frame at every UI size: the classic counter's
// digits, which fill their box, inside the ring of their pill (about a tenth of its height in
// from its top and bottom), the classic result panel's three button labels on one line, and
// the classic menu's back button and promoted apps a clear gap below the banner strip.
TEST_F(LayoutCheck, ClassicHudAndResultPiecesKeepTheirPlacesAtEverySize) {
    const auto drawn = [&](const char* path) {
        const dt::SceneObject* o = engine_->find(path);
        EXPECT_NE(o, nullptr) << path;
        for (const dt::DrawItem& item : dt::buildDrawList(*engine_))
            if (o && item.object == o) return item.screenRect;
        ADD_FAILURE() << path << " is not drawn";
        return dt::Rect{};
    };
    for (const float size : {1.0f, 1.25f, 1.5f}) {
        engine_->setUiScale(size);
        engine_->startAt("1");
        engine_->find("Canvas/GameOverMenu")->setActive(true);
        engine_->find("Canvas/GameOverMenu/Window/Buttons")->setActive(true);
        engine_->frame(dt::HeadlessBackend::kFrameSeconds);

        const dt::Rect pill = drawn("Canvas/Hud/CounterHolder");
        const dt::Rect digits = drawn("Canvas/Hud/CounterHolder/Digits");
        const float ring = pill.h * 0.1f;
        EXPECT_GE(digits.y, pill.y + ring) << "at " << size;
        EXPECT_LE(digits.y + digits.h, pill.y + pill.h - ring) << "at " << size;

        const char* const buttons = "Canvas/GameOverMenu/Window/Buttons/";
        const dt::Rect next = drawn((std::string(buttons) + "NextButton/Label").c_str());
        for (const char* other : {"BackButton/Label", "RestartButton/Label"}) {
            const dt::Rect label = drawn((std::string(buttons) + other).c_str());
            EXPECT_NEAR(label.y + label.h / 2, next.y + next.h / 2, 0.5f) << other << " at " << size;
        }

        engine_->startAt("ClassicMenu");
        engine_->frame(dt::HeadlessBackend::kFrameSeconds);
        const float unit = engine_->screenSize().y / 1080.0f;
        const float bannerStrip = 100 * unit, gap = 15 * unit;
        for (const char* path : {"Canvas/Corner/BackButton", "Canvas/Promotions"})
            EXPECT_GE(drawn(path).y, bannerStrip + gap) << path << " at " << size;
    }
}

}  // namespace
}  // namespace layout_test
