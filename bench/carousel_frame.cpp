// The chapter picker's snap carousel frame by frame: its update alone at rest and while the
// content moves across cards (focus scaling and shading of three cards), and whole headless
// frames of the picker at rest and under a drag. Goal: the update under a
// microsecond, a picker frame under 20 microseconds.
#include <benchmark/benchmark.h>

#include "level_bench_setup.h"
#include "menus/snap_carousel_controller.h"
#include "platform/scene_object.h"

namespace {

using level_bench::LevelEngine;

struct Picker {
    LevelEngine le;
    game::SnapCarouselController* carousel = nullptr;
    dt::SceneObject* content = nullptr;
    Picker() {
        le.start("MainMenu");
        for (int i = 0; i < 120; ++i) le.frame();  // the cards slide in and settle
        carousel = le.engine->findByType<game::SnapCarouselController>();
        content = &carousel->object();
    }
};

void BM_CarouselUpdateAtRest(benchmark::State& state) {
    Picker p;
    for (auto _ : state) p.carousel->onFrame();
}
BENCHMARK(BM_CarouselUpdateAtRest);

// The content swept across the row, a new position each update, as a coast would.
void BM_CarouselUpdateMoving(benchmark::State& state) {
    Picker p;
    const float first = p.carousel->snapPositions.front(), last = p.carousel->snapPositions.back();
    float x = first;
    for (auto _ : state) {
        x -= 37;
        if (x < last) x = first;
        p.content->setLocalPosition({x, 0, 0});
        p.carousel->onFrame();
    }
}
BENCHMARK(BM_CarouselUpdateMoving);

void BM_PickerFrameAtRest(benchmark::State& state) {
    Picker p;
    for (auto _ : state) p.le.frame();
}
BENCHMARK(BM_PickerFrameAtRest);

// A finger held on the focused card, moving back and forth: the scroll view drags the
// content and the carousel follows every frame.
void BM_PickerFrameDragging(benchmark::State& state) {
    Picker p;
    dt::Engine& e = *p.le.engine;
    const dt::Vec2 centre = e.uiObjectScreenCenter(*e.find("Canvas/Carousel"));
    dt::InputState& in = e.injectInput();
    in.primaryPosition = centre;
    in.primaryDown = in.primaryHeld = true;
    p.le.frame();
    int step = 0;
    for (auto _ : state) {
        const int s = step++;
        in.primaryPosition = {centre.x + ((s / 20) % 2 ? 10.0f : -10.0f) * static_cast<float>(s % 20), centre.y};
        p.le.frame();
    }
}
BENCHMARK(BM_PickerFrameDragging);

}  // namespace

BENCHMARK_MAIN();
