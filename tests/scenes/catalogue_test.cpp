// The scene catalogue: build order, expansion of repeated entries, and its errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../scratch_dir.h"
#include "platform/catalogue.h"
#include "platform/scene_error.h"

namespace {

namespace fs = std::filesystem;

// Each test writes one catalogue text into a scratch folder, loads it with dt::Catalogue::load,
// then checks either the expanded entries or the SceneError that stopped the load. write() reuses
// the single name catalogue.json, so a second call replaces the earlier text.
class CatalogueTest : public ::testing::Test {
protected:
    std::string write(const std::string& text) {
        std::string path = (dir / "catalogue.json").string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the path.
        std::ofstream(path) << text;
        return path;
    }
    // Must stay above dir: members are initialised in declaration order, and dir takes its path
    // from this one.
    ScratchDir scratch_{"catalogue"};
    const fs::path dir = scratch_.path();
};

TEST_F(CatalogueTest, ExpandsEveryCombinationFirstVariableOutermost) {
    dt::Catalogue c = dt::Catalogue::load(write(R"({ "scenes": [
  { "name": "Intro", "file": "scenes/intro.json", "bootstrap": true },
  { "expand": [["chapter", ["forest", "sea"]], ["level", "1..3"]],
    "name": "${chapter}Level${level}", "file": "scenes/${chapter}.json",
    "params": { "chapter": "${chapter}", "level": "${level}", "mode": "main", "stars": 3 } },
  { "expand": [["n", [7, 9]]], "name": "Page${n}", "file": "scenes/page.json" }
] })"));
    std::vector<std::string> names;
    for (const auto& e : c.entries()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Intro", "forestLevel1", "forestLevel2", "forestLevel3", "seaLevel1",
                                               "seaLevel2", "seaLevel3", "Page7", "Page9"}));

    // Indices count expanded scenes, not catalogue entries: Intro is 0, and seaLevel2 is 1 + 1 * 3
    // + 1 = 5, past the three forest levels and seaLevel1.
    EXPECT_EQ(c.buildIndexOf("seaLevel2"), 5);
    const dt::SceneEntry* sea2 = c.at(5);
    ASSERT_NE(sea2, nullptr);
    EXPECT_EQ(sea2->file, "scenes/sea.json");
    // Parameters are kept as text: the level taken from the range and the JSON number 3 both come
    // out as strings.
    EXPECT_EQ(sea2->params, (std::map<std::string, std::string>{
                                {"chapter", "sea"}, {"level", "2"}, {"mode", "main"}, {"stars", "3"}}));
    EXPECT_FALSE(sea2->bootstrap);
    EXPECT_EQ(sea2->declaredLine, 3);
    EXPECT_TRUE(c.find("Intro")->bootstrap);
    EXPECT_EQ(c.find("Page9"), c.at(8));

    EXPECT_EQ(c.find("Nope"), nullptr);
    EXPECT_EQ(c.buildIndexOf("Nope"), -1);
    EXPECT_EQ(c.at(-1), nullptr);
    // Nine scenes give the indices 0 to 8, so 9 is the first one past the end.
    EXPECT_EQ(c.at(9), nullptr);
}

TEST_F(CatalogueTest, MistakesNameTheLine) {
    struct Case { const char* text; int line; const char* fragment; };
    const Case cases[] = {
        {R"({ "scenes": [
  { "name": "A", "file": "a.json" },
  { "name": "A", "file": "b.json" } ] })", 3, "duplicate scene name \"A\" (first declared at line 2)"},
        {R"({ "scenes": [
  { "expand": [["n", [1, 2, 1]]],
    "name": "P${n}", "file": "p.json" } ] })", 3, "duplicate scene name \"P1\""},
        {R"({ "scenes": [
  { "expand": [["chapter", ["a"]]],
    "name": "${chapter}Menu", "file": "m.json",
    "params": { "chapter": "${chapte}" } } ] })", 4, "unknown parameter \"chapte\" (given: chapter)"},
        {R"({ "scenes": [
  { "name": "L${level}", "file": "l.json" } ] })", 2, "unknown parameter \"level\" (none given)"},
        {R"({ "scenes": [
  { "expand": [["n",
                "3..1"]], "name": "P${n}", "file": "p.json" } ] })", 3, "is empty"},
        {R"({ "scenes": [
  { "expand": [["n", "1..x"]], "name": "P${n}", "file": "p.json" } ] })", 2, "a range \"a..b\""},
        {R"({ "scenes": [
  { "name": "A" } ] })", 2, "needs a \"file\""},
        {R"({ "scenes": [
  { "name": "A", "file": "a.json",
    "bootstrapp": true } ] })", 3, "unknown key \"bootstrapp\""},
        {R"({ "scenes": [
  { "name": "A", "file": "a.json" }
  { "name": "B", "file": "b.json" } ] })", 3, "does not parse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string path = write(c.text);
        try {
            dt::Catalogue::load(path);
            // Reached only if the load throws nothing; unlike FAIL, it lets the remaining cases
            // run.
            ADD_FAILURE() << "loaded";
        } catch (const dt::SceneError& e) {
            EXPECT_EQ(e.file(), path);
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

}  // namespace
