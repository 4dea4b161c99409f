// A long headless session in one process: plays level after level of the real content to
// its complete panel (every difference tapped, the result saved, the star animation run),
// then the next level, and prints the resident memory after the first 100 levels and at
// the end. Usage: bench_level_soak [LEVELS] (default 20000).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "level_bench_setup.h"
#include "platform/ui/panel_group.h"

namespace {

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

bool completeOpen(dt::Engine& e) {
    dt::SceneObject* o = e.find("Canvas/CanvasComplete");
    auto* p = o ? o->getComponent<dt::PanelGroup>() : nullptr;
    return p && p->alpha == 1 && p->interactable;
}

}  // namespace

int main(int argc, char** argv) {
    const long levels = argc > 1 ? std::atol(argv[1]) : 20000;
    level_bench::LevelEngine le;
    le.start("christmasLevel1");
    long atHundred = 0;
    for (long played = 1; played <= levels; ++played) {
        const int level = static_cast<int>((played - 1) % 24) + 1;
        le.engine->loadSceneNow("christmasLevel" + std::to_string(level));
        le.frame();
        for (dt::Vec2 p : le.differencePoints()) {
            le.press(p);
            le.frame();
            le.engine->injectInput().primaryDown = le.engine->injectInput().primaryHeld = false;
            le.frame();
        }
        for (int i = 0; i < 60 * 10 && !completeOpen(*le.engine); ++i) le.frame();
        if (!completeOpen(*le.engine)) {
            std::fprintf(stderr, "level %ld never reached its usable complete panel\n", played);
            return 1;
        }
        if (played == 100) atHundred = residentKb();
    }
    le.engine->prefs().flush();
    const long atEnd = residentKb();
    std::printf("resident memory after 100 levels: %ld kB; after %ld levels: %ld kB (%+ld kB)\n", atHundred, levels,
                atEnd, atEnd - atHundred);
    return 0;
}
