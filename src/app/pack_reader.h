#pragma once
// Reads one level pack folder and checks what the game will play from it:
//   pack.json  { "id": "myPhotos", "title": "My Photos", "card": "card.png" }  (card optional)
//   1/ .. N/   one folder per level (N from 1 to 24) as `levelgen import` or `levelgen photo`
//              writes it: left.webp, right.webp, thumb.webp, diffs.json (a pack made
//              before thumbnails were WebP carries thumb.png, which serves as well)
// The pictures must be whole (a PNG, JPEG or WebP that is not cut short) and diffs.json must
// be exactly fifteen difference objects (name, position, BoxCollider2D size, ObjectHit) on
// the left picture: the level scene includes it, so nothing else may come in that way.
#include <optional>
#include <string>
#include <vector>

#include "progress/installed_packs.h"

namespace app {

// A level's thumbnail as the scenes name it, and the name it has in older packs.
inline constexpr const char* kThumbnail = "thumb.webp";
inline constexpr const char* kOlderThumbnail = "thumb.png";

struct PackFolder {
    game::InstalledPack pack;
    std::string dir;   // the folder, as given
    std::string card;  // the card picture's file; the first level's thumbnail when none is named
    std::vector<std::string> thumbnails;  // each level's thumbnail file, level 1 first
};

// The pack, or nullopt with `problem` set to one line naming the file at fault and what is wrong.
std::optional<PackFolder> readPackFolder(const std::string& dir, std::string& problem);

}  // namespace app
