// Reading button bindings from scene values: the target, component, operation and argument
// are checked once the target resolves, so a broken binding stops the load with a clear error.
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "ui_fixture.h"

namespace dt::uitest {
namespace {

// A loader stand-in: paths resolve from the engine's roots after the value is read, and
// setters may defer further paths, as the scene loader allows.
class FakeLoad : public LoadContext {
public:
    explicit FakeLoad(Engine& e) : engine_(e) {}
    // Throwing ends the read at the first error, so code after a call to fail() can rely on the
    // checked condition.
    [[noreturn]] void fail(const std::string& what) override { throw std::runtime_error(what); }
    // Only stores the path and its setter. Nothing is looked up before resolve(), so a missing
    // object is reported there and not while the value is read.
    void deferObject(const std::string& path, std::function<void(SceneObject*)> set) override {
        deferred_.push_back({path, std::move(set)});
    }
    std::string resolveAsset(const std::string& relative) override { return relative; }
    void resolve() {
        // Goes by index and reads the size again on each pass, because a setter may append further
        // paths. Those are handled in the same loop, and iterators would not survive the vector
        // growing.
        for (std::size_t i = 0; i < deferred_.size(); ++i) {
            SceneObject* o = engine_.find(deferred_[i].first);
            if (!o) fail("path \"" + deferred_[i].first + "\" does not exist");
            // Moved out before the call: if the setter defers another path, the vector may
            // reallocate and would destroy the function while it is running.
            auto set = std::move(deferred_[i].second);
            set(o);
        }
    }

private:
    Engine& engine_;
    std::vector<std::pair<std::string, std::function<void(SceneObject*)>>> deferred_;
};

TEST_F(UiTest, ClickBindingsAreCheckedAgainstTheirTarget) {
    counter();
    engine.createObject("Canvas");
    SceneObject* pause = engine.createObject("CanvasPause", engine.find("Canvas"));
    // Gives the Show cases a valid argument. Counter itself has no PanelGroup, so naming it as the
    // argument must fail.
    pause->addComponent<PanelGroup>();

    struct Case {
        const char* json;
        // Otherwise a part of the expected message; the full text may say more around it.
        const char* error;  // empty: the binding loads
    };
    const Case cases[] = {
        {R"({"target": "Counter", "op": "Hit"})", ""},
        {R"({"target": "Counter", "component": "ClickCounter", "op": "Count", "arg": 2})", ""},
        {R"({"target": "Counter", "op": "Show", "arg": "Canvas/CanvasPause"})", ""},
        {R"({"target": "Counter", "op": "Nope"})", "no component on \"Counter\" has an operation \"Nope\""},
        {R"({"target": "Counter", "component": "Image", "op": "Hit"})", "has no component \"Image\""},
        {R"({"target": "Counter", "op": "Count", "arg": "two"})", "expected a whole number"},
        {R"({"target": "Counter", "op": "Hit", "arg": "1"})", "takes no argument"},
        {R"({"target": "Counter", "op": "Show"})", "needs the path of an object"},
        {R"({"target": "Counter", "op": "Show", "arg": "Counter"})", "has no PanelGroup"},
        {R"({"target": "Counter", "op": "Show", "arg": "Canvas/Nowhere"})", "\"Canvas/Nowhere\" does not exist"},
        {R"({"target": "Nowhere", "op": "Hit"})", "\"Nowhere\" does not exist"},
        {R"({"target": "Counter", "op": "Hit", "when": "now"})", "unknown key \"when\""},
        {R"({"op": "Hit"})", "\"target\" is missing"},
        {R"({"target": "Counter"})", "\"op\" is missing"},
        {R"(["Counter", "Hit"])", "expected a click binding"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new context for each case, so paths left over from a binding that failed cannot
        // resolve in the next one.
        FakeLoad ctx(engine);
        std::vector<ClickBinding> bindings;
        std::string error;
        try {
            // The codec reads a whole list, so the single binding is wrapped in an array.
            FieldCodec<std::vector<ClickBinding>>::read(bindings, nlohmann::json::array({nlohmann::json::parse(c.json)}), ctx);
            // Inside the same try as the read, since a bad binding may fail in either step: a
            // malformed value while it is read, a missing target only once the paths resolve.
            ctx.resolve();
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        if (*c.error == 0) {
            EXPECT_EQ(error, "");
            // An assertion that stops the test, because the next line indexes the first binding.
            ASSERT_EQ(bindings.size(), 1u);
            EXPECT_EQ(bindings[0].target.get(), &counter()->object());
        } else {
            // An empty error fails here too, so a broken binding that loads without complaint is
            // caught.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

TEST_F(UiTest, CopiedButtonsCallTheCopyOfTheirTarget) {
    SceneObject* templ = engine.createObject("LevelButton");
    SceneObject* face = box(templ, "Face", {0, 0}, {10, 10});
    ClickCounter* own = templ->addComponent<ClickCounter>();
    // The target is the root of the template, which is copied together with the button that refers
    // to it.
    button(face, templ);
    SceneObject* copy = engine.instantiate(*templ);
    copy->find("Face")->getComponent<Button>()->click();
    // A copied button that kept its old target would count here, on the template, and leave the
    // copy at 0.
    EXPECT_EQ(own->clicks, 0);
    EXPECT_EQ(copy->getComponent<ClickCounter>()->clicks, 1);
}

}  // namespace
}  // namespace dt::uitest
