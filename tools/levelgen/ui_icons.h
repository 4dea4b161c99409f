#pragma once
// The glyphs on the UI buttons, drawn centred on (0, 0) in a box of about -1..1, in white
// with a dark outline so they read on any button colour.
#include <cairo.h>

#include <string>

namespace levelgen {

// Known names: play, pause, resume, hint, home, retry, next, levels, settings, share, rate,
// privacy, more, close, back, arrow_left, arrow_right, video, quit, sound, music, vibration,
// lock, tick, zoom_out. Unknown names draw nothing.
void paintIcon(cairo_t* cr, const std::string& name);
// A diagonal bar across an icon, for the "off" toggles.
void paintOffBar(cairo_t* cr);

}  // namespace levelgen
