/*
 * Checks level scenes in two phases. Each scene is inspected as it is handed in: its structure is
 * judged at once and its two picture files are only noted down. After the last scene,
 * pictureErrors decodes the noted files on a few threads and compares the sizes within each pair.
 * LevelCheck therefore carries state between calls, and a scene inspected after pictureErrors is
 * not covered by that result. Findings are collected as strings rather than thrown, so one run can
 * report many problems.
 */
#include "app/level_check.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>
#include <thread>

#include "classic/game_manager.h"
#include "platform/catalogue.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/picture_header.h"
#include "platform/scene_object.h"
#include "platform/sdl/picture_file.h"
#include "platform/sprite_renderer.h"
#include "play/game_controller.h"
#include "play/object_hit.h"

namespace app {

namespace {

using Roots = std::vector<std::unique_ptr<dt::SceneObject>>;

// Resolves "A/B/C" by matching a root named "A" and asking it for "B/C". When several roots share
// the name, one that lacks the rest of the path is passed over and the next is tried.
dt::SceneObject* findIn(const Roots& roots, const std::string& path) {
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (const auto& r : roots)
        if (r->name() == first) {
            if (slash == std::string::npos) return r.get();
            if (dt::SceneObject* o = r->find(path.substr(slash + 1))) return o;
        }
    return nullptr;
}

// Goes through the roots in order and returns the first match, or null when no root has one.
template <class T>
const T* findComponent(const Roots& roots) {
    for (const auto& r : roots)
        if (const T* c = r->getComponentInChildren<T>()) return c;
    return nullptr;
}

// One level scene's findings, each starting "file:line: " where the object came from.
class LevelFindings {
public:
    // Keeps references to all three arguments, so it must not outlive the inspect call that makes
    // it.
    LevelFindings(const dt::SceneEntry& entry, const dt::SceneOrigins& origins, std::vector<std::string>& errors)
        : entry_(entry), origins_(origins), errors_(errors) {}

