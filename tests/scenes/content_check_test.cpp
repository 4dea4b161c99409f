// The content check: every catalogue scene built and thrown away, one line per failure.
#include "platform/content_check.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

TEST_F(SceneTest, ContentCheckReportsEveryBrokenSceneAndLeavesNothingBehind) {
    write("scenes/boot.json", R"({ "objects": [
  { "name": "Services", "persistent": true, "components": [ { "type": "Probe" } ] },
  { "name": "Splash" } ] })");
    // Reaches the long-lived root of the bootstrap scene, as it would at run time.
    write("scenes/menu.json", R"({ "objects": [
  { "name": "Menu", "components": [ { "type": "Probe", "ref": "Services" } ] } ] })");
    write("scenes/broken_type.json", R"({ "objects": [
  { "name": "A",
    "components": [ { "type": "Nope" } ] } ] })");
    write("scenes/broken_asset.json", R"({ "objects": [
  { "name": "A", "components": [ { "type": "Image", "sprite": "ui/gone.png" } ] } ] })");
    for (const char* name : {"boot", "menu", "broken_type", "broken_asset"}) {
        dt::SceneEntry e;
        e.name = name;
        e.file = std::string("scenes/") + name + ".json";
        e.bootstrap = e.name == "boot";
        engine->catalogue().add(e);
    }
    Probe::created = 0;

    std::vector<std::string> errors = dt::checkAllScenes(*engine);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("broken_type.json:3: object \"A\": unknown component type \"Nope\""), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("broken_asset.json:2: "), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("missing asset \"ui/gone.png\""), std::string::npos) << errors[1];

    EXPECT_EQ(Probe::created, 0);  // nothing went live
    EXPECT_TRUE(engine->roots().empty());
}

}  // namespace
}  // namespace scene_test
