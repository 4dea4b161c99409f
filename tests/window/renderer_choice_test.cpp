/*
 * Checks two decisions as plain functions of their inputs, with no window or GPU needed: whether
 * to prefer the software renderer, and whether an OpenGL renderer name belongs to a software
 * rasteriser.
 */
#include <gtest/gtest.h>

#include "platform/sdl/renderer_choice.h"

using namespace dt::sdl;

TEST(RendererChoice, SoftwareWhereTheOnlyOpenGlRendersInSoftware) {
    struct Case {
        const char* what;
        RendererFacts facts;
        bool software;
    };
    // The facts are, in order: forced, SDL_RENDER_DRIVER, LIBGL_ALWAYS_SOFTWARE, GALLIUM_DRIVER,
    // and whether a GPU device node exists. An explicit opengl request wins over a missing node.
    const Case cases[] = {
        {"a GPU device node", {false, "", "", "", true}, false},
        {"no GPU device node", {false, "", "", "", false}, true},
        {"forced", {true, "", "", "", true}, true},
        {"SDL_RENDER_DRIVER=software", {false, "Software", "", "", true}, true},
        {"SDL_RENDER_DRIVER=opengl is tried as asked", {false, "opengl", "", "", false}, false},
        {"LIBGL_ALWAYS_SOFTWARE=1", {false, "", "1", "", true}, true},
        {"LIBGL_ALWAYS_SOFTWARE=0", {false, "", "0", "", true}, false},
        {"GALLIUM_DRIVER=llvmpipe", {false, "", "", "llvmpipe", true}, true},
        {"GALLIUM_DRIVER=radeonsi", {false, "", "", "radeonsi", true}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(preferSoftwareRenderer(c.facts), c.software) << c.what;
}

TEST(RendererChoice, KnowsTheSoftwareRasterisersByTheirOpenGlNames) {
    for (const char* soft : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer"})
        EXPECT_TRUE(isSoftwareRasteriser(soft)) << soft;
    // "LLVM" also appears in a real GPU's name, so it cannot be the test; an empty name counts as
    // not software.
    for (const char* gpu : {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", "Mesa Intel(R) UHD Graphics 620", ""})
        EXPECT_FALSE(isSoftwareRasteriser(gpu)) << gpu;
}
