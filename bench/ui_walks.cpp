// The UI walks on a menu-sized tree of about 600 UI objects (twelve panels of buttons with
// labels, icons and badges, two of the panels closed): the draw list a window builds every
// frame, and the pointer-over-UI query every tap makes, over a button and over nothing. Each
// runs on an unchanged tree and right after a change to it (an object switched off and on
// again, as opening a panel or placing a marker does), which is what a tap frame sees.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/text.h"

namespace {

using namespace dt;

SceneObject* uiObject(Engine& e, const std::string& name, SceneObject* parent, Vec2 pos, Vec2 size) {
    SceneObject* o = e.createObject(name, parent);
    o->rect().anchoredPosition = pos;
    o->rect().sizeDelta = size;
    return o;
}

struct Menu {
    Engine engine{EngineConfig{}, std::make_unique<HeadlessBackend>()};
    SceneObject* toggled = nullptr;  // switched off and on to move the tree version

    Menu() {
        registerEngineComponents();
        engine.log().setEcho(false);
        SceneObject* canvas = engine.createObject("Canvas");
        canvas->addComponent<Canvas>();
        for (int p = 0; p < 12; ++p) {
            SceneObject* panel = uiObject(engine, "Panel" + std::to_string(p), canvas, {0, 0}, {1600, 900});
            PanelGroup* group = panel->addComponent<PanelGroup>();
            if (p < 2) group->close();
            panel->addComponent<Image>()->color = {0, 0, 0, 0.5f};
            uiObject(engine, "Title", panel, {0, 400}, {800, 80})->addComponent<Text>()->text = "Chapter";
            for (int b = 0; b < 12; ++b) {
                SceneObject* button = uiObject(engine, "Level" + std::to_string(b), panel,
                                               {(b % 4) * 300.0f - 450, (b / 4) * 250.0f - 250}, {220, 200});
                button->addComponent<Image>();
                button->addComponent<Button>();
                uiObject(engine, "Label", button, {0, -60}, {200, 50})->addComponent<Text>()->text = std::to_string(b + 1);
                uiObject(engine, "Icon", button, {0, 20}, {120, 120})->addComponent<Image>()->raycastTarget = false;
                uiObject(engine, "Badge", button, {80, 80}, {40, 40})->addComponent<Image>()->raycastTarget = false;
            }
            toggled = panel->child(1);
        }
        engine.frame();
    }
    void change() {
        toggled->setActive(false);
        toggled->setActive(true);
    }
};

void BM_DrawList600UiObjects(benchmark::State& state) {
    Menu m;
    const bool changing = state.range(0) != 0;
    for (auto _ : state) {
        if (changing) m.change();
        benchmark::DoNotOptimize(buildDrawList(m.engine));
    }
    state.counters["items"] = static_cast<double>(buildDrawList(m.engine).size());
}
BENCHMARK(BM_DrawList600UiObjects)->ArgName("changed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PointerOverUi600UiObjects(benchmark::State& state) {
    Menu m;
    const bool changing = state.range(0) != 0;
    const bool overButton = state.range(1) != 0;
    const Vec2 at = overButton ? m.engine.uiObjectScreenCenter(*m.engine.find("Canvas/Panel11/Level5")) : Vec2{10, 10};
    for (auto _ : state) {
        if (changing) m.change();
        benchmark::DoNotOptimize(m.engine.isPointerOverUiAt(at));
    }
}
BENCHMARK(BM_PointerOverUi600UiObjects)
    ->ArgNames({"changed", "overButton"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
