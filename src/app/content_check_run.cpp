#include "app/content_check_run.h"

#include <ostream>

#include "app/content_roots.h"
#include "app/game_start.h"
#include "game/register_game.h"
#include "platform/content_check.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

namespace app {

int checkContent(const Options& options, std::ostream& out, std::ostream& err) {
    dt::EngineConfig config;
    config.contentRoots = contentRoots(options.contentRoots);
    dt::Engine engine(config, std::make_unique<dt::HeadlessBackend>());
    engine.log().setEcho(false);  // the errors below are the report; the log would repeat them
    game::registerGameComponents();
    loadCatalogue(engine);  // a broken catalogue throws: one line, exit 1
    std::vector<std::string> errors = dt::checkAllScenes(engine);
    for (const auto& e : errors) err << e << '\n';
    if (!errors.empty()) {
        err << errors.size() << " of " << engine.catalogue().entries().size() << " scenes failed to load\n";
        return 1;
    }
    out << "content ok: " << engine.catalogue().entries().size() << " scenes\n";
    return 0;
}

}  // namespace app
