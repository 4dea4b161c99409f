#pragma once
// The window's frame loop. On the desktop it calls `frame` until it returns false, and
// `pace` (the wait for the next frame) in between. In a web page the browser's animation
// frames call `frame` instead and `pace` is not needed; the call never returns (the stack
// of its callers, and so their locals, stay as they are while the page runs), and the
// frames stop once one returns false.
#include <functional>

namespace dt::compat {

#ifdef DT_WEB
void runFrameLoop(std::function<bool()> frame, std::function<void()> pace);
#else
inline void runFrameLoop(const std::function<bool()>& frame, const std::function<void()>& pace) {
    while (frame()) pace();
}
#endif

}  // namespace dt::compat
