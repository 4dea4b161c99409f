// Reading scene values into fields, through a context that records what a loader would do.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>

#include "platform/assets.h"
#include "platform/registry.h"

namespace {

using nlohmann::json;

// Stands in for a scene loader, so that FieldCodec<T>::read can be tested without a scene. Test
// text is parsed as JSON and handed to the codec together with this context, which knows two
// assets, notes object paths and turns each failure into a std::runtime_error. The tests then
// compare the value read, the noted paths or the error's message.
struct RecordingContext : dt::LoadContext {
    std::set<std::string> assets{"ui/a.png", "sounds/s.wav"};
    std::vector<std::string> deferred;
    // Has to throw, since it is declared noreturn; resolveAsset counts on that to stop at a
    // missing asset.
    [[noreturn]] void fail(const std::string& what) override { throw std::runtime_error(what); }
    // The callback is dropped, so no reference is ever bound here; only the paths and their order
    // can be checked.
    void deferObject(const std::string& path, std::function<void(dt::SceneObject*)>) override {
        deferred.push_back(path);
    }
    std::string resolveAsset(const std::string& rel) override {
        if (!assets.count(rel)) fail("missing asset \"" + rel + "\"");
        // The prefix makes the resolved path differ from the one in the scene, which lets a test
        // tell which of the two a codec stored.
        return "/content/" + rel;
    }
};

template <class T>
T read(const char* text, RecordingContext& ctx) {
    // Value-initialised, so whatever a codec leaves untouched has a known value.
    T out{};
    dt::FieldCodec<T>::read(out, json::parse(text), ctx);
    return out;
}
template <class T>
T read(const char* text) {
    // The context is thrown away after the read; pass one in when the recorded paths matter.
    RecordingContext ctx;
    return read<T>(text, ctx);
}

TEST(FieldCodec, NumbersTakeNumbersOrTextThatReadsFullyAsOne) {
    struct Case { const char* text; double asDouble; int asInt; };
    // The parser holds 3.0 as a floating-point number and "-4" as a string, yet both must read as
    // an int. The sign of a zero is not checked, because -0.0 equals 0.
    const Case cases[] = {{"3", 3, 3}, {"\"-4\"", -4, -4}, {"3.0", 3, 3}, {"-0", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read<double>(c.text), c.asDouble);
        EXPECT_EQ(read<float>(c.text), static_cast<float>(c.asDouble));
        EXPECT_EQ(read<int>(c.text), c.asInt);
    }
    EXPECT_EQ(read<float>("\"2.5\""), 2.5f);
    EXPECT_EQ(read<float>("1e-3"), 0.001f);
}

TEST(FieldCodec, ValuesOfEachKind) {
    EXPECT_TRUE(read<bool>("true"));
    EXPECT_FALSE(read<bool>("\"false\""));  // what "${flag}" becomes
    // The doubled backslash leaves the escape for the JSON parser to decode; the result is the two
    // UTF-8 bytes c3 a9.
    EXPECT_EQ(read<std::string>("\"caf\\u00e9\""), "caf\xc3\xa9");
    EXPECT_EQ(read<dt::Vec2>("[1, \"2\"]"), (dt::Vec2{1, 2}));
    // A list of two leaves z at 0.
    EXPECT_EQ(read<dt::Vec3>("[1, 2]"), (dt::Vec3{1, 2, 0}));
    EXPECT_EQ(read<dt::Vec3>("[1, 2, 3]"), (dt::Vec3{1, 2, 3}));
    // The digits pair up as red, green, blue, alpha: ff 00 00 80 gives 255, 0, 0, 128.
    EXPECT_EQ(read<dt::Color>("\"#ff000080\""), dt::Color::rgba8(255, 0, 0, 128));
    EXPECT_EQ(read<dt::Color>("\"#00FF00\""), dt::Color::rgba8(0, 255, 0));
    EXPECT_EQ(read<dt::Color>("[0.5, 0.25, 0]"), (dt::Color{0.5f, 0.25f, 0, 1}));

    dt::Sprite sliced = read<dt::Sprite>(R"({ "picture": "ui/a.png", "border": [1, 2, 3, 4] })");
    EXPECT_EQ(sliced.path, "ui/a.png");  // kept relative to the content roots
    EXPECT_EQ(sliced.border[1], 2);
    EXPECT_EQ(sliced.border[3], 4);
    EXPECT_FALSE(read<dt::Sprite>("null").valid());
    EXPECT_FALSE(read<dt::Sprite>("\"\"").valid());
    EXPECT_EQ(read<dt::AudioClip>("\"sounds/s.wav\"").path, "sounds/s.wav");

    RecordingContext ctx;
    EXPECT_FALSE(read<dt::ObjectRef>("null", ctx));
    read<dt::ObjectRef>("\"Canvas/Pause\"", ctx);
    read<std::vector<dt::ObjectRef>>("[\"./A\", null, \"../B\"]", ctx);
    // Neither null, alone or inside the list, leaves an entry, and the other three paths keep the
    // order in which they were read.
    EXPECT_EQ(ctx.deferred, (std::vector<std::string>{"Canvas/Pause", "./A", "../B"}));
}

TEST(FieldCodec, WrongValuesSayWhatWasExpectedAndFound) {
    using Reader = std::function<void(const char*)>;
    // The argument only carries a type: reader(float{}) returns a function that calls read<float>,
    // which lets one table mix target types.
    auto reader = [](auto tag) -> Reader {
        return [](const char* text) { read<decltype(tag)>(text); };
    };
    struct Case { const char* kind; Reader read; const char* text; const char* fragment; };
    // The numeric limits are those of the types: 1e39 is above the largest float, about 3.4e38,
    // and 3000000000 is above the int maximum of 2147483647. Spaces around a number in text are
    // refused on either side.
    const Case cases[] = {
        {"float", reader(float{}), "\"2.5x\"", "expected a number, found text \"2.5x\""},
        {"float", reader(float{}), "\" 2\"", "expected a number"},
        {"float", reader(float{}), "1e39", "in the range of a float"},
        {"float", reader(float{}), "\"nan\"", "a finite number"},
        {"int", reader(int{}), "2.5", "expected a whole number, found number 2.5"},
        {"int", reader(int{}), "3000000000", "in the range of an int"},
        {"int", reader(int{}), "\"7 \"", "expected a whole number"},
        {"bool", reader(bool{}), "1", "expected true or false, found number 1"},
        {"text", reader(std::string{}), "3", "expected text, found number 3"},
        {"Vec2", reader(dt::Vec2{}), "[1]", "expected a list of 2 numbers, found a list of 1"},
        {"Vec2", reader(dt::Vec2{}), "[1, \"a\"]", "expected a number, found text \"a\""},
        {"Vec3", reader(dt::Vec3{}), "[1, 2, 3, 4]", "a list of 2 to 3 numbers"},
        {"Color", reader(dt::Color{}), "\"#12345\"", "expected a colour"},
        {"Color", reader(dt::Color{}), "\"#gg0000\"", "expected a colour"},
        {"Color", reader(dt::Color{}), "[1, 2, 0]", "colour channels in 0..1"},
        {"Sprite", reader(dt::Sprite{}), "\"ui/gone.png\"", "missing asset \"ui/gone.png\""},
        {"Sprite", reader(dt::Sprite{}), R"({ "picture": "ui/a.png", "bordr": [] })", "unknown key \"bordr\""},
        {"Sprite", reader(dt::Sprite{}), R"({ "picture": "ui/a.png", "border": [1, -1, 0, 0] })", "0 or more"},
        {"AudioClip", reader(dt::AudioClip{}), "3", "expected a sound path"},
        {"ObjectRef", reader(dt::ObjectRef{}), "\"\"", "expected an object path (or null for none)"},
        {"list", reader(std::vector<int>{}), "{}", "expected a list, found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.text);
        try {
            c.read(c.text);
            // Runs when a bad value is read without an error; the loop then goes on to the next
            // case.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

}  // namespace
