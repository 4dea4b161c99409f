// Expectations: each compares what a player (or the store) would see with the script.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/driver.h"
#include "app/driver_commands.h"
#include "platform/engine.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_focus.h"

namespace app {

namespace {

// A text as the failure line shows it: quoted, line breaks and tabs escaped.
std::string shown(const std::string& s) {
    // Backslashes are escaped too, so a real line break, shown as \n, can be told from a backslash
    // followed by the letter n, shown as \\n.
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '"' || c == '\\') out += std::string("\\") + c;
        else out += c;
    }
    return out + '"';
}

// The whole name must match, including upper and lower case.
CommandResult expectScene(Driver& d, const ScriptLine& l) {
    const std::string& now = d.engine().activeSceneName();
    if (now == l.args[0]) return CommandResult::ok();
    return CommandResult::failed("scene " + shown(l.args[0]), "scene " + shown(now));
}

CommandResult expectText(Driver& d, const ScriptLine& l) {
    dt::SceneObject* obj = findObject(d, l.args[0]);
    if (!obj) return noObject(l.args[0]);
    auto* text = obj->getComponent<dt::Text>();
    if (!text) return CommandResult::failed("a Text on " + l.args[0], "none");
    // The tail is unescaped before comparing, so the script can write on one line a text that
    // holds line breaks. The match is exact, not a search within the text.
    std::string want = unescapeText(l.tail);
    if (text->text == want) return CommandResult::ok();
    return CommandResult::failed(shown(want), shown(text->text));
}

CommandResult expectActive(Driver& d, const ScriptLine& l) {
    const std::string& flag = l.args[1];
    // Checked before the object is looked up, so a misspelt flag is reported as a malformed line
    // (status 2) even when the object is missing too.
    if (flag != "true" && flag != "false") return CommandResult::malformed("the flag must be true or false");
    dt::SceneObject* obj = findObject(d, l.args[0]);
    if (!obj) return noObject(l.args[0]);
    bool active = obj->activeInHierarchy();
    if (active == (flag == "true")) return CommandResult::ok();
    return CommandResult::failed(l.args[0] + " active " + flag, std::string("active ") + (active ? "true" : "false"));
}

// VALUE is a 32-bit integer, or "absent" for a key that must not be stored.
CommandResult expectPref(Driver& d, const ScriptLine& l) {
    const std::string& key = l.args[0];
    const std::string& want = l.args[1];
    long long value = 0;
    bool wantAbsent = want == "absent";
    // The number is read as long long so that one just out of range, such as 2147483648, is
    // refused here instead of being cut down to 32 bits.
    if (!wantAbsent && (!readInteger(want, value) || value < INT32_MIN || value > INT32_MAX))
        return CommandResult::malformed("VALUE must be a 32-bit integer or \"absent\"");
    dt::PrefStore& prefs = d.engine().prefs();
    bool stored = prefs.hasKey(key);
    std::string found = stored ? key + "=" + std::to_string(prefs.getInt(key)) : key + " absent";
    // A number matches only a stored key: expecting 0 fails when the key is absent, whatever
    // getInt would give for it. With "absent" the stored value plays no part.
    if (wantAbsent ? !stored : stored && prefs.getInt(key) == value) return CommandResult::ok();
    return CommandResult::failed(wantAbsent ? key + " absent" : key + "=" + want, found);
}

CommandResult expectLog(Driver& d, const ScriptLine& l) {
    std::string want = unescapeText(l.tail);
    // The argument count cannot catch this, since TEXT is a tail and not counted among the args.
    if (want.empty()) return CommandResult::malformed("TEXT is missing");
    const auto& lines = d.engine().log().lines();
    if (d.engine().log().contains(want)) return CommandResult::ok();
    // The failure shows how many lines were searched and the last one, which often tells how far
    // the game got.
    return CommandResult::failed("a log line containing " + shown(want),
                                 lines.empty() ? std::string("an empty log")
                                               : std::to_string(lines.size()) + " lines without it, the last " +
                                                     shown(lines.back()));
}

