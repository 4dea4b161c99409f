#pragma once
// Which of SDL's renderers the window uses. A GPU renderer only pays off on a real GPU: where
// the only OpenGL is a software rasteriser (llvmpipe, softpipe: virtual displays, machines
// without a GPU driver) it loads tens of megabytes of driver and draws slower than SDL's own
// software renderer, which then also presents only the parts of a frame that changed.
#include <string>
#include <string_view>

namespace dt::sdl {

struct RendererFacts {
    bool forcedSoftware = false;   // --software-renderer, or SDL_RENDER_DRIVER=software
    std::string askedDriver;       // SDL_RENDER_DRIVER as set (empty: none)
    std::string mesaSoftware;      // LIBGL_ALWAYS_SOFTWARE as set
    std::string galliumDriver;     // GALLIUM_DRIVER as set
    bool gpuDeviceNode = false;    // a GPU this process can use may be there (os::mayHaveGpu)
};

// True when the software renderer should be made without trying a GPU one.
bool preferSoftwareRenderer(const RendererFacts& facts);
// True when an OpenGL renderer string names a software rasteriser.
bool isSoftwareRasteriser(std::string_view glRenderer);
// The facts of this process (environment and device nodes).
RendererFacts currentRendererFacts(bool forcedSoftware);

}  // namespace dt::sdl
