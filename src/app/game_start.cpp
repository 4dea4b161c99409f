/*
 * Builds a ready engine from the command-line options and puts it at its first scene. The order
 * carries the dependencies: content folders and pack aliases go into the configuration before the
 * engine is made from it, the log opens before anything is written to it, and the catalogue is
 * loaded before packs add their scenes. The first scene comes last, when packs, player options and
 * language are in place. Failures leave as exceptions, so a caller gets a started engine or none.
 */
#include "app/game_start.h"

#include "app/ad_network_setup.h"
#include "app/content_roots.h"
#include "app/data_folder.h"
#include "app/pack_install.h"
#include "game/register_game.h"
#include "progress/player_options.h"
#include "platform/engine.h"

namespace app {

namespace {
std::string joined(const std::vector<std::string>& folders) {
    std::string out;
    for (const auto& f : folders) out += (out.empty() ? "" : ", ") + f;
    return out;
}
}  // namespace

std::unique_ptr<dt::Engine> makeEngine(const Options& options, std::unique_ptr<dt::Backend> backend) {
    dt::EngineConfig config;
    config.dataDir = prepareDataFolder(options.dataDir);
    config.contentRoots = contentRoots(options.contentRoots);
    // The packs are read once and used twice: here for the file aliases, and in installPacks for
    // the scenes and the log lines.
    const FoundPacks packs = readPacks(packFolders(options.packs));
    mountPacks(config, packs.packs);
    auto engine = std::make_unique<dt::Engine>(config, std::move(backend));
    openLogFile(engine->log(), options.dataDir);
    engine->log().line("content: " + joined(config.contentRoots));
    game::registerGameComponents();
    installAdNetwork(*engine, options);
    // Must come before installPacks, because it assigns the whole catalogue and would discard
    // scenes added earlier.
    loadCatalogue(*engine);
    installPacks(*engine, packs);
    // The result is unused: the call opens the store at this point, ahead of the player options.
    engine->prefs();
    game::applyPlayerOptions(*engine);
    // Runs after the player options, so a language from the command line is the last one set.
    if (!options.language.empty() && !engine->setLanguage(options.language)) {
        std::string known;
        for (const auto& l : engine->strings().languages()) known += " " + l.code;
        throw std::runtime_error("--language " + options.language + ": no such language (there are" + known + " " +
                                 std::string(dt::Strings::kPseudo) + ")");
    }
    startFirstScene(*engine, options.scene);
    return engine;
}

void loadCatalogue(dt::Engine& engine) {
    const std::string& name = engine.config().catalogueFile;
    std::string path = engine.resolveContent(name);
    if (path.empty()) {
        const std::string roots = joined(engine.config().contentRoots);
        throw std::runtime_error("no " + name + " in the content folders (" + (roots.empty() ? "none" : roots) +
                                 ")");
    }
    engine.catalogue() = dt::Catalogue::load(path);
}

void startFirstScene(dt::Engine& engine, const std::string& scene) {
    const dt::Catalogue& catalogue = engine.catalogue();
    if (scene.empty()) {
        // Null when the catalogue is empty, which would otherwise be dereferenced below.
        const dt::SceneEntry* first = catalogue.at(0);
        if (!first) throw std::runtime_error("the scene catalogue lists no scenes");
        engine.loadSceneNow(first->name);
        return;
    }
    // Checked up front so that a mistyped name gets its own exception type instead of failing
    // during the load.
    if (!catalogue.find(scene))
        throw UnknownSceneError("--scene " + scene + ": no scene of that name in the catalogue (" +
                                std::to_string(catalogue.entries().size()) + " scenes)");
    engine.startAt(scene);
}

}  // namespace app
