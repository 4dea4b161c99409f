#pragma once
// The window's size and full-screen state are kept in the preference store between runs
// ("windowWidth", "windowHeight" in points, "windowFullscreen" 0 or 1). What the command
// line asks for wins over what was kept: --fullscreen, and --window-size (a window of that
// size, also when full screen was kept).
#include <SDL.h>

#include <string_view>

namespace dt {
class PrefStore;
struct WindowOptions;
}  // namespace dt

namespace dt::sdl {

inline constexpr std::string_view kWindowWidthKey = "windowWidth";
inline constexpr std::string_view kWindowHeightKey = "windowHeight";
inline constexpr std::string_view kWindowFullscreenKey = "windowFullscreen";

// Applies the kept state to a window not yet shown.
void restoreWindow(SDL_Window* window, const PrefStore& prefs, const WindowOptions& options);
// Keeps the window's state: its windowed size (not the full-screen one) and whether it is
// in full screen.
void rememberWindow(SDL_Window* window, PrefStore& prefs);

}  // namespace dt::sdl
