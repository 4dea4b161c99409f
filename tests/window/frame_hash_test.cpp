/*
 * Checks hashFrame from two sides: edits to the draw list, letterbox, background colour or extras,
 * and edits to the text and picture objects that the items only point at. The first test hashes
 * one base frame, then applies a table of single changes to fresh copies and expects a different
 * value for each. The second keeps the same items and pointers throughout and changes what lies
 * behind them, so there each hash is compared with the one taken just before the edit.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/sdl/frame_hash.h"

using dt::DrawItem;
using namespace dt::sdl;

// Every change a player could see must change the fingerprint, or the window would keep
// showing the old frame.
TEST(FrameHash, ChangesWithEverythingThatShowsAndOnlyThen) {
    // Static storage lets the lambdas below name these objects without capturing them.
    static dt::Sprite pictureA{"ui/a.png"}, pictureB{"ui/b.png"};
    static dt::Text label;
    label.text = "12/15";
    const Letterbox box = Letterbox::fit({1920, 1080}, {1280, 720});
    auto base = [] {
        std::vector<DrawItem> items(2);
        items[0].kind = DrawItem::Sprite;
        items[0].sprite = &pictureA;
        items[0].screenRect = {10, 20, 300, 400};
        items[1].kind = DrawItem::Text;
        items[1].text = &label;
        items[1].screenRect = {500, 900, 200, 80};
        return items;
    };
    const std::uint64_t h0 = hashFrame(base(), box, {0, 0, 0, 1}, {});
    // Equal input must hash equally; otherwise a hash that varied from call to call would pass all
    // the inequalities below.
    EXPECT_EQ(hashFrame(base(), box, {0, 0, 0, 1}, {}), h0);

    struct Change {
        const char* name;
        std::function<void(std::vector<DrawItem>&, Letterbox&, dt::Color&, FrameExtras&)> apply;
    } changes[] = {
        {"moved", [](auto& i, auto&, auto&, auto&) { i[0].screenRect.x += 1; }},
        {"resized", [](auto& i, auto&, auto&, auto&) { i[0].screenRect.h += 0.5f; }},
        {"turned", [](auto& i, auto&, auto&, auto&) { i[0].rotationDeg = 5; }},
        {"faded", [](auto& i, auto&, auto&, auto&) { i[0].color.a = 0.9f; }},
        {"other picture", [](auto& i, auto&, auto&, auto&) { i[0].sprite = &pictureB; }},
        {"filled less", [](auto& i, auto&, auto&, auto&) { i[0].fillAmount = 0.5f; }},
        {"mirrored", [](auto& i, auto&, auto&, auto&) { i[0].flipX = true; }},
        {"sliced", [](auto& i, auto&, auto&, auto&) { i[0].type = dt::ImageType::Sliced; }},
        {"item dropped", [](auto& i, auto&, auto&, auto&) { i.pop_back(); }},
        {"order swapped", [](auto& i, auto&, auto&, auto&) { std::swap(i[0], i[1]); }},
        {"text scaled", [](auto& i, auto&, auto&, auto&) { i[1].textScale = 2; }},
        {"window resized", [](auto&, auto& b, auto&, auto&) { b = Letterbox::fit({1920, 1080}, {1024, 768}); }},
        {"background", [](auto&, auto&, auto& c, auto&) { c.r = 0.2f; }},
        {"shaking", [](auto&, auto&, auto&, auto& e) { e.shake = {3, 0}; }},
        {"notice", [](auto&, auto&, auto&, auto& e) { e.notice = "Link copied", e.noticeAlpha = 0.5f; }},
    };
    // Everything is rebuilt on each pass, so a difference from h0 comes from this one change and
    // not from an earlier one.
    for (const Change& c : changes) {
        auto items = base();
        Letterbox b = box;
        dt::Color bg{0, 0, 0, 1};
        FrameExtras extras;
        c.apply(items, b, bg, extras);
        EXPECT_NE(hashFrame(items, b, bg, extras), h0) << c.name;
    }
}

TEST(FrameHash, SeesTextAndPictureContentNotJustPointers) {
    dt::Text label;
    label.text = "2:59";
    dt::Sprite picture{"ui/star_off.png"};
    std::vector<DrawItem> items(2);
    items[0].kind = DrawItem::Text;
    items[0].text = &label;
    items[1].sprite = &picture;
    const Letterbox box = Letterbox::fit({1920, 1080}, {1280, 720});
    const std::uint64_t before = hashFrame(items, box, {}, {});
    label.text = "2:58";
    const std::uint64_t afterText = hashFrame(items, box, {}, {});
    EXPECT_NE(afterText, before);
    // Compared with afterText, not before, so that the font size alone has to account for the
    // difference.
    label.fontSize += 1;
    EXPECT_NE(hashFrame(items, box, {}, {}), afterText);
    // A new baseline is needed: the font size has changed since afterText, which would hide a path
    // that is not hashed.
    const std::uint64_t beforePicture = hashFrame(items, box, {}, {});
    picture.path = "ui/star_on.png";
    EXPECT_NE(hashFrame(items, box, {}, {}), beforePicture);
}
