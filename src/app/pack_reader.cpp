/*
 * Turns one pack folder into a PackFolder, or into a single line saying why it cannot be used.
 * readPackFolder is the way in. It calls read, which checks the manifest first, then counts the
 * level folders, checks the files of each level in number order and settles the card picture last.
 * Every check reports through fail, which throws a Problem, so the first fault ends the work and
 * no half-filled pack gets out. Pictures are judged by a few bytes at their start and end and are
 * not decoded.
 */
#include "app/pack_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "progress/pref_keys.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Applies to pack.json and to every diffs.json, since both are read through readSmallFile.
constexpr std::uintmax_t kMaxJsonBytes = 256 * 1024;
// Counted in bytes, not letters: a title of two-byte UTF-8 letters may have 32 of them.
constexpr std::size_t kMaxTitleBytes = 64;
constexpr int kDifferences = 15;
constexpr int kMaxPictureSide = 8192;
// Where the left picture lies in the world (the level scene's placement), with a margin.
constexpr double kPictureLeft = -9.5, kPictureRight = -0.1, kPictureBottom = -4.13, kPictureTop = 5.3;
// Widens each edge, so a difference may have x from -9.51 to -0.09 and y from -4.14 to 5.31.
constexpr double kMargin = 0.01;

// Not derived from std::exception, so the json handler in parseJson lets it through with its
// message unchanged.
struct Problem {
    std::string what;
};

// Because it never returns, a function such as checkPicture can end on a call to it without a
// return value.
[[noreturn]] void fail(const fs::path& file, const std::string& what) { throw Problem{file.string() + ": " + what}; }

std::string readSmallFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) fail(file, "missing");
    // The size is tested before the buffer is allocated, so an oversized file costs no memory. An
    // empty file passes here and is turned down later by the JSON parser.
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size > kMaxJsonBytes) fail(file, "larger than " + std::to_string(kMaxJsonBytes / 1024) + " KB");
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) fail(file, "cannot be read");
    return text;
}

json parseJson(const fs::path& file) {
    try {
        return json::parse(readSmallFile(file));
    } catch (const json::exception& e) {
        fail(file, std::string("not valid JSON (") + e.what() + ")");
    }
}

// Each high byte is widened before its shift, because a byte of 0x80 or more shifted by 24 would
// overflow a signed int. Bytes 00 00 04 00 give 1024.
std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// A picture the game can decode and that was written to its end: PNG (its IEND chunk last),
// JPEG (its end marker last) or WebP (its RIFF size the file's). Returns width and height
// for PNG (0 x 0 for the others, whose size the decoder checks).
std::array<int, 2> checkPicture(const fs::path& file) {
    // The format is taken from the content, not the extension, so a PNG stored as left.webp is
    // accepted as a PNG.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) fail(file, "missing picture");
    const std::uintmax_t size = fs::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach the end of a PNG's height field: signature at 0, chunk type at 12, width at
    // 16, height at 20. 12 bytes are one whole IEND chunk: length, type at 4, checksum.
    unsigned char head[24] = {}, tail[12] = {};
    // ec is tested first because size means nothing after an error. The minimum of 36 bytes also
    // keeps the subtraction in the seek below from wrapping.
    if (ec || size < sizeof head + sizeof tail || !in.read(reinterpret_cast<char*>(head), sizeof head))
        fail(file, "not a picture (too short)");
    in.seekg(static_cast<std::streamoff>(size - sizeof tail));
    if (!in.read(reinterpret_cast<char*>(tail), sizeof tail)) fail(file, "cannot be read");
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head, kPng, 8) == 0) {
        if (std::memcmp(head + 12, "IHDR", 4) != 0) fail(file, "a PNG without its header chunk");
        if (std::memcmp(tail + 4, "IEND", 4) != 0) fail(file, "a PNG cut short (no IEND chunk at its end)");
        const std::uint32_t w = bigEndian32(head + 16), h = bigEndian32(head + 20);
        // The values are still unsigned here, so a huge width is refused rather than turning
        // negative, and both fit an int when returned.
        if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide)
            fail(file, "a PNG of " + std::to_string(w) + "x" + std::to_string(h) + " (1 to " +
                           std::to_string(kMaxPictureSide) + " pixels a side)");
        return {static_cast<int>(w), static_cast<int>(h)};
    }
    if (head[0] == 0xff && head[1] == 0xd8) {
        // The marker must be the file's last two bytes; a JPEG with anything after it is refused.
        if (tail[10] != 0xff || tail[11] != 0xd9) fail(file, "a JPEG cut short (no end marker)");
        return {0, 0};
    }
    if (std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WEBP", 4) == 0) {
        // RIFF stores its size low byte first and leaves out the first 8 bytes, so a 1000-byte
        // file holds 992. Adding 8ull makes the sum 64-bit, so it cannot wrap near 4 GB.
        const std::uint32_t riff = head[4] | (head[5] << 8) | (head[6] << 16) | (std::uint32_t{head[7]} << 24);
        if (riff + 8ull != size) fail(file, "a WebP cut short");
        return {0, 0};
    }
    fail(file, "not a PNG, JPEG or WebP picture");
}