// Looks at the sounds played since the previous expect-sound; a match moves the mark past
// every sound played so far.
CommandResult expectSound(Driver& d, const ScriptLine& l) {
    const dt::SideEffects& effects = d.engine().effects();
    const auto& played = effects.soundsPlayed;
    // The mark counts every sound recorded; the record keeps only the latest.
    std::size_t from = d.soundMark > effects.soundsForgotten ? d.soundMark - effects.soundsForgotten : 0;
    // from turns the running count into an index into the kept record. With 64 sounds forgotten, a
    // mark of 70 starts at index 6, and a mark of 50 starts at 0 because the sounds in between are
    // gone. The limit keeps it within the record.
    from = std::min(from, played.size());
    for (std::size_t i = from; i < played.size(); ++i)
        if (played[i] == l.args[0]) {
            // Sounds after the match are passed over as well. If click and then win were played,
            // expecting click succeeds and a following expect-sound win fails unless win plays
            // again.
            d.soundMark = effects.soundsRecorded();
            return CommandResult::ok();
        }
    std::string found;
    // Lists what was played since the mark, in order, so a wrong name or a late sound shows in the
    // message.
    for (std::size_t i = from; i < played.size(); ++i) found += (found.empty() ? "" : ", ") + played[i];
    return CommandResult::failed("the sound " + l.args[0] + " played",
                                 found.empty() ? std::string("no sound since the last expect-sound") : found);
}

CommandResult expectTimeScale(Driver& d, const ScriptLine& l) {
    double want = 0;
    if (!readNumber(l.args[0], want)) return CommandResult::malformed("VALUE must be a number");
    float now = d.engine().timeScale();
    // The engine keeps a float while the script gives a double, so they are rarely equal to the
    // last digit: 0.1 as a float is off by about 1.5e-9, well inside the tolerance.
    if (std::fabs(now - want) <= 1e-6) return CommandResult::ok();
    return CommandResult::failed("time scale " + formatNumber(want), "time scale " + formatNumber(now));
}

// PATH is the object the focus ring is on, or "none" while no ring shows.
CommandResult expectFocus(Driver& d, const ScriptLine& l) {
    // An object that has the focus while the ring is hidden counts as no focus, because the player
    // would see none.
    const dt::SceneObject* focused = dt::ui::focusRing(d.engine()) ? dt::ui::focusedObject(d.engine()) : nullptr;
    const std::string now = focused ? focused->path() : "none";
    // focused is tested before the lookup result is compared. Otherwise a hidden ring and an
    // unknown path, both null, would pass as equal.
    if (l.args[0] == "none" ? !focused : focused && focused == findObject(d, l.args[0])) return CommandResult::ok();
    return CommandResult::failed("the focus on " + l.args[0], "the focus on " + now);
}

}  // namespace

// The three numbers are the fewest args, the most args and the words before a free text, with -1
// for no free text. Handlers read args by fixed index, so lowering a minimum here needs a matching
// check in the handler.
void addExpectCommands(CommandTable& table) {
    table.add("expect-scene", {"expect-scene NAME", 1, 1, -1, expectScene});
    table.add("expect-text", {"expect-text PATH TEXT", 1, 1, 1, expectText});
    table.add("expect-active", {"expect-active PATH true|false", 2, 2, -1, expectActive});
    table.add("expect-pref", {"expect-pref KEY VALUE", 2, 2, -1, expectPref});
    // The tail starts right after the command word, so the args are empty and both counts are 0.
    table.add("expect-log", {"expect-log TEXT", 0, 0, 0, expectLog});
    table.add("expect-sound", {"expect-sound NAME", 1, 1, -1, expectSound});
    table.add("expect-focus", {"expect-focus PATH|none", 1, 1, -1, expectFocus});
    table.add("expect-time-scale", {"expect-time-scale VALUE", 1, 1, -1, expectTimeScale});
}

}  // namespace app
