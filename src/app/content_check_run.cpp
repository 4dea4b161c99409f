/*
 * Loads every scene of the content on a headless engine and reports what is wrong with it. The
 * roots and named packs are mounted, the catalogue is loaded, and one pass over the scenes feeds
 * the text and level checks as it goes. Load errors, text problems and level problems gather in
 * separate lists, printed in that order with a count for each. A single problem in any list makes
 * the status 1.
 */
#include "app/content_check_run.h"

#include <ostream>

#include "app/content_links.h"
#include "app/content_roots.h"
#include "app/game_start.h"
#include "app/level_check.h"
#include "app/text_check.h"
#include "app/pack_install.h"
#include "game/register_game.h"
#include "platform/content_check.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

namespace app {

int checkContent(const Options& options, std::ostream& out, std::ostream& err) {
    dt::EngineConfig config;
    config.contentRoots = contentRoots(options.contentRoots);
    // Only the packs named here: a pack being made is checked on its own.
    const FoundPacks packs = readPacks(options.packs);
    // Has to come before the engine is built, since the engine takes its configuration at
    // construction.
    mountPacks(config, packs.packs);
    dt::Engine engine(config, std::make_unique<dt::HeadlessBackend>());
    engine.log().setEcho(false);  // the errors below are the report; the log would repeat them
    game::registerGameComponents();
    loadCatalogue(engine);  // a broken catalogue throws: one line, exit 1
    installPacks(engine, packs);
    TextCheck texts(engine);
    LevelCheck levels(engine);
    std::vector<std::string> textErrors = texts.tableErrors();
    std::vector<std::string> levelErrors;
    std::vector<std::string> errors = packs.problems;
    // The callback adds to the text and level lists while the scenes are walked; load failures
    // come back as the returned list.
    for (std::string& e : dt::checkAllScenes(engine, [&](const dt::SceneEntry& entry, const auto& roots,
                                                         const auto& origins, auto&) {
             texts.inspect(entry, roots, textErrors);
             levels.inspect(entry, roots, origins, levelErrors);
         }))
        errors.push_back(std::move(e));
    // Asked for only after the walk, when every scene passed to the callback has been inspected.
    for (std::string& e : levels.pictureErrors()) levelErrors.push_back(std::move(e));
    // Still usable because the engine was given config as an lvalue, not moved from it.
    std::vector<std::string> folders = config.contentRoots;
    for (const PackFolder& p : packs.packs) folders.push_back(p.dir);
    for (std::string& e : linksLeavingContent(folders)) levelErrors.push_back(std::move(e));
    for (const auto& e : errors) err << e << '\n';
    for (const auto& e : textErrors) err << e << '\n';
    for (const auto& e : levelErrors) err << e << '\n';
    if (!errors.empty())
        err << errors.size() << " of " << engine.catalogue().entries().size() << " scenes failed to load\n";
    if (!textErrors.empty())
        err << textErrors.size() << " text problems in " << texts.languages().size() << " languages\n";
    if (!levelErrors.empty()) err << levelErrors.size() << " problems in levels, pictures and links\n";
    if (!errors.empty() || !textErrors.empty() || !levelErrors.empty()) return 1;
    // The only output on the normal stream; problems go to err.
    out << "content ok: " << engine.catalogue().entries().size() << " scenes\n";
    return 0;
}

}  // namespace app