    // Falls back to the scene file without a line when `at` is null or has no recorded origin.
    void add(const dt::SceneObject* at, const std::string& what) {
        std::string where = entry_.file;
        if (auto it = at ? origins_.find(at) : origins_.end(); it != origins_.end())
            where = it->second.file + ":" + std::to_string(it->second.line);
        errors_.push_back(where + ": level scene \"" + entry_.name + "\": " + what);
    }

private:
    const dt::SceneEntry& entry_;
    const dt::SceneOrigins& origins_;
    std::vector<std::string>& errors_;
};

bool inside(const dt::Rect& box, const dt::Rect& picture) {
    constexpr float kSlack = 1e-3f;  // world units: rounding of the written positions
    // Written so that a box of NaN or infinite size is never inside.
    return box.w > 0 && box.h > 0 && box.x >= picture.x - kSlack && box.y >= picture.y - kSlack &&
           box.x + box.w <= picture.x + picture.w + kSlack && box.y + box.h <= picture.y + picture.h + kSlack;
}

// Four significant digits keep the message short, so a box just past the slack can print the same
// edge as the picture.
std::string describe(const dt::Rect& r) {
    auto n = [](float v) {
        char s[32];
        std::snprintf(s, sizeof s, "%.4g", static_cast<double>(v));
        return std::string(s);
    };
    return "(" + n(r.x) + ", " + n(r.y) + ") size " + n(r.w) + " x " + n(r.h);
}

// The picture's rectangle in the world, or nothing when the object shows no picture.
const dt::SpriteRenderer* pictureOf(const dt::SceneObject* o) {
    return o ? o->getComponent<dt::SpriteRenderer>() : nullptr;
}

// The position is the centre of the picture, and a negative scale mirrors it without making its
// size negative. Size 8 x 6 at (2, 0) with scale (-1, 0.5) gives width 8, height 3 and the corner
// (-2, -1.5).
dt::Rect worldRect(const dt::SpriteRenderer& r) {
    const dt::Vec3 p = r.object().worldPosition(), s = r.object().lossyScale();
    const float w = r.size.x * std::fabs(s.x), h = r.size.y * std::fabs(s.y);
    return {p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

// Looks at each difference under "ObjFirst" in full and then compares only the names under
// "ObjSecond". Apart from a missing holder, a finding does not stop the check, so several faults
// in one level are reported together.
void checkDifferences(const Roots& roots, LevelFindings& found) {
    constexpr int kDifferences = game::GameController::kDifferences;
    const dt::SceneObject* first = findIn(roots, "ObjFirst");
    const dt::SceneObject* second = findIn(roots, "ObjSecond");
    const dt::SpriteRenderer* left = pictureOf(findIn(roots, "PictureLeft"));
    if (!first || !second) {
        found.add(nullptr, "has no \"ObjFirst\" and \"ObjSecond\" to hold its differences");
        return;
    }
    // A wrong count is reported at the first difference, whose line leads to the list; an empty
    // holder is reported itself.
    const dt::SceneObject* listAt = first->childCount() > 0 ? first->child(0) : first;
    if (first->childCount() != kDifferences)
        found.add(listAt, "holds " + std::to_string(first->childCount()) + " differences; a level has exactly " +
                              std::to_string(kDifferences));
    std::set<std::string> names;
    for (const auto& d : first->children()) {
        // A repeated name is reported, but its collider and box are still checked.
        if (!names.insert(d->name()).second) found.add(d.get(), "a second difference named \"" + d->name() + "\"");
        const auto* box = d->getComponent<dt::BoxCollider2D>();
        if (!box || !d->getComponent<game::ObjectHit>()) {
            found.add(d.get(), "difference \"" + d->name() + "\" needs a BoxCollider2D and an ObjectHit");
            continue;
        }
        // Without a left picture there is nothing to measure against; inspect reports the missing
        // picture afterwards.
        if (left && !inside(box->worldBox(), worldRect(*left)))
            found.add(d.get(), "the box of difference \"" + d->name() + "\", " + describe(box->worldBox()) +
                                   ", is not inside the left picture, " + describe(worldRect(*left)));
    }
    std::set<std::string> twins;
    for (const auto& d : second->children()) twins.insert(d->name());
    // Compared as sets, so the two holders may list their differences in a different order.
    if (twins != names)
        found.add(second->childCount() > 0 ? second->child(0) : second,
                  "\"ObjSecond\" does not hold the same difference names as \"ObjFirst\"");
}

}  // namespace

// Appends to `errors` and leaves what is already there. The needed parts are checked only for a
// GameController; differences and pictures are checked for scenes of either mode.
void LevelCheck::inspect(const dt::SceneEntry& entry, const Roots& roots, const dt::SceneOrigins& origins,
                         std::vector<std::string>& errors) {
    const auto* controller = findComponent<game::GameController>(roots);
    if (!controller && !findComponent<game::GameManager>(roots)) return;  // not a level scene
    LevelFindings found(entry, origins, errors);
    if (controller)
        for (const game::GameController::ScenePart& part : game::GameController::neededParts()) {
            const dt::SceneObject* o = findIn(roots, part.path);
            // The insert comes last in the condition, so only a part found missing is remembered.
            // Catalogue entries that share one scene file then report each missing part once, not
            // once per level.
            if ((!o || !o->getComponent(part.type)) && toldParts_.insert(entry.file + "\n" + part.path).second)
                found.add(&controller->object(), std::string("its level controller needs \"") + part.path + "\" with its " +
                                                     part.type + " component, which the scene lacks (the level would not start)");
        }
    checkDifferences(roots, found);
    const dt::SpriteRenderer* left = pictureOf(findIn(roots, "PictureLeft"));
    const dt::SpriteRenderer* right = pictureOf(findIn(roots, "PictureRight"));
    if (!left || !right || !left->sprite.valid() || !right->sprite.valid()) {
        found.add(nullptr, "has no pictures (SpriteRenderers on \"PictureLeft\" and \"PictureRight\")");
        return;
    }
    // Reached only when both sprites are valid, so pictureErrors gets complete pairs. Paths are
    // resolved here, and levels that share a picture lead to the same key there.
    pairs_.emplace_back(engine_.resolveContent(left->sprite.path), engine_.resolveContent(right->sprite.path));
}

// The checks go from cheap to costly: file size before the bytes are read, header before the pixel
// buffer is allocated, and the full decode last. Width and height are written only once the header
// has passed.
std::string decodeProblem(const std::string& path, long long& width, long long& height) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return path + ": cannot be read";
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size > dt::kMaxPictureFileBytes)
        return path + ": " + std::to_string(size / (1024 * 1024)) + " MB, more than the " +
               std::to_string(dt::kMaxPictureFileBytes / (1024 * 1024)) + " MB a picture may have";
    in.seekg(0);
    // A failed tellg gives -1, which is clamped to 0 so it cannot turn into a huge allocation; the
    // read below then reports the file.
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return path + ": cannot be read";
    const dt::PictureHeader header = dt::readPictureHeader(bytes);
    if (!header.problem.empty()) return path + ": " + header.problem;
    if (std::string tooLarge = dt::pictureSizeProblem(header); !tooLarge.empty()) return path + ": " + tooLarge;
    // Decoded as the window decodes it, into pixels of the size its header gives.
    width = header.width;
    height = header.height;
    // One 32-bit value per pixel, so a row is width * 4 bytes: 1920 x 1080 needs 2,073,600 values
    // and rows of 7680 bytes. The pixels are thrown away; only the decoder's verdict is wanted.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    const dt::sdl::PixelBuffer into{pixels.data(), static_cast<int>(width * 4), static_cast<int>(width),
                                    static_cast<int>(height)};
    const dt::sdl::PictureDecode decoded = dt::sdl::decodePictureInto(path, into);
    if (!decoded.ok)
        return path + ": a damaged " + std::string(dt::pictureFormatName(header.format)) + " picture (" + decoded.error + ")";
    return "";
}

