/*
 * Renders the engine's current frame into a memory surface through SDL's software renderer and
 * saves that surface as a PNG. The engine supplies the draw list, clear colour and focus ring,
 * while the texture and text caches serve the painter for this one call. Everything is built and
 * torn down inside the call, so nothing carries over to the next one.
 */
#include "offscreen_render.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "../draw_list.h"
#include "../engine.h"
#include "../ui/ui_focus.h"
#include "frame_painter.h"
#include "scene_pictures.h"

namespace dt {

bool renderFrameToPng(Engine& engine, const std::string& path, int width, int height, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (width <= 0 || height <= 0)
        return fail("screenshot size must be positive, got " + std::to_string(width) + "x" + std::to_string(height));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return fail(std::string("cannot make a surface for the screenshot: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return fail(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    bool ok = true;
    {
        // The caches and the painter live in an inner scope so that they are destroyed before the
        // renderer, the surface and SDL_ttf, which go right after it.
        auto resolve = [&engine](const std::string& p) { return engine.resolveContent(p); };
        auto report = [&engine](const std::string& line) { engine.log().line(line); };
        sdl::TextureCache textures(renderer, resolve, report);
        const sdl::Letterbox box = sdl::Letterbox::fit(engine.screenSize(), {float(width), float(height)});
        textures.setDecodeScale(box.scale);
        textures.preload(sdl::drawnPictures(engine));
        const sdl::FontFiles fonts = sdl::gameFonts(engine);
        sdl::TextCache texts(renderer, fonts.regular, fonts.bold, report);
        sdl::FramePainter painter(renderer, textures, texts);
        sdl::FrameExtras extras;
        extras.focusRing = ui::focusRing(engine);
        painter.paint(buildDrawList(engine), box, clearColor(engine), extras);
        // SDL may queue draw commands; the PNG is read from the surface itself, so the queue has
        // to be run first or the picture could lack drawing.
        SDL_RenderFlush(renderer);
        if (IMG_SavePNG(surface, path.c_str()) != 0) ok = fail("cannot write screenshot " + path + ": " + IMG_GetError());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
    return ok;
}

}  // namespace dt
