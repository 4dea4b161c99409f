// The engine's string tables, the language switch and the text and UI size.
#include <fstream>
#include <sstream>

#include "engine_internals.h"
#include "ui/growing_row.h"
#include "ui/text.h"
#include "ui/ui_growth.h"
#include "ui/ui_size_pose.h"

namespace dt {

Strings& Engine::strings() {
    auto& s = impl_->strings;
    if (!s) {
        auto loaded = std::make_unique<Strings>();
        loaded->load([this](const std::string& relative, std::string& text, std::string& where) {
            const std::string path = resolveContent(relative);
            if (path.empty()) return false;
            std::ifstream in(path, std::ios::binary);
            if (!in) throw std::runtime_error(relative + ": cannot be read");
            std::ostringstream all;
            all << in.rdbuf();
            text = all.str();
            where = relative;
            return true;
        });
        s = std::move(loaded);
    }
    return *s;
}

namespace {

// Every component of the tree, live or not (a closed panel's labels switch too).
std::vector<Component*> everyComponent(Engine& e) {
    std::vector<Component*> all;
    for (SceneObject* r : e.roots()) collectComponents(*r, all);
    return all;
}

}  // namespace

bool Engine::setLanguage(std::string_view code) {
    Strings& s = strings();
    const std::uint64_t before = s.generation();
    if (!s.setLanguage(code)) return false;
    if (s.generation() == before) return true;
    for (Component* c : everyComponent(*this))
        if (detail::isA<Text>(*c)) static_cast<Text*>(c)->refresh();
    log_.line("language: " + std::string(code));
    return true;
}

void Engine::setUiScale(float scale) {
    const float clamped = scale < 1 ? 1 : scale > 1.5f ? 1.5f : scale;
    if (clamped == uiScale_) return;
    uiScale_ = clamped;
    // Every posed piece, grown group and row, live or not, takes the new size at once (pieces
    // first: groups and rows measure what they hold).
    const std::vector<Component*> all = everyComponent(*this);
    for (Component* c : all)
        if (detail::isA<UiSizePose>(*c)) static_cast<UiSizePose*>(c)->apply();
    for (Component* c : all)
        if (detail::isA<GrowingRow>(*c)) static_cast<GrowingRow*>(c)->apply();
    for (Component* c : all)
        if (detail::isA<UiGrowth>(*c)) static_cast<UiGrowth*>(c)->apply();
    requestFrame();
}

}  // namespace dt
