#pragma once
// A cheap fingerprint of everything that decides how a frame looks, so the window can skip
// drawing and presenting a frame that would come out the same as the one on screen.
#include <cstdint>
#include <vector>

#include "../draw_list.h"
#include "frame_painter.h"
#include "letterbox.h"

namespace dt::sdl {

std::uint64_t hashFrame(const std::vector<DrawItem>& items, const Letterbox& box, Color background,
                        const FrameExtras& extras);

}  // namespace dt::sdl
