/*
 * Decides between SDL's software renderer and a GPU one from a handful of facts about the process.
 * Gathering the facts is kept apart from judging them, so the decision depends only on its
 * argument. A separate test recognises a software rasteriser from the name OpenGL reports.
 */
#include "renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "../os.h"

namespace dt::sdl {

namespace {
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}
// An unset variable and an empty one both give an empty string, so the rules cannot tell them
// apart.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
bool softwareGallium(std::string_view driver) {
    const std::string d = lower(driver);
    return d == "llvmpipe" || d == "softpipe" || d == "swr";
}
}  // namespace

bool preferSoftwareRenderer(const RendererFacts& f) {
    // The order matters: an explicit request wins over the Mesa variables and the device check.
    if (f.forcedSoftware || lower(f.askedDriver) == "software") return true;
    // A driver asked for by name is tried as asked.
    if (!f.askedDriver.empty()) return false;
    const std::string mesa = lower(f.mesaSoftware);
    // Any other value counts as on, so "1" and "yes" choose software while "0" and "False" do not.
    if (!mesa.empty() && mesa != "0" && mesa != "false") return true;
    if (softwareGallium(f.galliumDriver)) return true;
    // Without a GPU device node every OpenGL there is renders in software.
    return !f.gpuDeviceNode;
}

bool isSoftwareRasteriser(std::string_view glRenderer) {
    const std::string r = lower(glRenderer);
    // Searched as substrings, since the reported name may carry further details around it.
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (r.find(name) != std::string::npos) return true;
    return false;
}

RendererFacts currentRendererFacts(bool forcedSoftware) {
    RendererFacts f;
    f.forcedSoftware = forcedSoftware;
    f.askedDriver = env("SDL_RENDER_DRIVER");
    f.mesaSoftware = env("LIBGL_ALWAYS_SOFTWARE");
    f.galliumDriver = env("GALLIUM_DRIVER");
    f.gpuDeviceNode = os::mayHaveGpu();
    return f;
}

}  // namespace dt::sdl
