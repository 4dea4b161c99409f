/*
 * Turns a level held in memory into the files of its folder, and reads or checks those files
 * again. A region's pixel rectangle takes two paths: unchanged into level.json, and through
 * WorldMapping as a centre and size into diffs.json. The checker runs the same conversion as the
 * writer, so diffs.json must always match what level.json implies. Malformed level.json input ends
 * in an Error with the path and key, while the checker collects its findings as text and returns
 * them.
 */
#include "level_files.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "error.h"
#include "picture_writer.h"
#include "png_writer.h"
#include "shapes.h"

namespace levelgen {
namespace {

using nlohmann::json;

// Lossy WebP at 90: a full-size pair takes about a fifth of its lossless size, and what the
// encoder changes stays under what a player sees (`levelgen check` judges the decoded pixels).
constexpr int kLevelPictureQuality = 90;

// World values with four decimals keep the files short and stable.
double round4(double v) { return std::round(v * 10000.0) / 10000.0; }

// Tested once after the write: a failed open leaves the stream in a failed state, the output then
// does nothing, and both cases end in this one Error.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::trunc);
    out << text << '\n';
    if (!out) throw Error(path + ": cannot write file");
}

// The single source of diffs.json's content, used for writing and for checking, so a change here
// makes diffs.json files written earlier fail checkDiffObjects. Objects keep the order of the
// regions.
json diffObjects(const LevelData& level) {
    WorldMapping map{level.width, level.height};
    json objects = json::array();
    for (const Region& r : level.regions) {
        // Rectangles are stored by corner but the scene places objects by centre. Dividing by 2.0
        // keeps half pixels: x = 100 and w = 51 give 125.5, not 125.
        double cx = r.rect.x + r.rect.w / 2.0, cy = r.rect.y + r.rect.h / 2.0;
        objects.push_back({
            {"name", r.name},
            {"position", {round4(map.x(cx)), round4(map.y(cy)), 0}},
            {"components",
             {{{"type", "BoxCollider2D"}, {"size", {round4(map.w(r.rect.w)), round4(map.h(r.rect.h))}}},
              {{"type", "ObjectHit"}}}},
        });
    }
    // A braced list holding one string-and-value pair becomes a JSON object with the key
    // "objects", not a nested list.
    return {{"objects", objects}};
}

// Keeps whole pixels, so reading the file back gives exactly the same rectangles and the world
// values can be worked out again from them.
json levelJson(const LevelData& level) {
    json regions = json::array();
    for (const Region& r : level.regions)
        regions.push_back({{"name", r.name}, {"x", r.rect.x}, {"y", r.rect.y}, {"w", r.rect.w},
                           {"h", r.rect.h}, {"kind", r.kind}});
    json out = {{"set", level.set}, {"level", level.level}, {"width", level.width},
                {"height", level.height}, {"regions", regions}};
    // Left out when empty; readLevelJson treats the key as optional, so an empty setting survives
    // the round trip.
    if (!level.setting.empty()) out["setting"] = level.setting;
    return out;
}

// Returns a reference into j, so the parsed document must outlive the result. A parent that is not
// an object is reported as a missing key, in place of the JSON library's own exception.
const json& need(const json& j, const char* key, const std::string& where) {
    if (!j.is_object() || !j.contains(key)) throw Error(where + ": missing key \"" + key + "\"");
    return j.at(key);
}

// Accepts 12 but not 12.0 or "12": a number written with a fraction is stored as floating point
// and fails the integer test.
int needInt(const json& j, const char* key, const std::string& where) {
    const json& v = need(j, key, where);
    if (!v.is_number_integer()) throw Error(where + ": key \"" + key + "\" must be an integer");
    return v.get<int>();
}

}  // namespace

// Two digits are a minimum, not a limit: index 8 gives Diff09, 9 gives Diff10 and 99 gives
// Diff100. The buffer holds the four letters, the longest int and the closing zero.
std::string regionName(int index) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "Diff%02d", index + 1);
    return buf;
}

Surface makeThumbnail(const Surface& picture) {
    const int w = 256;
    // The height follows the picture's shape: 2048 x 2054 gives 256.75, rounded to 257.
    const int h = static_cast<int>(std::lround(256.0 * picture.height() / picture.width()));
    Surface thumb(w, h, true);
    Context cr(thumb);
    // The clip is set before the scaling below, so the corner radius is 18 thumbnail pixels
    // whatever the picture's size.
    roundedRect(cr, 0, 0, w, h, 18);
    cairo_clip(cr);
    // Each axis has its own factor because the height was rounded; the picture then fills the
    // thumbnail to its last row.
    cairo_scale(cr, static_cast<double>(w) / picture.width(), static_cast<double>(h) / picture.height());
    cairo_set_source_surface(cr, picture.get(), 0, 0);
    // The filter belongs to the source pattern, and setting a source installs a new pattern, so
    // this must follow the call above.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    return thumb;
}