bool isNumber(const json& v) { return v.is_number(); }

// diffs.json exactly as the level tools write it: fifteen objects Diff01..Diff15, each at a
// point on the left picture with a BoxCollider2D of positive size and an ObjectHit.
void checkDiffObjects(const fs::path& file) {
    const json j = parseJson(file);
    // Indexing a const json needs the key to exist, so contains comes before each access. Keep
    // that order: readPackFolder does not catch json exceptions.
    if (!j.is_object() || j.size() != 1 || !j.contains("objects") || !j["objects"].is_array())
        fail(file, "needs exactly one key, \"objects\", a list");
    const json& objects = j["objects"];
    if (objects.size() != kDifferences)
        fail(file, "holds " + std::to_string(objects.size()) + " difference objects, needs " + std::to_string(kDifferences));
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Index 0 gives Diff01 and index 9 gives Diff10, so the list must also be in number order.
        const std::string name = (i + 1 < 10 ? "Diff0" : "Diff") + std::to_string(i + 1);
        const std::string where = "object " + name + ": ";
        const json& o = objects[i];
        // Three keys in all, with these three present, leaves no room for another. A missing name
        // reads as null and fails the comparison.
        if (!o.is_object() || o.size() != 3 || o.value("name", json()) != name || !o.contains("position") ||
            !o.contains("components"))
            fail(file, "object " + std::to_string(i + 1) + " must be {\"name\": \"" + name +
                           "\", \"position\": [...], \"components\": [...]} and nothing else");
        const json& p = o["position"];
        // A third coordinate is accepted, but only x and y are held to the picture's range.
        if (!p.is_array() || p.size() < 2 || p.size() > 3 || !std::all_of(p.begin(), p.end(), isNumber))
            fail(file, where + "\"position\" must be [x, y] or [x, y, z]");
        const double x = p[0].get<double>(), y = p[1].get<double>();
        if (x < kPictureLeft - kMargin || x > kPictureRight + kMargin || y < kPictureBottom - kMargin ||
            y > kPictureTop + kMargin)
            fail(file, where + "position lies outside the left picture");
        const json& c = o["components"];
        // Compared as a whole object, so an ObjectHit with any further key is refused.
        const json hit = {{"type", "ObjectHit"}};
        if (!c.is_array() || c.size() != 2 || !c[0].is_object() || c[0].size() != 2 ||
            c[0].value("type", json()) != "BoxCollider2D" || !c[0].contains("size") || c[1] != hit)
            fail(file, where + "components must be a BoxCollider2D with a size, then an ObjectHit, and nothing else");
        const json& s = c[0]["size"];
        // The limits are the picture's own sides plus the margin: 9.41 wide and 9.44 high.
        if (!s.is_array() || s.size() != 2 || !std::all_of(s.begin(), s.end(), isNumber) || !(s[0].get<double>() > 0) ||
            !(s[1].get<double>() > 0) || s[0].get<double>() > kPictureRight - kPictureLeft + kMargin ||
            s[1].get<double>() > kPictureTop - kPictureBottom + kMargin)
            fail(file, where + "the collider size must be two positive numbers within the picture");
    }
}

// The level's thumbnail: kThumbnail, else the older kOlderThumbnail; the file must be whole.
fs::path checkThumbnail(const fs::path& level) {
    std::error_code ec;
    fs::path thumbnail = level / kThumbnail;
    // The older name is tried only when the current one is absent; a damaged thumb.webp is not
    // replaced by it. With neither there, the path stays thumb.webp and the problem line names
    // that.
    if (!fs::exists(thumbnail, ec) && fs::exists(level / kOlderThumbnail, ec)) thumbnail = level / kOlderThumbnail;
    checkPicture(thumbnail);
    return thumbnail;
}

// The level's thumbnail file once every file of the level passes.
fs::path checkLevel(const fs::path& level) {
    const std::array<int, 2> left = checkPicture(level / "left.webp");
    const std::array<int, 2> right = checkPicture(level / "right.webp");
    // Only PNG sizes are read, so two JPEG or WebP pictures compare equal as 0x0 and pass this
    // test.
    if (left != right)
        fail(level / "right.webp", std::to_string(right[0]) + "x" + std::to_string(right[1]) + ", left.webp is " +
                                      std::to_string(left[0]) + "x" + std::to_string(left[1]));
    const fs::path thumbnail = checkThumbnail(level);
    checkDiffObjects(level / "diffs.json");
    return thumbnail;
}

