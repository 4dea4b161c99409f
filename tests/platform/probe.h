#pragma once
// A test component that writes every hook it hears into one journal, and a fixture with a
// headless engine. Hooks can be given extra behaviour per test.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/registry.h"

namespace dt::test {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

// Sets a flag when it goes out of scope: a routine's local that shows the routine's frame
// was destroyed.
struct ScopeFlag {
    bool* flag;
    explicit ScopeFlag(bool* f) : flag(f) {}
    ScopeFlag(const ScopeFlag&) = delete;
    ScopeFlag& operator=(const ScopeFlag&) = delete;
    ~ScopeFlag() { *flag = true; }
};

class Probe : public ComponentOf<Probe> {
public:
    std::string tag = "p";
    ObjectRef target;
    std::vector<ObjectRef> targets;
    int count = 0;
    // Extra behaviour for a hook (copied with the component).
    std::function<void(Probe&)> whenStarted, whenFrame, whenDestroyed;

    void note(const std::string& what) { journal().push_back(tag + " " + what); }

    void onCreated() override { note("created"); }
    void onEnabled() override { note("enabled"); }
    void onSceneStart() override {
        note("sceneStart");
        if (whenStarted) whenStarted(*this);
    }
    void onFrame() override {
        note("frame");
        if (whenFrame) whenFrame(*this);
    }
    void onAppPaused() override { note("paused"); }
    void onAppResumed() override { note("resumed"); }
    void onAppQuit() override { note("quit"); }
    void onSceneLoaded(const std::string& scene) override { note("sceneLoaded " + scene); }
    void onDisabled() override { note("disabled"); }
    void onDestroyed() override {
        note("destroyed");
        if (whenDestroyed) whenDestroyed(*this);
    }

    void Ping() { note("Ping"); ++count; }
    void Say(std::string s) { note("Say " + s); }
    void Add(int n) { count += n; }
    void Aim(SceneObject* o) { target = o; }

    Routine Blink() {
        note("Blink begins");
        while (true) {
            co_await waitSeconds(0.5f);
            note("Blink");
        }
    }
    Routine NextThenEnd() {
        note("routine begins");
        co_await nextFrame();
        note("routine after next frame");
    }
    Routine EndOfFrame() {
        co_await endOfFrame();
        note("end of frame");
    }
    Routine Hold(bool* destroyed) {
        ScopeFlag guard(destroyed);
        co_await waitSeconds(1000);
        note("Hold ran out");
    }

    static void reflect(TypeBuilder<Probe>& t) {
        t.field("tag", &Probe::tag)
            .field("target", &Probe::target)
            .field("targets", &Probe::targets)
            .field("count", &Probe::count)
            .op("Ping", &Probe::Ping)
            .op("Say", &Probe::Say)
            .op("Add", &Probe::Add)
            .op("Aim", &Probe::Aim)
            .routine("Blink", &Probe::Blink);
    }
};

// A second registered type, to tell components apart by type.
class Marker : public ComponentOf<Marker> {
public:
    int value = 0;
    static void reflect(TypeBuilder<Marker>& t) { t.field("value", &Marker::value); }
};

class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(EngineConfig config = {}) : engine(std::move(config), std::make_unique<HeadlessBackend>()) {
        registry().add<Probe>("Probe");
        registry().add<Marker>("Marker");
        journal().clear();
        engine.log().setEcho(false);
    }

    Probe* probeOn(SceneObject* o, const std::string& tag) {
        auto p = std::make_unique<Probe>();
        p->tag = tag;
        Probe* raw = p.get();
        o->addComponent(std::move(p));
        return raw;
    }
    // Runs n frames of the headless step.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
    std::vector<std::string> takeJournal() {
        auto out = journal();
        journal().clear();
        return out;
    }

    Engine engine;
};

}  // namespace dt::test
