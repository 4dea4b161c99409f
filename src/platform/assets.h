#pragma once
// References to content files as scene values carry them. Paths are relative to the content
// roots (authored `content/`, then the build's generated content), e.g. "ui/button_play.webp".
#include <string>

namespace dt {

// A picture, optionally nine-sliced (border in pixels: left, bottom, right, top).
struct Sprite {
    std::string path;
    float border[4] = {0, 0, 0, 0};
    bool valid() const { return !path.empty(); }
    bool operator==(const Sprite& o) const { return path == o.path; }
};

// A sound clip (WAV or OGG).
struct AudioClip {
    std::string path;
    bool valid() const { return !path.empty(); }
    bool operator==(const AudioClip& o) const { return path == o.path; }
};

}  // namespace dt
