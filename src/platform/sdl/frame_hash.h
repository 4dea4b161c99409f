#pragma once
// A cheap fingerprint of everything that decides how a frame looks, so the window can skip
// drawing and presenting a frame that would come out the same as the one on screen.
#include <cstdint>
#include <vector>

#include "../draw_list.h"
#include "frame_painter.h"
#include "letterbox.h"

namespace dt::sdl {

// The parts: one item's look (what it shows and where), and what the whole screen shares
// (output size, background, shake, the window's notice).
std::uint64_t hashItem(const DrawItem& item);
std::uint64_t hashScreen(const Letterbox& box, Color background, const FrameExtras& extras);

std::uint64_t hashFrame(const std::vector<DrawItem>& items, const Letterbox& box, Color background,
                        const FrameExtras& extras);

}  // namespace dt::sdl
