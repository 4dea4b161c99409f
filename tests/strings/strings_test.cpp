// The string tables: lookups with their fallbacks and filled places, the language's number
// signs, the pseudo-language, the locale a first start follows, and the language switch
// reaching every label of a live scene at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "platform/ui/text.h"
#include "../driver/run_doubletake.h"

namespace {

const std::string kFixture = DT_TEST_FIXTURES "/strings";

dt::Strings tablesOf(const std::map<std::string, std::string>& files) {
    dt::Strings s;
    s.load([&](const std::string& relative, std::string& text, std::string& where) {
        auto it = files.find(relative);
        if (it == files.end()) return false;
        text = it->second;
        where = relative;
        return true;
    });
    return s;
}

const std::map<std::string, std::string> kTables = {
    {"strings/languages.json",
     R"({ "languages": [ { "code": "en", "name": "English" }, { "code": "fr", "name": "Français" } ] })"},
    {"strings/en.json", R"({ "_number": { "group": "," }, "a.level": "level {level}", "a.only_en": "only here" })"},
    {"strings/fr.json", R"({ "_number": { "group": " " }, "a.level": "niveau {level}", "a.typo": "x" })"},
};

TEST(StringTables, LookupFallsBackToEnglishThenToTheKey) {
    dt::Strings s = tablesOf(kTables);
    ASSERT_TRUE(s.setLanguage("fr"));
    EXPECT_EQ(s.text("a.level", {{"level", "3"}}), "niveau 3");
    EXPECT_EQ(s.text("a.only_en"), "only here");    // French lacks it: English
    EXPECT_EQ(s.text("a.nowhere"), "a.nowhere");    // no table has it: the key shows
    EXPECT_EQ(s.text("a.level"), "niveau {level}");  // a place with no value stays
    EXPECT_EQ(s.missingKeys("fr"), std::vector<std::string>{"a.only_en"});
    EXPECT_EQ(s.unknownKeys("fr"), std::vector<std::string>{"a.typo"});
    EXPECT_FALSE(s.setLanguage("xx"));
    EXPECT_EQ(s.language(), "fr");
}

TEST(StringTables, NumbersAndTimesFollowTheLanguage) {
    dt::Strings s = tablesOf(kTables);
    EXPECT_EQ(s.number(1234567), "1,234,567");
    EXPECT_EQ(s.number(-999), "-999");
    EXPECT_EQ(s.time(134), "2:14");
    EXPECT_EQ(s.time(9), "0:09");
    EXPECT_EQ(s.time(-3), "0:00");
    s.setLanguage("fr");
    EXPECT_EQ(s.number(12345), "12 345");
}

TEST(StringTables, PseudoLanguageDoublesEveryTextAndKeepsPlaces) {
    dt::Strings s = tablesOf(kTables);
    ASSERT_TRUE(s.setLanguage(dt::Strings::kPseudo));
    const std::string english = "level 12";
    const std::string pseudo = s.text("a.level", {{"level", "12"}});
    EXPECT_GE(pseudo.size(), 2 * english.size());
    EXPECT_EQ(pseudo.find("level 12 "), 0u) << pseudo;
    EXPECT_NE(pseudo.find("12", 9), std::string::npos) << "the copy keeps its place: " << pseudo;
    EXPECT_EQ(dt::pseudoText(""), "");
}

TEST(StringTables, BrokenTablesAreRefusedNamingTheFile) {
    struct Case {
        std::string file, content, message;
    };
    const Case cases[] = {
        {"strings/fr.json", "{ \"a.level\": ", "strings/fr.json: does not parse"},
        {"strings/fr.json", R"({ "a.level": 3 })", "strings/fr.json: key \"a.level\" wants a text"},
        {"strings/languages.json", R"({ "languages": [ { "code": "fr", "name": "Français" } ] })",
         "the first language must be \"en\""},
    };
    for (const Case& c : cases) {
        auto files = kTables;
        files[c.file] = c.content;
        try {
            tablesOf(files);
            ADD_FAILURE() << c.file << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    auto files = kTables;
    files.erase("strings/fr.json");
    EXPECT_THROW(tablesOf(files), std::runtime_error);  // listed but missing
}

TEST(StringTables, LocaleNamesPickAListedLanguage) {
    const std::vector<dt::Language> listed = {{"en", "English"}, {"es", "Español"}, {"pt-BR", "Português"}};
    const std::pair<const char*, const char*> cases[] = {
        {"es_ES.UTF-8", "es"}, {"es_MX", "es"},       {"pt_BR.utf8", "pt-BR"}, {"pt_PT", "pt-BR"},
        {"pt", "pt-BR"},       {"en_GB@euro", "en"}, {"ja_JP.UTF-8", "en"},   {"C", "en"},
        {"POSIX", "en"},       {"", "en"},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(dt::languageForLocale(locale, listed), code) << locale;
}

class LabelLanguageTest : public ::testing::Test {
protected:
    LabelLanguageTest() {
        dt::registerEngineComponents();
        engine.log().setEcho(false);
        engine.catalogue() = dt::Catalogue::load(kFixture + "/catalogue.json");
        engine.loadSceneNow("Labels");
    }
    dt::Text& label(const std::string& path) { return *engine.find(path)->getComponent<dt::Text>(); }
    static dt::EngineConfig config() {
        dt::EngineConfig c;
        c.contentRoots = {kFixture};
        return c;
    }
    dt::Engine engine{config(), std::make_unique<dt::HeadlessBackend>()};
};

// A switch reaches the labels on screen and the ones of a closed panel alike; a label the
// code gave a plain text keeps it.
TEST_F(LabelLanguageTest, SwitchReachesEveryLabelAtOnce) {
    EXPECT_EQ(label("Canvas/Level").text, "level 7");
    EXPECT_EQ(label("Canvas/Closed/Title").text, "paused");
    label("Canvas/Closed/Title").setText("3/15");
    ASSERT_TRUE(engine.setLanguage("de"));
    EXPECT_EQ(label("Canvas/Level").text, "Level 7");
    EXPECT_EQ(label("Canvas/Closed/Title").text, "3/15");
    label("Canvas/Closed/Title").setKey("panel.only_english");
    EXPECT_EQ(label("Canvas/Closed/Title").text, "new text");  // German lacks it
    EXPECT_FALSE(engine.setLanguage("klingon"));
    EXPECT_EQ(engine.strings().language(), "de");
}

}  // namespace

namespace {

// --check-content reports a key a table lacks and a label that leaves its box in some
// language (here only the pseudo-language's doubled text does), naming both.
// Also reported: a real language's label that only fits much smaller than its size, and one
// that fits its box but runs into the ends of the pill it is written on or the icon beside it
// (one code shows later counts too).
TEST(TextContentCheck, MissingKeysAndOverflowingAndCrampedLabelsAreReported) {
    const RunResult r = runDoubletake({"--check-content", "--content", kFixture});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("strings/de.json: lacks \"panel.only_english\" (shown in English)"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("label \"Canvas/Narrow\": \"panel.title\" in qps (\"paused "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("\"panel.title\" in de"), std::string::npos) << "German fits: " << r.err;
    EXPECT_EQ(r.err.find("Canvas/Level"), std::string::npos) << "a roomy label fits everywhere: " << r.err;
    EXPECT_NE(r.err.find("\"tight.label\" in de (\"Einstellungen\") is squeezed to "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("\"pill.label\" in de (\"weiterspielen\") runs into the ends of its art Canvas/Pill"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("\"toggle.label\" in de (\"Vibrationen\") runs into the icon Canvas/Toggle/Tick beside it"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("in en"), std::string::npos) << "short English texts sit roomily: " << r.err;
    EXPECT_NE(r.err.find("5 text problems in 3 languages"), std::string::npos) << r.err;
}

}  // namespace
