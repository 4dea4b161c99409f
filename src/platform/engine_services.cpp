// App events and device services: each call is recorded in the side effects, then made
// real by the backend.
#include <cmath>
#include <filesystem>

#include "compat/content_fetch.h"
#include "engine_internals.h"

namespace dt {

namespace {

// Every live component, hierarchy order, taken before any hook runs.
std::vector<Component*> liveComponents(Engine& e) {
    std::vector<Component*> all;
    for (SceneObject* r : e.roots()) collectComponents(*r, all);
    std::erase_if(all, [](Component* c) { return !EngineInternals::live(c->object()); });
    return all;
}

}  // namespace

// Works on the change of state: a second pause without a resume in between returns at the first
// line, so the hooks run once per pause.
void Engine::pauseApp() {
    if (background_) return;
    // Set ahead of the hooks, so a hook that calls pauseApp() again returns at once instead of
    // starting a second round.
    background_ = true;
    HookScope busy(*this);
    for (Component* c : liveComponents(*this)) c->onAppPaused();
}

void Engine::resumeApp() {
    if (!background_) return;
    background_ = false;
    HookScope busy(*this);
    for (Component* c : liveComponents(*this)) c->onAppResumed();
}

// The flag is not cleared here, so repeated quit requests run the hooks once. Components get
// onAppQuit() before the backend is told to quit.
void Engine::quitApp() {
    if (quitting_) return;
    quitting_ = true;
    HookScope busy(*this);
    for (Component* c : liveComponents(*this)) c->onAppQuit();
    effects_.quitRequested = true;
    backend_->quit();
}

void Engine::vibrate() {
    effects_.vibrations++;
    backend_->vibrate();
}

void Engine::openUrl(const std::string& url) {
    if (url.empty()) {
        log_.line("openUrl: no link given");
        return;
    }
    effects_.linksOpened.push_back(url);
    backend_->openUrl(url);
}

void Engine::setSleepTimeout(int seconds) {
    effects_.sleepTimeout = seconds;
    backend_->setSleepTimeout(seconds);
}

void Engine::share(const std::string& text) {
    effects_.shares.push_back(text);
    backend_->share(text);
}

void Engine::notify(const std::string& text) {
    effects_.notices.push_back(text);
    backend_->notify(text);
}

void Engine::setListenerVolume(float v) {
    // NaN fails both comparisons of the clamp below and would be stored as the volume. Other
    // values are clamped: 1.4 becomes 1 and -0.2 becomes 0.
    if (std::isnan(v)) return;
    listenerVolume_ = v < 0 ? 0 : v > 1 ? 1 : v;
    backend_->setListenerVolume(listenerVolume_);
}

// Gives the path of an existing regular file, or an empty string when the path is refused or
// nothing is found. The alias is applied first, then the content is fetched, then the roots are
// searched in their configured order and the first hit wins.
std::string Engine::resolveContent(const std::string& relative) const {
    namespace fs = std::filesystem;
    fs::path rel(relative);
    // Content paths stay inside the content roots.
    if (relative.empty() || rel.is_absolute() || rel.has_root_name()) return {};
    // Compared part by part, so a name that merely contains two dots, such as "a..b.png", still
    // passes.
    for (const auto& part : rel)
        if (part == "..") return {};
    if (config_.contentAlias) {
        std::string alias = config_.contentAlias(relative);
        std::error_code ec;
        // An absolute alias is the final answer: if it names no regular file the result is empty,
        // with no fallback to the roots.
        if (fs::path(alias).is_absolute()) return fs::is_regular_file(alias, ec) ? alias : std::string{};
        if (!alias.empty() && alias != relative) rel = alias;
    }
    // Has to come before the search, and uses the aliased path. Its outcome is not looked at here;
    // whether the file exists in a root decides.
    compat::fetchContent(rel.generic_string());
    for (const auto& root : config_.contentRoots) {
        fs::path p = fs::path(root) / rel;
        // The error_code overload does not throw, so a root that cannot be examined counts as a
        // miss and the next one is tried.
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

}  // namespace dt
