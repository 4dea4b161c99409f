#pragma once
// What a web page tells its surroundings about the game (web/page_status.cpp): the scene on
// screen, as the body's data-scene attribute and a list of (scene, time) in Module.dtScenes,
// which the page's scripts and the browser test read. Elsewhere it does nothing.
#include <string>

namespace dt::compat {

#ifdef DT_WEB
void sceneStarted(const std::string& name);
#else
inline void sceneStarted(const std::string&) {}
#endif

}  // namespace dt::compat

namespace dt::compat {

// Whether the game may run now, outside a frame (from an event the page sends between
// frames): not while a web page waits for content or for its store, whose frame is held.
#ifdef DT_WEB
bool mayRunBetweenFrames();
#else
inline bool mayRunBetweenFrames() { return true; }
#endif

}  // namespace dt::compat