// Collects the distinct files, decodes them in parallel, then reports on a single thread. Results
// come out in path order, whatever order the threads finish in.
std::vector<std::string> LevelCheck::pictureErrors() const {
    struct Decoded {
        std::string problem;
        long long width = 0, height = 0;
    };
    std::map<std::string, Decoded> pictures;
    for (const auto& [l, r] : pairs_) {
        // Indexing creates an empty entry, and a file used by several levels lands on the same
        // one.
        pictures[l];
        pictures[r];
    }
    std::vector<std::pair<const std::string, Decoded>*> work;
    // Pointers into the map stay valid because nothing is inserted after this point that is not
    // already there.
    for (auto& p : pictures) work.push_back(&p);
    std::atomic<std::size_t> next{0};
    auto decodeAll = [&] {
        // The atomic counter hands each index to one thread, so each entry has a single writer and
        // needs no lock. With 3 files, a thread that draws index 3 or higher stops.
        for (std::size_t i; (i = next++) < work.size();)
            work[i]->second.problem = decodeProblem(work[i]->first, work[i]->second.width, work[i]->second.height);
    };
    // At most four threads decode, counting this one, hence the minus one. Eight cores start 3
    // extra threads; hardware_concurrency may return 0, which counts as 1 and starts none.
    std::vector<std::thread> threads(std::min<std::size_t>(4, std::max(1u, std::thread::hardware_concurrency())) - 1);
    for (auto& t : threads) t = std::thread(decodeAll);
    decodeAll();
    // The results may be read only after every thread has been joined.
    for (auto& t : threads) t.join();

    std::vector<std::string> errors;
    for (const auto& [path, d] : pictures)
        if (!d.problem.empty()) errors.push_back(d.problem);
    std::set<std::pair<std::string, std::string>> told;
    for (const auto& [l, r] : pairs_) {
        const Decoded &a = pictures[l], &b = pictures[r];
        // A file that failed is already reported above and has no dependable size to compare.
        if (!a.problem.empty() || !b.problem.empty() || (a.width == b.width && a.height == b.height)) continue;
        // Levels that use the same two pictures get one message between them.
        if (told.emplace(l, r).second)
            errors.push_back(r + ": is " + std::to_string(b.width) + "x" + std::to_string(b.height) + " pixels, " + l +
                             " is " + std::to_string(a.width) + "x" + std::to_string(a.height) +
                             "; both pictures of a level are one size");
    }
    return errors;
}

}  // namespace app
