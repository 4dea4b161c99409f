#pragma once
// Level packs at start-up: every folder in the user's packs folder
// ($XDG_DATA_HOME/doubletake/packs, else ~/.local/share/doubletake/packs), in name order,
// then each --pack DIR in the order given. Each good pack becomes a chapter of the run: its
// menu and level scenes join the catalogue (after every built-in scene, so build indices
// stay), its files answer for the content paths a chapter's scenes name, and its card joins
// the chapter picker. A broken pack is left out with one log line naming the file; the rest
// of the game starts. An id already taken by an earlier pack leaves the later one out.
#include <string>
#include <vector>

#include "app/pack_reader.h"

namespace dt {
class Engine;
struct EngineConfig;
}  // namespace dt

namespace app {

struct FoundPacks {
    std::vector<PackFolder> packs;
    std::vector<std::string> problems;  // one line per pack left out
};

// The folders to read: the user's packs folder's subfolders, then `fromCommandLine`.
std::vector<std::string> packFolders(const std::vector<std::string>& fromCommandLine);

FoundPacks readPacks(const std::vector<std::string>& folders);

// Makes the pack files answer for "levels/<id>/<n>/...", "packs/<id>/card" (its card
// picture) and the chapter art paths "ui/bg_<id>.webp" (the picker's backdrop serves) and
// "ui/card_<id>.webp" (the empty card frame "ui/card_pack.webp").
void mountPacks(dt::EngineConfig& config, const std::vector<PackFolder>& packs);

// Logs the problems, adds the packs' scenes to the catalogue and records the packs for the
// game (installed_packs.h). Call after the catalogue has loaded, before the first scene.
void installPacks(dt::Engine& engine, const FoundPacks& found);

}  // namespace app