void writeLevelFiles(const std::string& dir, const LevelData& level, const Surface& left, const Surface& right) {
    writeLevelPicture(left, dir + "/left", kLevelPictureQuality);
    writeLevelPicture(right, dir + "/right", kLevelPictureQuality);
    // Pictures of the earlier PNG format would otherwise linger in a reused folder.
    std::error_code ec;
    // With the error code passed in, a file that is not there, the normal case in a new folder,
    // does not throw.
    for (const char* old : {"/left.png", "/right.png"}) std::filesystem::remove(dir + old, ec);
    // A chapter menu shows 24 thumbnails at once: as WebP they decode in about half the time.
    writeUiPicture(makeThumbnail(left), dir + "/thumb", kPaintedArtQuality);
    writeText(dir + "/diffs.json", diffObjects(level).dump(1));
    writeText(dir + "/level.json", levelJson(level).dump(1));
}

std::vector<std::string> checkDiffObjects(const std::string& path, const LevelData& level, const std::string& label) {
    std::vector<std::string> failures;
    auto fail = [&](const std::string& what) { failures.push_back(label + ": diffs.json: " + what); };
    std::ifstream in(path);
    json j;
    try {
        // A file that could not be opened reads as empty input, so it also ends up as the parse
        // failure below.
        j = json::parse(in);
    } catch (const json::parse_error& e) {
        fail(std::string("not valid JSON (") + e.what() + ")");
        return failures;
    }
    const json expected = diffObjects(level);
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        fail("needs a list \"objects\"");
        return failures;
    }
    const json& objects = j["objects"];
    // Equal lengths are settled first because the loop below uses one index for both lists.
    if (objects.size() != expected["objects"].size()) {
        fail("has " + std::to_string(objects.size()) + " objects, level.json has " +
             std::to_string(expected["objects"].size()) + " regions");
        return failures;
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const json& want = expected["objects"][i];
        std::string name = want["name"].get<std::string>();
        // Compares whole objects by position, so two regions in swapped order give two failures,
        // and an extra key counts as a difference. Exact comparison works because the expected
        // numbers went through the same rounding as the written ones.
        if (objects[i] != want) fail(name + ": differs from its region in level.json (name, place, collider or ObjectHit)");
    }
    return failures;
}

LevelData readLevelJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw Error(path + ": cannot open file");
    json j;
    try {
        j = json::parse(in);
    } catch (const json::parse_error& e) {
        throw Error(path + ": not valid JSON (" + e.what() + ")");
    }
    LevelData level;
    const json& set = need(j, "set", path);
    if (!set.is_string()) throw Error(path + ": key \"set\" must be a string");
    level.set = set.get<std::string>();
    level.level = needInt(j, "level", path);
    level.width = needInt(j, "width", path);
    level.height = needInt(j, "height", path);
    if (j.contains("setting")) {
        if (!j["setting"].is_string()) throw Error(path + ": key \"setting\" must be a string");
        level.setting = j["setting"].get<std::string>();
    }
    const json& regions = need(j, "regions", path);
    if (!regions.is_array()) throw Error(path + ": key \"regions\" must be a list");
    for (std::size_t i = 0; i < regions.size(); ++i) {
        std::string where = path + ": regions[" + std::to_string(i) + "]";
        const json& r = regions[i];
        Region region;
        const json& name = need(r, "name", where);
        if (!name.is_string()) throw Error(where + ": key \"name\" must be a string");
        region.name = name.get<std::string>();
        // A braced list is evaluated left to right, so a region lacking several of these keys is
        // reported by the first one missing.
        region.rect = {needInt(r, "x", where), needInt(r, "y", where), needInt(r, "w", where),
                       needInt(r, "h", where)};
        // Unlike the other region keys, a missing or non-text kind is accepted and leaves the
        // field empty.
        if (r.contains("kind") && r["kind"].is_string()) region.kind = r["kind"].get<std::string>();
        level.regions.push_back(region);
    }
    return level;
}

}  // namespace levelgen
