#pragma once
// Draws one frame of the engine's draw list with an SDL renderer: the letterbox bars in
// black, the camera's background over the game screen, then every item in list order
// (world sprites, then canvases), and the window's own notice on top. The same code draws
// the window and the headless driver's screenshots.
#include <SDL.h>

#include <string>
#include <vector>

#include "../draw_list.h"
#include "letterbox.h"
#include "text_cache.h"
#include "texture_cache.h"

namespace dt::sdl {

struct FrameExtras {
    Vec2 shake;               // logical pixels the whole game screen is moved by
    std::string notice;       // drawn over the game near the bottom when noticeAlpha > 0
    float noticeAlpha = 0;
};

class FramePainter {
public:
    FramePainter(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts)
        : renderer_(renderer), textures_(textures), texts_(texts) {}

    void paint(const std::vector<DrawItem>& items, const Letterbox& box, Color background,
               const FrameExtras& extras = {});

private:
    struct Placement {
        float angle = 0;     // SDL's clockwise degrees
        SDL_FPoint pivot{};  // output pixels
    };
    void drawPicture(const DrawItem& item, const Rect& dst, const Placement& at);
    void drawText(const DrawItem& item, const Rect& dst, const Placement& at, float outputScale);
    void drawNotice(const std::string& text, float alpha, const Letterbox& box);
    // A textured (or, with no texture, plain) piece, turned about the placement's pivot.
    void copy(SDL_Texture* tex, const Rect* src, const Rect& dst, Color c, const Placement& at, bool flipX,
              bool opaque);
    void radial(SDL_Texture* tex, const Rect& dst, Color c, float amount, const Placement& at);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextCache& texts_;
};

}  // namespace dt::sdl
