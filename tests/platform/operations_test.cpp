// Named operations as buttons, animation events and the driver call them: arguments from
// text, and clear log lines when a call cannot be made.
#include <functional>
#include <variant>

#include "platform/debug_check.h"
#include "platform/ui/panel_group.h"
#include "probe.h"

namespace dt::test {
namespace {

TEST_F(EngineTest, OperationArgumentsAreReadFromTextOrRefused) {
    SceneObject* panel = engine.createObject("Canvas");
    panel->addComponent<PanelGroup>();
    SceneObject* plain = engine.createObject("Plain");

    // A null error means the text must parse to expected. Otherwise parsing must give no value and
    // a message that contains error.
    struct Case { ArgKind kind; const char* text; OpArg expected; const char* error; };
    // Empty text is a valid Text and a null Object, but not an Int. 99999999999 is all digits and
    // still refused, as it does not fit a 32-bit int.
    const Case cases[] = {
        {ArgKind::None, "ignored", OpArg{}, nullptr},
        {ArgKind::Text, "", OpArg{std::string()}, nullptr},
        {ArgKind::Text, "Canvas/CanvasPause", OpArg{std::string("Canvas/CanvasPause")}, nullptr},
        {ArgKind::Int, "-12", OpArg{-12}, nullptr},
        {ArgKind::Int, "3.5", {}, "expected a whole number, found \"3.5\""},
        {ArgKind::Int, "", {}, "expected a whole number"},
        {ArgKind::Int, "99999999999", {}, "expected a whole number"},
        {ArgKind::Float, "1.25", OpArg{1.25f}, nullptr},
        {ArgKind::Float, "1.25s", {}, "expected a number, found \"1.25s\""},
        {ArgKind::Bool, "true", OpArg{true}, nullptr},
        {ArgKind::Bool, "0", OpArg{false}, nullptr},
        {ArgKind::Bool, "yes", {}, "expected true or false"},
        {ArgKind::Object, "Plain", OpArg{ObjectRef(plain)}, nullptr},
        {ArgKind::Object, "", OpArg{ObjectRef{}}, nullptr},
        {ArgKind::Object, "Nowhere", {}, "no object at \"Nowhere\""},
        {ArgKind::PanelGroup, "Canvas", OpArg{ObjectRef(panel)}, nullptr},
        {ArgKind::PanelGroup, "Plain", {}, "object \"Plain\" has no PanelGroup"},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<OpArg> got = parseOpArg(c.kind, c.text, engine, error);
        if (c.error) {
            EXPECT_FALSE(got) << c.text;
            // Only part of the message has to match, so a case may leave out the "found" ending.
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
        } else {
            // ASSERT ends the test here, because the next line would otherwise read an empty
            // optional.
            ASSERT_TRUE(got) << c.text << ": " << error;
            EXPECT_EQ(*got, c.expected) << c.text;
        }
    }
}

TEST_F(EngineTest, CallOperationReachesTheRegisteredOperationOrLogsWhy) {
    SceneObject* a = engine.createObject("A");
    Probe* p = probeOn(a, "A");
    SceneObject* b = engine.createObject("B");

    // The text is turned into the type the operation takes: "4" and "-1" reach Add as ints and
    // leave count at 3, and "B" reaches Aim as the object at that path.
    EXPECT_TRUE(p->callOperation("Add", "4"));
    EXPECT_TRUE(p->callOperation("Add", "-1"));
    EXPECT_EQ(p->count, 3);
    EXPECT_TRUE(p->callOperation("Aim", "B"));
    EXPECT_EQ(p->target.get(), b);
    EXPECT_TRUE(p->callOperation("Say", "hello there"));
    EXPECT_EQ(journal().back(), "A Say hello there");

    // The argument is refused before Add runs, so count stays at 3. This only logs, whereas the
    // unknown name below counts as a fault and needs the guard to go on.
    EXPECT_FALSE(p->callOperation("Add", "four"));
    EXPECT_EQ(p->count, 3);
    {
        FaultsOnlyLogged logged;  // the release path: log and go on
        EXPECT_FALSE(p->callOperation("Jump"));
    }
    // A log line names the object, the component type and the operation before the reason.
    EXPECT_TRUE(engine.log().contains("\"A\" Probe.Add: expected a whole number, found \"four\""));
    EXPECT_TRUE(engine.log().contains("\"A\" Probe has no operation \"Jump\""));
}

// A name that no component has is a fault of the program: where faults stop the run (Debug
// and sanitizer builds), each way of reaching code by name stops it, naming the name.
TEST_F(EngineTest, AMisspeltNameStopsTheRunWhereFaultsStop) {
    // In this style each death test starts the test program afresh and runs this test again up to
    // the dying statement, so the setup above it must be repeatable.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Probe* p = probeOn(engine.createObject("A"), "A");
    // The calls are stored here and run only inside EXPECT_DEATH. Each name is a misspelling, and
    // the message must quote it as it was given.
    const struct {
        const char* way;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"operation", [&] { p->callOperation("Jmup"); }, "has no operation \"Jmup\""},
        {"routine", [&] { p->startRoutine("Blnik"); }, "has no routine \"Blnik\""},
        {"delayed call", [&] { p->invoke("Jmup", 1); }, "has no operation \"Jmup\" to call later"},
    };
    // The setting outlives this test, so the old value is put back for the tests that follow.
    const bool was = faultsStop();
    setFaultsStop(true);
    // Each call dies in a child process, so the loop goes on to the next case here. The message is
    // matched against what the child wrote to standard error.
    for (const auto& c : cases) EXPECT_DEATH(c.call(), c.message) << c.way;
    setFaultsStop(was);
}

TEST_F(EngineTest, ComponentsKnowTheirRegisteredTypeHoweverTheyWereMade) {
    SceneObject* a = engine.createObject("A");
    // Three ways to get a component: by C++ type, made by the registry from a name, and of a type
    // that was never registered. The last still works as a component but has an empty type name.
    a->addComponent<Marker>();
    a->addComponent(registry().find("Probe")->make());
    struct Unregistered : ComponentOf<Unregistered> {};
    a->addComponent<Unregistered>();

    EXPECT_EQ(a->components()[0]->typeName(), "Marker");
    EXPECT_EQ(a->components()[1]->typeName(), "Probe");
    EXPECT_EQ(a->components()[2]->typeName(), "");
    EXPECT_EQ(a->getComponent("Probe"), a->components()[1].get());
    EXPECT_EQ(registry().typeOf(*a->components()[1]), registry().find("Probe"));

    // A second registration of a name keeps the first (made components point at it).
    const TypeInfo* before = registry().find("Probe");
    // This tries to give the name "Probe" to Marker. The pointers are compared, not the contents,
    // since the entry must stay at the same address.
    registry().add<Marker>("Probe");
    EXPECT_EQ(registry().find("Probe"), before);
}

}  // namespace
}  // namespace dt::test
