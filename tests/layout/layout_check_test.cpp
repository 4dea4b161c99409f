// The layout check: on every scene of the game, at a 16:9 window and at the narrowest window
// shape the game supports (4:3, letterboxed), no text overflows its box when drawn at the
// window's pixel size with the game's own font and wrapping, and no two visible buttons
// overlap, neither as the scene opens nor inside any of its panels opened on its own. A
// button inside another (a lock over a level button) and a screen-wide catcher ("tap
// anywhere") overlap on purpose.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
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
#include "platform/ui/text.h"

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

    ScratchDir scratch_;
    std::unique_ptr<dt::Engine> engine_;
    std::unique_ptr<Measure> measure_;
};

TEST_F(LayoutCheck, NoTextOverflowsAndNoVisibleButtonsOverlapOnAnyScene) {
    ASSERT_TRUE(measure_->ready()) << "the game's fonts are not in the content";
    std::ostringstream faults;
    int scenes = 0;
    for (const dt::SceneEntry& entry : engine_->catalogue().entries()) {
        engine_->startAt(entry.name);
        for (int i = 0; i < 3; ++i) engine_->frame(dt::HeadlessBackend::kFrameSeconds);  // code fills its texts
        if (engine_->quitting()) break;
        ++scenes;
        checkTexts(entry.name, faults);
        checkButtons(entry.name, nullptr, faults);
        // Each closed panel, opened on its own over the scene.
        std::vector<dt::PanelGroup*> panels;
        const auto collect = [&](const auto& self, dt::SceneObject& o) -> void {
            if (auto* p = o.getComponent<dt::PanelGroup>(); p && p->alpha <= 0 && o.activeInHierarchy()) panels.push_back(p);
            for (const auto& c : o.children()) self(self, *c);
        };
        for (dt::SceneObject* root : engine_->roots()) collect(collect, *root);
        for (dt::PanelGroup* p : panels) {
            p->alpha = 1;  // its texts were measured already: closed panels' texts are drawn at alpha 0
            checkButtons(entry.name + " with " + p->object().name() + " open", &p->object(), faults);
            p->alpha = 0;
        }
    }
    EXPECT_GT(scenes, 200);
    EXPECT_EQ(faults.str(), "");
}

}  // namespace
}  // namespace layout_test
