#pragma once
// A sheet of a set's thumbnails with their regions outlined, to look over a set at once.
#include <string>
#include <vector>

#include "level_files.h"

namespace levelgen {

struct SheetEntry {
    LevelData level;
    const Surface* left;  // the full-size left picture
};

void writeContactSheet(const std::string& path, const std::string& title, const std::vector<SheetEntry>& entries);

}  // namespace levelgen
