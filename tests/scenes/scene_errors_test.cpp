// Broken scene files: each stops the load with one error naming the file, the line of the
// offending value and what is wrong with it, and leaves the current scene as it was.
#include <map>

#include "scene_fixture.h"

namespace scene_test {
namespace {

// One broken scene and the error it must give. BrokenFilesStopWithTheFileLineAndWhat writes a
// row's files, loads scenes/case.json and compares the SceneError with the last three fields, then
// removes the files before the next row. The other two tests cover what a failed load leaves in
// place and how a missing scene file is reported.
struct BrokenCase {
    const char* what;
    // Maps a path to the text written there. A row must include the loaded file, and adds others
    // only where the mistake involves them, as in the include cycle.
    std::map<std::string, std::string> files;  // "scenes/case.json" is the one loaded
    // Compared as a suffix, so a row can give a relative path whatever folder the test content
    // lives in.
    const char* file;                          // the file the error names (its end)
    // Counted from 1 within the file named above, which is not always the one loaded.
    int line;
    // Only has to occur somewhere in the message, so a row can leave out parts it does not care
    // about, such as the text of a parser error.
    const char* fragment;
};

const BrokenCase kBroken[] = {
    {"does not parse",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A",
    "components": []
  }
  { "name": "B" }
] })"}},
     "scenes/case.json", 5, "does not parse: syntax error"},
    {"a key given twice",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A",
    "name": "B" } ] })"}},
     "scenes/case.json", 3, "duplicate key \"name\""},
    {"unknown component type",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A",
    "components": [
      { "type": "Imagee" } ] } ] })"}},
     "scenes/case.json", 4, "object \"A\": unknown component type \"Imagee\""},
    {"unknown field",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A", "children": [
    { "name": "B",
      "components": [ { "type": "Image",
                        "sprit": "ui/panel.png" } ] } ] } ] })"}},
     "scenes/case.json", 5, "object \"A/B\" component Image: unknown field \"sprit\""},
    {"unknown key of an object",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A",
    "positon": [1, 2] } ] })"}},
     "scenes/case.json", 3, "unknown key \"positon\" in an object"},
    {"unknown operation in a button binding",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "Target", "components": [ { "type": "Probe" } ] },
  { "name": "B", "components": [ { "type": "Button", "onClick": [
      { "target": "Target", "op": "Ping" },
      { "target": "Target", "op": "Pong" } ] } ] } ] })"}},
     "scenes/case.json", 5, "operation \"Pong\""},
    {"wrong value type",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A", "components": [ { "type": "Text",
      "fontSize": "big" } ] } ] })"}},
     "scenes/case.json", 3,
     "object \"A\" component Text field \"fontSize\": expected a number, found text \"big\""},
    {"wrong value type of an object property",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A",
    "rect": { "pos": [0, 0],
              "size": [10] } } ] })"}},
     "scenes/case.json", 4, "object \"A\" property \"rect.size\": expected a list of 2 numbers"},
    {"missing path",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A", "components": [ { "type": "Probe",
      "refs": [ "A",
                "Canvas/Nope" ] } ] } ] })"}},
     "scenes/case.json", 4, "field \"refs\": path \"Canvas/Nope\" does not exist"},
    {"missing relative path",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A", "components": [ { "type": "Probe", "ref": "../Up" } ] } ] })"}},
     "scenes/case.json", 2, "path \"../Up\" does not exist (relative to \"A\")"},
    {"missing include",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A" },
  { "include": "scenes/parts/nope.json" } ] })"}},
     "scenes/case.json", 3, "missing include \"scenes/parts/nope.json\""},
    {"include that leaves the content roots",
     {{"scenes/case.json", R"({ "objects": [
  { "include": "../../etc/passwd" } ] })"}},
     "scenes/case.json", 2, "must be a path inside the content roots"},
    {"include cycle",
     {{"scenes/case.json", R"({ "objects": [
  { "include": "scenes/loop.json" } ] })"},
      {"scenes/loop.json", R"({ "objects": [
  { "name": "A" },
  { "include": "scenes/case.json" } ] })"}},
     "scenes/loop.json", 3, "include cycle:"},
    {"missing asset, in a list",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A", "components": [ { "type": "Probe",
      "sprites": [ "ui/panel.png",
                   "ui/gone.png" ] } ] } ] })"}},
     "scenes/case.json", 4, "field \"sprites\": missing asset \"ui/gone.png\""},
    {"unknown parameter",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A",
    "components": [ { "type": "Text", "text": "Level ${levle}" } ] } ] })"}},
     "scenes/case.json", 3, "unknown parameter \"levle\""},
    {"unknown parameter in an included file",
     {{"scenes/case.json", R"({ "objects": [
  { "include": "scenes/part.json", "params": { "title": "Hi" } } ] })"},
      {"scenes/part.json", R"({ "objects": [
  { "name": "${title}" },
  { "name": "${tilte}" } ] })"}},
     "scenes/part.json", 3, "unknown parameter \"tilte\" (given: title)"},
    {"only roots are persistent",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A", "children": [
    { "name": "B", "persistent": true } ] } ] })"}},
     "scenes/case.json", 3, "only a root object can be persistent"},
    {"override of a missing object",
     {{"scenes/case.json", R"({ "objects": [
  { "template": "scenes/templates/card.json", "name": "C", "params": { "n": 1, "chapter": "x" },
    "set": { "Label:Text.text": "ok",
             "Lable:Text.text": "typo" } } ] })"}},
     "scenes/case.json", 4, "override \"Lable:Text.text\": no object \"Lable\" below the instance"},
    {"override of a missing component",
     {{"scenes/case.json", R"({ "objects": [
  { "template": "scenes/templates/card.json", "name": "C", "params": { "n": 1, "chapter": "x" },
    "set": { "Label:Button.interactable": false } } ] })"}},
     "scenes/case.json", 3, "object \"C/Label\" has no component Button"},
    {"override of a missing field",
     {{"scenes/case.json", R"({ "objects": [
  { "template": "scenes/templates/card.json", "name": "C", "params": { "n": 1, "chapter": "x" },
    "set": {
      "Label:Text.txt": "x" } } ] })"}},
     "scenes/case.json", 4, "Text has no field \"txt\""},
    {"override with a value of the wrong type",
     {{"scenes/case.json", R"({ "objects": [
  { "template": "scenes/templates/card.json", "name": "C", "params": { "n": 1, "chapter": "x" },
    "set": { ":Probe.i": 2.5 } } ] })"}},
     "scenes/case.json", 3, "object \"C\" component Probe field \"i\": expected a whole number, found number 2.5"},
    {"override of an unknown property",
     {{"scenes/case.json", R"({ "objects": [
  { "template": "scenes/templates/card.json", "name": "C", "params": { "n": 1, "chapter": "x" },
    "set": { "Lock.size": [1, 2] } } ] })"}},
     "scenes/case.json", 3, "override \"Lock.size\": expected \"<path>:<Type>.<field>\" or \"<path>.<property>\""},
    {"template whose parameter is missing",
     {{"scenes/case.json", R"({ "objects": [
  { "template": "scenes/templates/card.json", "name": "C", "params": { "n": 1 } } ] })"}},
     "templates/card.json", 6, "unknown parameter \"chapter\""},
    {"event calling an operation nobody has",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A", "components": [ { "type": "Animator", "states": { "Go": {
      "events": [ { "time": 0, "op": "Ping" } ] } } } ] } ] })"}},
     "scenes/case.json", 3, "calls \"Ping\", which no component of \"A\" has"},
    {"clip track of an unknown property",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A", "components": [ { "type": "Animator", "states": { "Go": { "tracks": [
      { "property": "sacle", "keys": [[0, 1, 1]] } ] } } } ] } ] })"}},
     "scenes/case.json", 3, "field \"states\": expected one of scale, position, rotation, color, alpha, active, fill"},
    {"clip track with an unknown ease",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A", "components": [ { "type": "Animator", "states": { "Go": { "tracks": [
      { "property": "alpha", "ease": "outBak", "keys": [[0, 1]] } ] } } } ] } ] })"}},
     "scenes/case.json", 3, "unknown ease \"outBak\" (expected one of linear, in, out, inOut, outBack, outElastic, outBounce)"},
    {"clip keys that go back in time",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A", "components": [ { "type": "Animator", "states": { "Go": { "tracks": [
      { "property": "alpha", "keys": [[0.5, 1],
                                      [0.25, 0]] } ] } } } ] } ] })"}},
     "scenes/case.json", 4, "key times must not go back (0.25 s after 0.5 s)"},
    {"clip file that does not parse",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A", "components": [ { "type": "Animator", "states": { "Go": "anims/broken.json" } } ] } ] })"}},
     "anims/broken.json", 3, "does not parse"},
    {"clip file animating a missing child",
     {{"scenes/case.json", R"({ "objects": [
  { "name": "A", "components": [ { "type": "Animator", "states": { "Go": "anims/stray_target.json" } } ] } ] })"}},
     "anims/stray_target.json", 3, "track target \"Star\" is not below \"A\""},
};

