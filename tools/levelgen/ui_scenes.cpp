// UI pictures drawn from the chapter themes: chapter cards, menu backgrounds, and the
// picker, classic and intro backgrounds.
#include <cmath>

#include "composition.h"
#include "picture_writer.h"
#include "shapes.h"
#include "ui_art.h"

namespace levelgen {
namespace {

Surface themePicture(const std::string& set, std::uint64_t seed, int level, int w, int h) {
    Rng rng = Rng::forLabel(seed, "ui/" + set);
    return renderScene(composeLevel(themeFor(set), level, rng, w, h));
}

// A chapter card: art framed at the top (left empty and dark when there is none: a level
// pack's card, whose picture the picker lays over that frame), a plate below for its title.
Surface cardFrame(Rgb base, const Surface* art) {
    const int w = 600, h = 800;
    Surface card(w, h, true);
    Context cr(card);
    roundedRect(cr, 14, 12, w - 28, h - 30, 46);
    {
        Saved keep(cr);
        cairo_translate(cr, 0, 8);
        setColour(cr, {0, 0, 0}, 0.3);
        cairo_fill_preserve(cr);
    }
    paintShape(cr, mix(base, hex("#2a2040"), 0.35), {0.25, 0.25, 5});
    roundedRect(cr, 36, 34, w - 72, 540, 30);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    if (art) {
        cairo_translate(cr, 36, 34);
        cairo_scale(cr, (w - 72.0) / art->width(), 540.0 / art->height());
        cairo_set_source_surface(cr, art->get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    } else {
        setColour(cr, hex("#1a1428"), 1);
    }
    cairo_paint(cr);
    cairo_restore(cr);
    roundedRect(cr, 36, 34, w - 72, 540, 30);
    strokeLine(cr, {1, 1, 1}, 6);
    // The title plate: left blank, the menu writes the chapter's name on it.
    roundedRect(cr, 50, 610, w - 100, 130, 40);
    paintShape(cr, hex("#fff6e0"), {0.1, 0.2, 4});
    return card;
}

Surface chapterCard(const std::string& set, std::uint64_t seed) {
    Surface art = themePicture(set, seed, 4, 1024, 1027);
    return cardFrame(themeFor(set).moods.front().skyTop, &art);
}

Surface menuBackground(const std::string& set, std::uint64_t seed) {
    Surface pic = themePicture(set, seed, 10, 1920, 1080);
    Context cr(pic);
    // Calmer than a level, so the menu reads on top.
    setColour(cr, {0.05, 0.03, 0.12}, 0.18);
    cairo_paint(cr);
    return pic;
}

Surface plainBackground(Rgb top, Rgb bottom, std::uint64_t seed, bool sparkles) {
    Surface s(1920, 1080, false);
    Context cr(s);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 1080);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    Rng rng(seed);
    for (int i = 0; i < 18; ++i) {
        circlePath(cr, rng.range(0, 1920), rng.range(0, 1080), rng.range(60, 220));
        fillFlat(cr, {1, 1, 1}, rng.range(0.03, 0.08));
    }
    if (sparkles)
        for (int i = 0; i < 70; ++i) {
            starPath(cr, rng.range(0, 1920), rng.range(0, 1080), rng.range(4, 12), rng.range(1.5, 4), 4);
            fillFlat(cr, {1, 1, 0.9}, rng.range(0.3, 0.8));
        }
    glow(cr, 960, 480, 700, {1, 0.9, 1}, 0.18);
    return s;
}

}  // namespace

void addUiSceneJobs(const std::string& out, std::uint64_t seed, std::vector<std::function<void()>>& jobs) {
    for (const std::string& id : chapterIds()) {
        jobs.push_back([out, seed, id] { writeUiPicture(chapterCard(id, seed), out + "/ui/card_" + id, kPaintedArtQuality); });
        jobs.push_back([out, seed, id] { writeUiPicture(menuBackground(id, seed), out + "/ui/bg_" + id, kPaintedArtQuality); });
    }
    jobs.push_back([out, seed] {
        writeUiPicture(menuBackground("classic", seed), out + "/ui/bg_classic", kPaintedArtQuality);
        // Smooth gradients would show lossy coding's blocks, and the empty frame is drawn art:
        // these three are kept exact.
        writeUiPicture(plainBackground(hex("#5a3ab8"), hex("#e0609a"), seed, true), out + "/ui/bg_picker");
        writeUiPicture(plainBackground(hex("#1e1446"), hex("#5a2a8a"), seed + 1, true), out + "/ui/bg_intro");
        writeUiPicture(cardFrame(hex("#6a5a9a"), nullptr), out + "/ui/card_pack");
    });
}

}  // namespace levelgen
