// The frame loop of a web page: one frame per animation frame of the browser, which paces
// it (and stops calling it while the page is hidden). How long each frame took is kept in
// Module.dtFrameTimes (the last 600, in milliseconds) for the page's own measurements; once
// the first is drawn, the packs the start-up wants next are fetched.
#include <emscripten.h>

#include "platform/compat/frame_loop.h"

namespace dt::compat {

void runFrameLoop(std::function<bool()> frame, std::function<void()>) {
    // Kept for the life of the page: the loop outlives this call's frame of the stack.
    static std::function<bool()> current;
    current = std::move(frame);
    emscripten_set_main_loop(
        [] {
            const double start = emscripten_get_now();
            const bool more = current();
            EM_ASM({
                var t = (Module.dtFrameTimes = Module.dtFrameTimes || []);
                t.push($0);
                if (t.length > 600) t.shift();
                if (Module.dtFirstFrameAt === undefined) {
                    Module.dtFirstFrameAt = performance.now();
                    Module.dtPacks.prefetch();
                }
            }, emscripten_get_now() - start);
            if (!more) {
                emscripten_cancel_main_loop();
                EM_ASM({ if (Module.dtOnQuit) Module.dtOnQuit(); });
            }
        },
        0, 1);
}

}  // namespace dt::compat
