#include "window_memory.h"

#include <algorithm>

#include "../prefs.h"
#include "sdl_app.h"

namespace dt::sdl {

namespace {
// A kept size is used only inside these bounds (a store edited by hand, a smaller screen).
constexpr int kSmallest[2] = {320, 180};
constexpr int kLargest = 16384;

bool fullscreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }
}  // namespace

void restoreWindow(SDL_Window* window, const PrefStore& prefs, const WindowOptions& options) {
    if (!options.sizeGiven && prefs.hasKey(kWindowWidthKey) && prefs.hasKey(kWindowHeightKey)) {
        int w = std::clamp(prefs.getInt(kWindowWidthKey), kSmallest[0], kLargest);
        int h = std::clamp(prefs.getInt(kWindowHeightKey), kSmallest[1], kLargest);
        SDL_Rect usable{};
        const int display = SDL_GetWindowDisplayIndex(window);
        if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            w = std::min(w, usable.w);
            h = std::min(h, usable.h);
        }
        SDL_SetWindowSize(window, w, h);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    // A size on the command line asks for a window of that size, not the kept full screen.
    if (!options.fullscreen && !options.sizeGiven && prefs.getInt(kWindowFullscreenKey, 0) == 1)
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void rememberWindow(SDL_Window* window, PrefStore& prefs) {
    const bool full = fullscreen(window);
    if (!full) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0 && (prefs.getInt(kWindowWidthKey) != w || prefs.getInt(kWindowHeightKey) != h)) {
            prefs.setInt(kWindowWidthKey, w);
            prefs.setInt(kWindowHeightKey, h);
        }
    }
    if (prefs.getInt(kWindowFullscreenKey, 0) != (full ? 1 : 0)) prefs.setInt(kWindowFullscreenKey, full ? 1 : 0);
}

}  // namespace dt::sdl
