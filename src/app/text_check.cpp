#include "app/text_check.h"

#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <tuple>

#include "platform/catalogue.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/sdl/scene_pictures.h"
#include "platform/sdl/text_fit.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_geometry.h"

namespace app {

struct TextCheck::Fonts {
    std::string files[2];
    std::map<std::pair<bool, int>, TTF_Font*> open;
    std::map<std::tuple<std::string, bool, int, int, int>, dt::sdl::Fit> fits;  // text, bold, px, w, h
    ~Fonts() {
        for (auto& [k, f] : open)
            if (f) TTF_CloseFont(f);
    }
    TTF_Font* at(bool bold, int px) {
        auto [it, fresh] = open.try_emplace({bold, px}, nullptr);
        if (fresh && !files[bold].empty()) it->second = TTF_OpenFont(files[bold].c_str(), px);
        return it->second;
    }
    const dt::sdl::Fit& fit(const std::string& text, bool bold, int px, int w, int h) {
        auto key = std::make_tuple(text, bold, px, w, h);
        auto it = fits.find(key);
        if (it == fits.end())
            it = fits.emplace(key, dt::sdl::fitText([&](int p) { return at(bold, p); }, text, w, h, px, px)).first;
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
    auto measure = [&](const std::string& text, const std::string& language, const std::string& key) {
        const dt::sdl::Fit& f = fonts_->fit(text, label.bold, px, boxW, boxH);
        if (f.fits) return;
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
