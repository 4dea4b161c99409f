#include "app/text_check.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/catalogue.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/sdl/scene_pictures.h"
#include "platform/sdl/text_fit.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_geometry.h"

namespace app {

namespace {
constexpr float kRoomyShare = 0.9f;
constexpr float kArtEndShare = 0.3f;
constexpr float kArtEndWidthShare = 0.12f;
constexpr float kStripAspect = 2.5f;
constexpr float kIconGapShare = 0.2f;
}  // namespace

struct TextCheck::Fonts {
    std::string files[2];
    std::map<std::pair<bool, int>, TTF_Font*> open;
    std::map<std::tuple<std::string, bool, int, int, int, int>, dt::sdl::Fit> fits;  // text, bold, px, smallest, w, h
    ~Fonts() {
        for (auto& [k, f] : open)
            if (f) TTF_CloseFont(f);
    }
    TTF_Font* at(bool bold, int px) {
        auto [it, fresh] = open.try_emplace({bold, px}, nullptr);
        if (fresh && !files[bold].empty()) it->second = TTF_OpenFont(files[bold].c_str(), px);
        return it->second;
    }
    // The size `text` is drawn at in a w x h box, from `px` down to `smallest` (0: px only).
    const dt::sdl::Fit& fit(const std::string& text, bool bold, int px, int w, int h, int smallest = 0) {
        if (smallest <= 0) smallest = px;
        auto key = std::make_tuple(text, bold, px, smallest, w, h);
        auto it = fits.find(key);
        if (it == fits.end())
            it = fits.emplace(key, dt::sdl::fitText([&](int p) { return at(bold, p); }, text, w, h, px, smallest)).first;
        return it->second;
    }
};

TextCheck::TextCheck(dt::Engine& engine) : engine_(engine), fonts_(std::make_unique<Fonts>()) {
    if (!TTF_WasInit()) TTF_Init();
    const dt::sdl::FontFiles files = dt::sdl::gameFonts(engine);
    fonts_->files[0] = files.regular;
    fonts_->files[1] = files.bold;
    for (const dt::Language& l : engine.strings().languages()) languages_.push_back(l.code);
    languages_.push_back(std::string(dt::Strings::kPseudo));
}

TextCheck::~TextCheck() = default;

std::vector<std::string> TextCheck::tableErrors() const {
    std::vector<std::string> errors;
    const dt::Strings& s = engine_.strings();
    for (const std::string& code : languages_) {
        if (code == dt::Strings::kPseudo) continue;
        for (const std::string& key : s.missingKeys(code))
            errors.push_back("strings/" + code + ".json: lacks \"" + key + "\" (shown in English)");
        for (const std::string& key : s.unknownKeys(code))
            errors.push_back("strings/" + code + ".json: \"" + key + "\" is not in strings/en.json");
    }
    return errors;
}

namespace {

void eachText(const dt::SceneObject& o, const std::function<void(const dt::Text&)>& visit) {
    for (const auto& c : o.components())
        if (auto* t = dynamic_cast<const dt::Text*>(c.get())) visit(*t);
    for (int i = 0; i < o.childCount(); ++i) eachText(*o.child(i), visit);
}

// The art a label is the caption of: the image under it (its own, its parent's, or one drawn
// before it among its siblings) that holds the label's centre near its own middle (within a
// quarter of its width) and is at most twice as wide as the label's box (a HUD strip behind
// a label is not its art); null when none.
const dt::SceneObject* artUnder(const dt::SceneObject& label) {
    const dt::Rect box = label.canvasRect();
    const dt::Vec2 centre = box.center();
    const dt::SceneObject* art = nullptr;
    const auto holds = [&](const dt::SceneObject& o) {
        const auto* img = o.getComponent<dt::Image>();
        if (!img || img->color.a <= 0) return false;
        const dt::Rect r = o.canvasRect();
        return r.contains(centre) && std::fabs(r.center().x - centre.x) <= 0.25f * r.w && r.w <= 2 * box.w;
    };
    if (const dt::SceneObject* parent = label.parent()) {
        if (holds(*parent)) art = parent;
        for (int i = 0; i < parent->childCount() && parent->child(i) != &label; ++i)
            if (holds(*parent->child(i))) art = parent->child(i);
    }
    if (!art && holds(label)) art = &label;
    return art;
}

// The icons drawn beside a label on the same line (a tick, a switch's symbol): the label's
// siblings with an image, shown now or by code later, that are not its art and share most of
// its box's height range.
std::vector<const dt::SceneObject*> iconsBeside(const dt::SceneObject& label, const dt::SceneObject* art) {
    std::vector<const dt::SceneObject*> icons;
    const dt::SceneObject* parent = label.parent();
    if (!parent) return icons;
    const dt::Rect box = label.canvasRect();
    for (int i = 0; i < parent->childCount(); ++i) {
        const dt::SceneObject* o = parent->child(i);
        const auto* img = o->getComponent<dt::Image>();
        if (o == &label || o == art || !img || img->color.a <= 0) continue;
        const dt::Rect r = o->canvasRect();
        if (r.contains(box.center())) continue;
        const float shared = std::min(r.y + r.h, box.y + box.h) - std::max(r.y, box.y);
        if (shared > 0.5f * std::min(r.h, box.h)) icons.push_back(o);
    }
    return icons;
}

}  // namespace

void TextCheck::checkLabel(const dt::SceneEntry& entry, const dt::Text& label, std::vector<std::string>& errors) {
    const std::optional<dt::ui::UiPose> pose = dt::ui::poseOf(label.object());
    if (!pose) return;
    const float toPx = pose->frame.scale * std::fabs(pose->scale.y);
    const int boxW = static_cast<int>(std::lround(pose->space.size.x * pose->frame.scale * std::fabs(pose->scale.x)));
    const int boxH = static_cast<int>(std::lround(pose->space.size.y * toPx));
    const int px = std::max(1, static_cast<int>(std::lround(label.smallestFontSize() * toPx)));
    if (boxW <= 0 || boxH <= 0) return;
    if (fonts_->files[label.bold].empty()) {
        if (told_.insert("no font").second)
            errors.push_back("fonts/Comfortaa-" + std::string(label.bold ? "Bold" : "Regular") +
                             ".ttf: in no content root (nor the system's fonts), so labels cannot be measured");
        return;
    }
    const dt::Strings& s = engine_.strings();
    std::vector<std::string> keys;
    if (!label.key.empty()) keys.push_back(label.key);
    keys.insert(keys.end(), label.otherKeys.begin(), label.otherKeys.end());
    const std::string where = "scene \"" + entry.name + "\" (" + entry.file + "): label \"" + label.object().path() + "\"";
    auto report = [&](const std::string& what) {
        // Level scenes repeat one file: each finding once, named by its first scene.
        const std::string once = entry.file + label.object().path() + what;
        if (told_.insert(once).second) errors.push_back(where + ": " + what);
    };
    const dt::SceneObject* art = artUnder(label.object());
    const dt::Rect artRect = art ? art->canvasRect() : dt::Rect{};
    const std::vector<const dt::SceneObject*> icons = iconsBeside(label.object(), art);
    const int fullPx = std::max(px, static_cast<int>(std::lround(label.fontSize * toPx)));
    // A real language's text must also sit roomily: drawn at no less than kRoomyShare of its
    // size (or it looks smaller than its neighbours), and clear of its art's ends (a pill's
    // round caps, a ribbon's folds) by kArtEndShare of the art's height or kArtEndWidthShare
    // of its width, whichever is more, when the art is a strip (kStripAspect times as wide as
    // tall or more; a panel's text has room around it), and clear of the icons beside it.
    auto roomy = [&](const std::string& text, const std::string& language, const std::string& key) {
        const dt::sdl::Fit& f = fonts_->fit(text, label.bold, fullPx, boxW, boxH, px);
        if (!f.fits) return;
        const std::string what = "\"" + key + "\" in " + language + " (\"" + text + "\")";
        if (f.pixelSize < kRoomyShare * fullPx)
            report(what + " is squeezed to " + std::to_string(100 * f.pixelSize / fullPx) + " % of its size");
        // Where the text's line lies, as its label aligns it in its box.
        const float textW = f.extent.width / pose->frame.scale;
        const dt::Rect box = label.object().canvasRect();
        const float left = dt::alignedLineStart(label.align, box.x, box.w, textW);
        // Clear of an icon beside it by kIconGapShare of the size it is drawn at.
        const float iconGap = kIconGapShare * f.pixelSize / toPx;
        for (const dt::SceneObject* icon : icons) {
            const dt::Rect r = icon->canvasRect();
            const float gap = r.center().x < box.center().x ? left - (r.x + r.w) : r.x - (left + textW);
            if (gap < iconGap)
                report(what + " runs into the icon " + icon->path() + " beside it: " + std::to_string(std::lround(gap)) +
                       " clear of it where " + std::to_string(std::lround(iconGap)) + " are needed");
        }
        if (!art || artRect.w < kStripAspect * artRect.h) return;
        const float end = std::max(kArtEndShare * artRect.h, kArtEndWidthShare * artRect.w);
        const float clear = std::min(left - artRect.x, artRect.x + artRect.w - (left + textW));
        if (clear < end)
            report(what + " runs into the ends of its art " + art->path() + ": " + std::to_string(std::lround(clear)) +
                   " clear of them where " + std::to_string(std::lround(end)) + " are needed");
    };
    auto measure = [&](const std::string& text, const std::string& language, const std::string& key) {
        const dt::sdl::Fit& f = fonts_->fit(text, label.bold, px, boxW, boxH);
        if (f.fits) {
            // Places the code fills ("{percent}") are not measured as written.
            if (language != dt::Strings::kPseudo && !key.empty() && text.find('{') == std::string::npos)
                roomy(text, language, key);
            return;
        }
        report((key.empty() ? std::string("its text") : "\"" + key + "\"") + " in " + language + " (\"" + text +
               "\") overflows its " + std::to_string(boxW) + "x" + std::to_string(boxH) + " box: " +
               std::to_string(f.extent.width) + "x" + std::to_string(f.extent.height) + " at " +
               std::to_string(px) + " px, its smallest size");
    };
    if (keys.empty()) {
        if (!label.text.empty()) measure(label.text, "every language", "");
        return;
    }
    for (const std::string& key : keys) {
        if (!s.hasKey(dt::Strings::kFallback, key)) {
            report("names \"" + key + "\", which strings/en.json lacks");
            continue;
        }
        for (const std::string& code : languages_) measure(s.textIn(code, key, label.args), code, key);
    }
}

void TextCheck::inspect(const dt::SceneEntry& entry, const std::vector<std::unique_ptr<dt::SceneObject>>& roots,
                        std::vector<std::string>& errors) {
    for (const auto& r : roots) eachText(*r, [&](const dt::Text& t) { checkLabel(entry, t, errors); });
}

}  // namespace app
