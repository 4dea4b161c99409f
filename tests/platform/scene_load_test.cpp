// Loading scenes from the catalogue: when a load happens, what survives it, what fails.
#include "platform/scene_error.h"
#include "probe.h"

namespace dt::test {
namespace {

using Lines = std::vector<std::string>;

EngineConfig fixtureConfig() {
    EngineConfig cfg;
    cfg.contentRoots = {DT_TEST_FIXTURES "/engine"};
    return cfg;
}

class SceneLoadTest : public EngineTest {
protected:
    SceneLoadTest() : EngineTest(fixtureConfig()) {
        engine.catalogue().add({"First", "scenes/first.json", {}, false});
        engine.catalogue().add({"Second", "scenes/second.json", {}, false});
        engine.catalogue().add({"Broken", "scenes/broken.json", {}, false});
    }
    Probe* probe(const char* path) {
        SceneObject* o = engine.find(path);
        return o ? o->getComponent<Probe>() : nullptr;
    }
};

TEST_F(SceneLoadTest, ALoadBuildsTheSceneCreatedThenEnabledAndStartedBeforeItsFirstFrame) {
    engine.loadSceneNow("First");
    EXPECT_EQ(engine.activeSceneName(), "First");
    EXPECT_EQ(engine.activeSceneBuildIndex(), 0);
    EXPECT_EQ(takeJournal(), (Lines{"K created", "S1 created", "P1 created",  // all created, depth first
                                    "K enabled", "S1 enabled", "P1 enabled",
                                    "S1 sceneLoaded First", "P1 sceneLoaded First", "K sceneLoaded First"}));
    EXPECT_EQ(probe("Stage")->target.get(), engine.find("Keeper"));
    engine.frame();
    EXPECT_EQ(takeJournal(), (Lines{"S1 sceneStart", "P1 sceneStart", "K sceneStart",
                                    "S1 frame", "P1 frame", "K frame"}));
}

TEST_F(SceneLoadTest, ALoadAskedForInAHandlerHappensAfterItAtTheEndOfTheFrame) {
    // Asking for a load at once from inside a frame is queued the same way: the scene is
    // not swapped under the hooks that are running.
    struct Case { const char* what; void (*ask)(Engine&); };
    for (Case c : {Case{"loadScene", [](Engine& e) { e.loadScene("Second"); }},
                   Case{"loadSceneNow", [](Engine& e) { e.loadSceneNow("Second"); }}}) {
        engine.loadSceneNow("First");
        std::vector<std::string> heard;
        engine.sceneLoadedListeners = {[&](const std::string& s) { heard.push_back(s); }};
        probe("Stage")->whenFrame = [this, &c](Probe& self) {
            c.ask(engine);
            self.note("asked; still in " + engine.activeSceneName());
        };
        takeJournal();

        engine.frame();
        EXPECT_EQ(takeJournal(), (Lines{"S1 sceneStart", "P1 sceneStart", "K sceneStart", "S1 frame",
                                        "S1 asked; still in First", "P1 frame", "K frame",
                                        "S1 disabled", "P1 disabled", "S1 destroyed", "P1 destroyed",
                                        "S2 created", "H2 created", "S2 enabled",
                                        "S2 sceneLoaded Second", "H2 sceneLoaded Second",
                                        "K sceneLoaded Second"}))
            << c.what;
        EXPECT_EQ(engine.activeSceneName(), "Second") << c.what;
        EXPECT_EQ(heard, (Lines{"Second"})) << c.what;

        engine.loadScene(0);  // by build index
        engine.frame();
        EXPECT_EQ(engine.activeSceneName(), "First") << c.what;
        EXPECT_EQ(heard, (Lines{"Second", "First"})) << c.what;

        // Back to an empty stage for the next case.
        for (SceneObject* r : engine.roots()) engine.destroy(r);
        engine.frame();
        engine.sceneLoadedListeners.clear();
    }
}

TEST_F(SceneLoadTest, ALoadAskedForFromHooksOutsideAFrameWaitsForTheFrameEnd) {
    // App events and scene-loaded hooks run between frames too; a load they ask for at once
    // must not delete the components still being called.
    engine.loadSceneNow("First");
    probe("Stage")->whenDestroyed = [this](Probe&) { engine.loadSceneNow("First"); };
    struct Asker : ComponentOf<Asker> {
        void onAppResumed() override { Engine::current().loadSceneNow("Second"); }
    };
    engine.find("Stage/Prop")->addComponent<Asker>();

    engine.pauseApp();
    engine.resumeApp();
    EXPECT_EQ(engine.activeSceneName(), "First");
    engine.frame();
    EXPECT_EQ(engine.activeSceneName(), "Second");
    engine.frame();  // the load asked for while the first stage was torn down
    EXPECT_EQ(engine.activeSceneName(), "First");
}

TEST_F(SceneLoadTest, LongLivedObjectsSurviveLoadsAndAreFoundByType) {
    engine.loadSceneNow("First");
    ObjectRef keeper = engine.find("Keeper");
    SceneObject* keptInCode = engine.createObject("KeptInCode");
    engine.keepAcrossLoads(engine.createObject("Inner", keptInCode));  // keeps its whole tree
    keptInCode->addComponent<Marker>()->value = 9;
    ObjectRef stage = engine.find("Stage");

    engine.loadSceneNow("Second");
    EXPECT_FALSE(stage);
    ASSERT_TRUE(keeper);
    EXPECT_TRUE(keeper->persistent());
    EXPECT_EQ(engine.find("KeptInCode/Inner"), keptInCode->find("Inner"));
    EXPECT_EQ(probe("Stage")->target.get(), keeper.get());  // the new scene's reference reaches it

    // The active scene's objects first, then the long-lived ones; inactive objects skipped.
    std::vector<int> values;
    for (Marker* m : engine.findAllByType<Marker>()) values.push_back(m->value);
    EXPECT_EQ(values, (std::vector<int>{1, 9}));
    EXPECT_EQ(engine.findByType<Marker>()->value, 1);

    engine.loadSceneNow("First");  // its own Keeper comes again: the scene asks for it
    EXPECT_EQ(engine.findAllByType<Marker>().size(), 3u);
}

TEST_F(SceneLoadTest, ASceneThatFailsToLoadLeavesTheCurrentOneInPlace) {
    engine.loadSceneNow("First");
    takeJournal();
    EXPECT_THROW(engine.loadSceneNow("Broken"), SceneError);
    EXPECT_EQ(engine.activeSceneName(), "First");
    ASSERT_NE(probe("Stage"), nullptr);
    EXPECT_TRUE(takeJournal().empty());  // nothing of either scene heard a thing

    engine.loadScene("Broken");
    engine.frame();
    EXPECT_EQ(engine.activeSceneName(), "First");
    EXPECT_TRUE(engine.log().contains("loadScene \"Broken\" failed, staying in \"First\""));
    EXPECT_TRUE(engine.log().contains("NoSuchComponent"));
}

TEST_F(SceneLoadTest, ScenesNotInTheCatalogueAreRefusedWithOneLineNamingThem) {
    engine.loadSceneNow("First");
    engine.loadScene("Nowhere");
    engine.loadScene(17);
    engine.frame();
    EXPECT_EQ(engine.activeSceneName(), "First");
    EXPECT_TRUE(engine.log().contains("scene \"Nowhere\" is not in the catalogue; staying in \"First\""));
    EXPECT_TRUE(engine.log().contains("build index 17 is not in the catalogue"));
    EXPECT_THROW(engine.loadSceneNow("Nowhere"), SceneError);
}

TEST_F(SceneLoadTest, StartingAtASceneBuildsTheLongLivedObjectsOfTheBootstrapScenesFirst) {
    Catalogue cat;
    cat.add({"First", "scenes/first.json", {}, true});
    cat.add({"Second", "scenes/second.json", {}, false});
    engine.catalogue() = cat;

    engine.startAt("Second");
    EXPECT_EQ(engine.activeSceneName(), "Second");
    EXPECT_EQ(engine.activeSceneBuildIndex(), 1);
    ASSERT_NE(engine.find("Keeper"), nullptr);
    EXPECT_EQ(engine.find("Stage")->getComponent<Probe>()->tag, "S2");  // First's stage was never built live
    Lines j = takeJournal();
    EXPECT_EQ(std::count(j.begin(), j.end(), "S1 created"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "K created"), 1);
}

}  // namespace
}  // namespace dt::test