// A file a pack names: a plain relative path that stays inside the pack.
fs::path fileInPack(const fs::path& dir, const fs::path& manifest, const std::string& name) {
    const fs::path rel(name);
    // An absolute path would replace dir when joined, and a root name covers forms such as "C:x"
    // on Windows. ".." is matched as a whole part: "a/../b" is refused, "a..b.png" is not.
    if (name.empty() || rel.is_absolute() || rel.has_root_name() ||
        std::any_of(rel.begin(), rel.end(), [](const fs::path& part) { return part == ".."; }))
        fail(manifest, "\"card\" must name a file inside the pack folder, found \"" + name + "\"");
    return dir / rel;
}

// Accepts "1" to "99". Refusing a leading zero gives each level one spelling, and two digits at
// most keep std::stoi within range.
bool isLevelFolderName(const std::string& name) {
    return !name.empty() && name.size() <= 2 && name[0] != '0' &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The level count: folders 1..N, none missing, N from 1 to 24.
int countLevels(const fs::path& dir) {
    int highest = 0;
    std::error_code ec;
    // ec covers only opening the folder, and the loop is then empty. Errors while stepping through
    // entries throw filesystem_error, which readPackFolder catches.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && isLevelFolderName(name)) highest = std::max(highest, std::stoi(name));
    }
    // Must come before the test for no levels, or an unreadable folder would be reported as one
    // without level 1.
    if (ec) fail(dir, "cannot list the folder (" + ec.message() + ")");
    if (highest == 0) fail(dir / "1", "missing: a pack needs levels in folders 1, 2, ... (at most 24)");
    if (highest > game::kLevelsPerChapter)
        fail(dir / std::to_string(highest), "a pack holds at most " + std::to_string(game::kLevelsPerChapter) + " levels");
    // The highest number sets the count, so folders 1, 2 and 4 fail here on 3.
    for (int n = 1; n <= highest; ++n)
        if (!fs::is_directory(dir / std::to_string(n), ec))
            fail(dir / std::to_string(n), "missing level folder (the pack has a level " + std::to_string(highest) + ")");
    return highest;
}

PackFolder read(const std::string& folder) {
    const fs::path dir(folder);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) fail(dir, "no such folder");
    const fs::path manifest = dir / "pack.json";
    const json j = parseJson(manifest);
    if (!j.is_object()) fail(manifest, "must be an object with \"id\" and \"title\"");
    // Unknown keys are refused before any value is read, so a misspelt "card" is reported instead
    // of being ignored.
    for (const auto& [key, value] : j.items())
        if (key != "id" && key != "title" && key != "card") fail(manifest, "unknown key \"" + key + "\"");
    PackFolder out;
    out.dir = folder;
    if (!j.contains("id") || !j["id"].is_string()) fail(manifest, "needs \"id\", a string");
    out.pack.id = j["id"].get<std::string>();
    if (!game::isSafePackId(out.pack.id))
        fail(manifest, "\"id\" \"" + out.pack.id +
                           "\" must be 1 to 32 letters and digits starting with a lowercase letter, and not a "
                           "built-in chapter's id or \"classic\"");
    if (!j.contains("title") || !j["title"].is_string() || j["title"].get<std::string>().empty())
        fail(manifest, "needs \"title\", a text that is not empty");
    out.pack.title = j["title"].get<std::string>();
    if (out.pack.title.size() > kMaxTitleBytes)
        fail(manifest, "\"title\" is longer than " + std::to_string(kMaxTitleBytes) + " bytes");
    out.pack.levels = countLevels(dir);
    // Filled in level order, so level n's thumbnail is at index n - 1.
    for (int n = 1; n <= out.pack.levels; ++n) out.thumbnails.push_back(checkLevel(dir / std::to_string(n)).string());
    if (j.contains("card")) {
        if (!j["card"].is_string()) fail(manifest, "\"card\" must be a file name");
        const fs::path card = fileInPack(dir, manifest, j["card"].get<std::string>());
        checkPicture(card);
        out.card = card.string();
    } else {
        // front() has an element because countLevels returns at least 1.
        out.card = out.thumbnails.front();
    }
    return out;
}

}  // namespace

// `problem` is written only on failure and keeps its old content on success.
std::optional<PackFolder> readPackFolder(const std::string& dir, std::string& problem) {
    try {
        return read(dir);
    } catch (const Problem& p) {
        problem = p.what;
    } catch (const fs::filesystem_error& e) {
        problem = dir + ": " + e.what();
    }
    return std::nullopt;
}

}  // namespace app
