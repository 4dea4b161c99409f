// How a script ends: which line, which exit status, and what the failure line says.
#include "driver_fixture.h"

using namespace driver_test;

namespace {

// One script, run against a freshly loaded room, with the exit status and messages it must give.
struct Outcome {
    const char* script;
    int status;
    const char* err;  // the whole of standard error
};

// Status 1 stands for a well-formed command whose expectation or target fails, 2 for a line that
// cannot be understood.
TEST_F(DriverTest, ScriptOutcomesNameTheLine) {
    const Outcome cases[] = {
        // Every expectation holds: comments, blank lines and trailing comments are skipped.
        {"# the room\n\nexpect-scene DriverRoom   # still here\n  expect-text Canvas/Count 0\n"
         "expect-active Canvas/Hidden false\nexpect-active \"Main Camera\" true\nexpect-time-scale 1\n"
         "expect-pref tally absent\n",
         0, ""},
        // The first expectation that fails ends the run; later lines are not reached.
        {"# one\n\nexpect-scene DriverRoom\nexpect-scene Elsewhere\nexpect-scene AlsoWrong\nbogus\n", 1,
         "line 4: expect-scene Elsewhere: expected scene \"Elsewhere\", found scene \"DriverRoom\"\n"},
        {"expect-text Canvas/Count 1\n", 1, "line 1: expect-text Canvas/Count 1: expected \"1\", found \"0\"\n"},
        // The text runs to the end of the line, '#' included.
        {"expect-text Canvas/Count 0 # not a comment\n", 1,
         "line 1: expect-text Canvas/Count 0 # not a comment: expected \"0 # not a comment\", found \"0\"\n"},
        {"expect-text Canvas/Result \\n\n", 1, "line 1: expect-text Canvas/Result \\n: expected \"\\n\", found \"\"\n"},
        {"expect-active Canvas/Hidden true\n", 1,
         "line 1: expect-active Canvas/Hidden true: expected Canvas/Hidden active true, found active false\n"},
        {"expect-pref tally 3\n", 1, "line 1: expect-pref tally 3: expected tally=3, found tally absent\n"},
        {"expect-time-scale 0\n", 1, "line 1: expect-time-scale 0: expected time scale 0, found time scale 1\n"},
        {"expect-log never said\n", 1,
         "line 1: expect-log never said: expected a log line containing \"never said\", found an empty log\n"},
        {"press Canvas/Add\nexpect-sound Canvas/Add\nexpect-sound Canvas/Add\n", 1,
         "line 3: expect-sound Canvas/Add: expected the sound Canvas/Add played, found no sound since the last "
         "expect-sound\n"},
        {"press Canvas/Nowhere\n", 1, "line 1: press Canvas/Nowhere: expected an object at Canvas/Nowhere, found none\n"},
        {"press Tally\n", 1, "line 1: press Tally: expected a UI object at Tally, found an object without a rectangle\n"},
        {"call Tally Nope\n", 1,
         "line 1: call Tally Nope: expected a component with the operation Nope on Tally, found only Tally\n"},
        // Unknown commands and lines that do not fit their command: exit 2.
        {"frames 1\njump 3\n", 2, "line 2: unknown command \"jump\"\n"},
        {"tap 10\n", 2, "line 1: tap 10: malformed, the command is \"tap X Y\"\n"},
        {"frames 2 3\n", 2, "line 1: frames 2 3: malformed, the command is \"frames N\"\n"},
        {"wait soon\n", 2,
         "line 1: wait soon: SECONDS must be a number from 0 to 86400 (the command is \"wait SECONDS\")\n"},
        {"frames -1\n", 2,
         "line 1: frames -1: N must be a whole number from 0 to 5184000 (the command is \"frames N\")\n"},
        {"frames 1000000000000\n", 2,
         "line 1: frames 1000000000000: N must be a whole number from 0 to 5184000 (the command is \"frames N\")\n"},
        // A byte-order mark before the first command is no part of it.
        {"\xEF\xBB\xBF" "expect-scene DriverRoom\n", 0, ""},
        {"tap 5000 10\n", 2,
         "line 1: tap 5000 10: the point must lie on the 1920x1080 screen (the command is \"tap X Y\")\n"},
        {"expect-active Canvas/Count maybe\n", 2,
         "line 1: expect-active Canvas/Count maybe: the flag must be true or false (the command is "
         "\"expect-active PATH true|false\")\n"},
        {"expect-pref tally 9999999999\n", 2,
         "line 1: expect-pref tally 9999999999: VALUE must be a 32-bit integer or \"absent\" (the command is "
         "\"expect-pref KEY VALUE\")\n"},
        {"press \"Canvas/Count\n", 2, "line 1: press: a quoted word is not closed\n"},
        {"call Tally Add 3\n", 2, "line 1: call Tally Add 3: Tally.Add takes no argument (the command is "
                                  "\"call PATH Operation [ARG]\")\n"},
    };
    // The test framework calls SetUp once per test, not once per row, so the loop renews the
    // engine itself; otherwise counts and sounds of one row would reach the next. The scratch
    // folder is not renewed: the rows that expect tally to be absent rely on no row calling Tally
    // Save.
    for (const Outcome& c : cases) {
        SCOPED_TRACE(c.script);
        TearDown();
        SetUp();
        DriverRun r = run(c.script);
        EXPECT_EQ(r.status, c.status);
        // Compares the whole text, so an extra message after the first failure would fail the row
        // too.
        EXPECT_EQ(r.err, c.err);
    }
}

// An argument of the wrong kind gives status 1, whereas the table above has status 2 for an
// argument given to an operation that takes none.
TEST_F(DriverTest, CallPassesItsArgumentAndReportsOneThatDoesNotFit) {
    DriverRun r = run("call Tally AddMany 40\nexpect-text Canvas/Count 40\ncall Tally AddMany lots\n");
    EXPECT_EQ(r.status, 1);
    // Checks the start alone, leaving the wording after "found" free to change.
    EXPECT_TRUE(r.err.starts_with("line 3: call Tally AddMany lots: expected an argument that Tally.AddMany takes, "
                                  "found "))
        << r.err;
}

}  // namespace