TEST_F(SceneTest, BrokenFilesStopWithTheFileLineAndWhat) {
    for (const BrokenCase& c : kBroken) {
        // All rows fail at the same source lines, so this name is what tells them apart in the
        // output.
        SCOPED_TRACE(c.what);
        // Everything is written before the load, because case.json may include the other files of
        // its row.
        for (const auto& [path, text] : c.files) write(path, text);
        // Loads the same path for each row, even where the error is expected to name an included
        // file, a template or a clip.
        dt::SceneError e = loadError("scenes/case.json");
        EXPECT_TRUE(e.file().ends_with(c.file)) << e.what();
        EXPECT_EQ(e.line(), c.line) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        // The broken texts span several lines, so a message that quoted them raw would be caught
        // here.
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line: " << e.what();
        // Keeps a row's files from reaching the next one. The checks above are EXPECTs, which do
        // not leave the loop, so this also runs after a mismatch.
        for (const auto& [path, text] : c.files) fs::remove(root / path);
    }
}

TEST_F(SceneTest, AFailedLoadKeepsTheSceneThatWasThere) {
    write("scenes/good.json", R"({ "objects": [ { "name": "Good" } ] })");
    // The object itself is well formed and only its component type is unknown, so the load fails
    // after "Bad" has been named; that gives the last check something to catch.
    write("scenes/bad.json", R"({ "objects": [ { "name": "Bad", "components": [ { "type": "Nope" } ] } ] })");
    load("scenes/good.json");
    // Passes only for a SceneError; an error of another type, or none at all, fails the test.
    EXPECT_THROW(load("scenes/bad.json"), dt::SceneError);
    // Both halves matter: the earlier scene is still there, and nothing of the failed one was
    // added to it.
    EXPECT_NE(engine->find("Good"), nullptr);
    EXPECT_EQ(engine->find("Bad"), nullptr);
}

TEST_F(SceneTest, AMissingSceneFileNamesTheScene) {
    dt::SceneEntry entry;
    entry.name = "Lost";
    // Filled in by hand because this entry does not come from a loaded catalogue. With no scene
    // file to point into, the error has to cite the place where the scene was declared.
    entry.declaredIn = "catalogue.json";
    entry.declaredLine = 7;
    // Declared outside the try so that the error can be checked after its handler has ended; the
    // empty values are overwritten there.
    dt::SceneError e("", 0, "");
    try {
        load("scenes/lost.json", entry);
        // FAIL returns from the test, so the comparison at the end runs only once an error has
        // been caught.
        FAIL() << "loaded";
    } catch (const dt::SceneError& err) {
        e = err;
    }
    // Compares the whole message, not a fragment: declaring file and line first, then the scene's
    // name, then the path that was not found.
    EXPECT_EQ(std::string(e.what()), "catalogue.json:7: scene \"Lost\": missing scene file \"scenes/lost.json\"");
}

}  // namespace
}  // namespace scene_test
