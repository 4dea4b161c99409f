// Line numbers of JSON values: what every content error message relies on.
#include <gtest/gtest.h>

#include "platform/json_lines.h"
#include "platform/scene_error.h"

namespace {

using nlohmann::json;

// These tests parse small texts with dt::JsonDocument and ask lineOf for the line of a value
// inside the document, or check the line carried by the SceneError when parsing fails. Lines count
// from 1, and comments in the text count too.
TEST(JsonLines, EveryValueKnowsItsLine) {
    auto doc = dt::JsonDocument::parse(R"(// a leading comment
{
  "a": 1,
  "list": [
    2,
    [3,
     4],
    { "b": true }   /* trailing */
  ],
  "s": "x",
  "n": 5
}
)", "doc.json");
    const json& r = doc->root();
    struct Expect { const json* value; int line; };
    // The cases point into the document itself, because lineOf is asked about a particular value
    // and not about its content.
    const Expect cases[] = {
        {&r, 2}, {&r["a"], 3}, {&r["list"], 4}, {&r["list"][0], 5}, {&r["list"][1], 6},
        {&r["list"][1][1], 7}, {&r["list"][2], 8}, {&r["list"][2]["b"], 8}, {&r["s"], 10},
        {&r["n"], 11},  // a number right before a newline is still on its own line
    };
    for (const Expect& c : cases) EXPECT_EQ(doc->lineOf(*c.value), c.line) << c.value->dump();
    json stranger = 1;
    // Equal to the document's "a", which is also 1, but not part of the document, so it has no
    // line and gets 0.
    EXPECT_EQ(doc->lineOf(stranger), 0);
}

TEST(JsonLines, ARewrittenCopyKeepsTheLinesOfItsOriginal) {
    auto doc = dt::JsonDocument::parse("{ \"v\": [\n  \"${a}\",\n  { \"k\": \"${b}\" } ] }", "doc.json");
    const json& original = doc->root()["v"];
    json copy = json::array({"1", {{"k", "2"}}});
    doc->adoptLines(copy, original);
    EXPECT_EQ(doc->lineOf(copy), 1);
    EXPECT_EQ(doc->lineOf(copy[0]), 2);
    EXPECT_EQ(doc->lineOf(copy[1]["k"]), 3);
}

// `n` objects nested through "children" lists, one per line.
std::string nestedChildren(int n) {
    std::string s;
    // Each line opens an object and a list, two levels of nesting, so n objects reach depth 2 * n.
    for (int i = 0; i < n; ++i) s += "{\"children\": [\n";
    for (int i = 0; i < n; ++i) s += "]}";
    return s;
}

TEST(JsonLines, ParseErrorsNameTheLineAtFault) {
    struct Case { std::string text; int line; const char* fragment; };
    const Case cases[] = {
        {std::string(100000, '['), 1, "deeper than 200 levels"},
        {nestedChildren(20000), 101, "deeper than 200 levels"},
        {"{\n  \"a\": 1\n  \"b\": 2\n}", 3, "expected '}'"},
        {"{\n  \"a\": \"open\n}", 2, "control character"},
        {"{\n  \"a\": [1,\n\n\n", 2, "unexpected end of input"},
        {"{\n  \"a\": 1,\n  \"a\": 2\n}", 3, "duplicate key \"a\""},
        {"{\n  \"a\": tru\n}", 2, "invalid literal"},
    };
    for (const Case& c : cases) {
        // Shortened because some of these texts run to 100000 characters and more.
        SCOPED_TRACE(c.text.substr(0, 60));
        try {
            dt::JsonDocument::parse(c.text, "bad.json");
            ADD_FAILURE() << "parsed";
        } catch (const dt::SceneError& e) {
            EXPECT_EQ(e.file(), "bad.json");
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(JsonLines, NestingUpToTheLimitParses) {
    // 100 objects make exactly 200 levels, the deepest nesting still accepted.
    auto doc = dt::JsonDocument::parse(nestedChildren(100), "deep.json");
    EXPECT_TRUE(doc->root().contains("children"));
}

TEST(JsonLines, AFileThatCannotBeReadSaysSo) {
    try {
        dt::JsonDocument::load("/nonexistent/dir/scene.json");
        FAIL() << "loaded";
    } catch (const dt::SceneError& e) {
        // No line number appears between the path and the reason, since no text was read.
        EXPECT_STREQ(e.what(), "/nonexistent/dir/scene.json: cannot be read");
    }
}

}  // namespace
