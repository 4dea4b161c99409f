#pragma once
// Set-up shared by the scene-file tests: a headless engine whose content roots are a fresh
// folder the test writes scene files into, then the fixture content (pictures, a sound,
// clips, templates); a `Probe` component with one field of every value type.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../scratch_dir.h"
#include "game/register_game.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/registry.h"
#include "platform/scene_error.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"

namespace scene_test {

namespace fs = std::filesystem;

struct Probe : dt::ComponentOf<Probe> {
    float f = 0;
    double d = 0;
    int i = 0;
    bool b = false;
    std::string s;
    dt::Vec2 v2;
    dt::Vec3 v3;
    dt::Color c;
    dt::ObjectRef ref;
    std::vector<dt::ObjectRef> refs;
    dt::CompRef<dt::Text> text;
    dt::Sprite sprite;
    std::vector<dt::Sprite> sprites;
    dt::AudioClip clip;
    int pings = 0;
    void Ping() { ++pings; }
    inline static int created = 0;  // hooks run only for objects that went live
    void onCreated() override { ++created; }
    static void reflect(dt::TypeBuilder<Probe>& t) {
        t.field("f", &Probe::f).field("d", &Probe::d).field("i", &Probe::i).field("b", &Probe::b)
            .field("s", &Probe::s).field("v2", &Probe::v2).field("v3", &Probe::v3).field("c", &Probe::c)
            .field("ref", &Probe::ref).field("refs", &Probe::refs).field("text", &Probe::text)
            .field("sprite", &Probe::sprite).field("sprites", &Probe::sprites).field("clip", &Probe::clip)
            .op("Ping", &Probe::Ping);
    }
};

inline fs::path fixtureContent() { return fs::path(DT_TEST_FIXTURES) / "scenes"; }

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerGameComponents();
        dt::registry().add<Probe>("Probe");
        dt::EngineConfig config;
        config.contentRoots = {root.string(), fixtureContent().string()};
        config.dataDir = (root / "data").string();
        engine = std::make_unique<dt::Engine>(std::move(config), std::make_unique<dt::HeadlessBackend>());
        engine->log().setEcho(false);
    }
    void TearDown() override { engine.reset(); }

    // Writes a content file under this test's own content root.
    void write(const std::string& relative, const std::string& text) {
        fs::path p = root / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // Adds a catalogue entry and loads it (live, as the game would).
    void load(const std::string& file, dt::SceneEntry entry = {}) {
        entry.file = file;
        if (entry.name.empty()) entry.name = file;
        if (!engine->catalogue().find(entry.name)) engine->catalogue().add(entry);
        engine->loadSceneNow(entry.name);
    }
    // The error a load raises; fails the test when it loads.
    dt::SceneError loadError(const std::string& file) {
        try {
            load(file);
        } catch (const dt::SceneError& e) {
            return e;
        }
        ADD_FAILURE() << file << " loaded without an error";
        return dt::SceneError(file, 0, "loaded");
    }
    template <class T = Probe>
    T* component(const std::string& path) {
        dt::SceneObject* o = engine->find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->getComponent<T>() : nullptr;
    }

    ScratchDir scratch_{"scenes"};
    const fs::path root = scratch_.path();
    std::unique_ptr<dt::Engine> engine;
};

}  // namespace scene_test
