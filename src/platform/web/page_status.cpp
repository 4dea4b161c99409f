/*
 * Keeps on the page a timed list of started scenes and the latest scene's name, and answers
 * whether C++ may be entered between frames.
 */
#include <emscripten.h>

#include "platform/compat/page_status.h"

namespace dt::compat {

void sceneStarted(const std::string& name) {
    EM_ASM({
        var name = UTF8ToString($0);
        (Module.dtScenes = Module.dtScenes || []).push([name, performance.now()]);
        document.body.dataset.scene = name;
    }, name.c_str());
}

}  // namespace dt::compat

namespace dt::compat {

// Answers false while Asyncify holds a suspended call, such as a wait for a content pack.
bool mayRunBetweenFrames() {
    return EM_ASM_INT({ return typeof Asyncify === 'object' && Asyncify.currData ? 0 : 1; }) != 0;
}

}  // namespace dt::compat
