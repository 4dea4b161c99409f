// The player's language and text size: the locale until a choice is made, the choice kept
// in the store and applied at once, and what a broken stored value falls back to.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/content_roots.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/prefs.h"
#include "progress/player_options.h"

namespace {

namespace fs = std::filesystem;

class PlayerOptions : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "dt-options-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
        boot();
    }
    void TearDown() override {
        engine.reset();
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }
    void boot() {  // an app restart on the same data folder
        engine.reset();
        dt::EngineConfig config;
        config.contentRoots = app::contentRoots({});
        config.dataDir = dataDir.string();
        engine = std::make_unique<dt::Engine>(std::move(config), std::make_unique<dt::HeadlessBackend>());
        engine->log().setEcho(false);
    }
    std::string language() { return engine->strings().language(); }
    fs::path dataDir;
    std::unique_ptr<dt::Engine> engine;
};

TEST_F(PlayerOptions, LocaleUntilAChoiceThenTheChoiceAcrossRestarts) {
    game::applyPlayerOptions(*engine, "de_AT.UTF-8");
    EXPECT_EQ(language(), "de");
    EXPECT_FALSE(engine->prefs().hasKey(game::kLanguageKey)) << "following the locale stores nothing";

    game::nextLanguage(*engine);  // de -> fr, in the list's order
    EXPECT_EQ(language(), "fr");
    boot();
    game::applyPlayerOptions(*engine, "de_AT.UTF-8");
    EXPECT_EQ(language(), "fr") << "a choice outlives a restart and the locale";

    for (int i = 0; i < 2; ++i) game::nextLanguage(*engine);  // fr -> pt-BR -> en (wraps)
    EXPECT_EQ(language(), "en");
}

TEST_F(PlayerOptions, TextSizeCyclesAndBrokenValuesFallBack) {
    game::applyPlayerOptions(*engine, "C");
    EXPECT_EQ(game::uiSizePercent(*engine), 100);
    for (int want : {125, 150, 100}) {
        game::nextUiSize(*engine);
        EXPECT_EQ(game::uiSizePercent(*engine), want);
        EXPECT_EQ(engine->prefs().getInt(game::kUiSizeKey), want);
    }
    engine->prefs().setInt(game::kUiSizeKey, 175);
    engine->prefs().setInt(game::kLanguageKey, 42);
    game::applyPlayerOptions(*engine, "es_ES");
    EXPECT_EQ(game::uiSizePercent(*engine), 100);
    EXPECT_EQ(language(), "en") << "a stored index past the list is English, not the locale";
}

}  // namespace
