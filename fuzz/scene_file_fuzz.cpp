// libFuzzer target: any bytes as a scene file of the game's real component set, loaded as
// a scene the way the engine loads one. Broken content must end in a SceneError (a clear
// file:line message), never a crash, a hang or a leak.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/register_game.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene_error.h"

namespace {

namespace fs = std::filesystem;

struct FuzzEngine {
    fs::path root;
    std::unique_ptr<dt::Engine> engine;

    FuzzEngine() {
        game::registerGameComponents();
        std::string pattern = (fs::temp_directory_path() / "dt-fuzz-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        fs::create_directories(root / "scenes");
        std::ofstream(root / "catalogue.json") << R"({"scenes": [{"name": "Fuzz", "file": "scenes/fuzz.json"}]})";
        dt::EngineConfig config;
        config.contentRoots = {root.string()};
        config.dataDir = (root / "data").string();
        engine = std::make_unique<dt::Engine>(std::move(config), std::make_unique<dt::HeadlessBackend>());
        engine->log().setEcho(false);
        engine->catalogue() = dt::Catalogue::load((root / "catalogue.json").string());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzEngine fuzz;
    {
        std::ofstream out(fuzz.root / "scenes" / "fuzz.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        fuzz.engine->loadSceneNow("Fuzz");
        fuzz.engine->frame(dt::HeadlessBackend::kFrameSeconds);
    } catch (const dt::SceneError&) {
    }
    return 0;
}
