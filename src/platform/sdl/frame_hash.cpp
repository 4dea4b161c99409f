/*
 * Folds the fields that decide a look into one 64-bit number, a word at a time through a running
 * state, so their order counts as well as their values. An item, the shared screen and a whole
 * frame go through the same two helpers; a frame takes the screen first, then the item count, then
 * the items in list order. std::hash is stable just within one run of the program, so results are
 * not for storing.
 */
#include "frame_hash.h"

#include <cstring>
#include <functional>
#include <string_view>

namespace dt::sdl {

namespace {
// Plain values are mixed in a word at a time, strings through the library's string hash
// (both run every frame for every item shown).
struct Mix {
    std::uint64_t h = 1469598103934665603ull;
    void word(std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 1099511628211ull;
    }
    template <class T> void add(const T& v) {
        static_assert(sizeof(T) <= sizeof(std::uint64_t));
        // The unused bytes must be zero: a bool or a float fills just part of the word, and stray
        // bytes would make equal values hash apart.
        std::uint64_t w = 0;
        std::memcpy(&w, &v, sizeof v);
        word(w);
    }
    void add(std::string_view s) {
        word(s.size());
        word(std::hash<std::string_view>{}(s));
    }
    void add(const Rect& r) { add(r.x), add(r.y), add(r.w), add(r.h); }
    void add(const Color& c) { add(c.r), add(c.g), add(c.b), add(c.a); }
    void add(const Vec2& v) { add(v.x), add(v.y); }
};
}  // namespace

namespace {
void addItem(Mix& f, const DrawItem& it) {
    f.add(static_cast<int>(it.kind));
    f.add(it.screenRect);
    f.add(it.source);
    f.add(it.rotationDeg);
    // The pivot has no effect on an unturned item, so one that moves at angle 0 leaves the hash
    // alone.
    if (it.rotationDeg != 0) f.add(it.rotationPivot);
    f.add(it.color);
    if (it.kind == DrawItem::Text) {
        if (it.text) {
            f.add(std::string_view(it.text->text));
            f.add(it.text->fontSize), f.add(static_cast<int>(it.text->align)), f.add(it.text->bold),
                f.add(it.text->outline);
        }
        f.add(it.textScale);
        return;
    }
    if (it.sprite) {
        f.add(std::string_view(it.sprite->path));
        for (float b : it.sprite->border) f.add(b);
    } else {
        f.add(std::string_view());
    }
    f.add(static_cast<int>(it.type)), f.add(static_cast<int>(it.fill)), f.add(it.fillOrigin);
    f.add(it.fillAmount), f.add(it.preserveAspect), f.add(it.flipX), f.add(it.unitScale);
}

void addScreen(Mix& f, const Letterbox& box, Color background, const FrameExtras& extras) {
    f.add(box.outputSize);
    f.add(box.viewport);
    f.add(background);
    f.add(extras.shake);
    f.add(std::string_view(extras.notice));
    f.add(extras.noticeAlpha);
    // No ring counts as a rectangle of -1s, so a ring coming or going changes the hash.
    f.add(extras.focusRing.value_or(Rect{-1, -1, -1, -1}));
}
}  // namespace

std::uint64_t hashItem(const DrawItem& item) {
    Mix f;
    addItem(f, item);
    return f.h;
}

std::uint64_t hashScreen(const Letterbox& box, Color background, const FrameExtras& extras) {
    Mix f;
    addScreen(f, box, background, extras);
    return f.h;
}

std::uint64_t hashFrame(const std::vector<DrawItem>& items, const Letterbox& box, Color background,
                        const FrameExtras& extras) {
    Mix f;
    addScreen(f, box, background, extras);
    f.add(items.size());
    for (const DrawItem& it : items) addItem(f, it);
    return f.h;
}

}  // namespace dt::sdl
