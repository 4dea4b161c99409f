#pragma once
// Pictures as textures of one renderer: each picture is decoded and uploaded once, and kept
// until a scene load finds that no object uses it any more.
//
// Decoding (picture_file.h) is most of the cost of showing a scene, so it happens off
// the calling thread and in parallel: preload() decodes the pictures a frame needs at once
// on worker threads and waits for them; preloadInBackground() hands the rest (closed panels,
// inactive objects) to background workers while the game runs, and uploadDecoded() turns
// their results into textures a few at a time. Textures are only ever created on the calling
// thread, the only one that may touch the renderer. A picture nobody preloaded (set by code
// at run time) is decoded on first use; one still in the background is waited for.
// A build without threads (compat/threads.h) decodes on the calling thread: preload() all
// at once, background pictures one or more per uploadDecoded() call.
// With a software renderer, whose textures are plain memory, a picture decoded for a frame
// is decoded straight into its texture (made and locked on the calling thread first): no
// copy is made and no buffer of its size is mapped besides the texture's own.
#include <SDL.h>

#include <condition_variable>
#include <list>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "picture_file.h"

namespace dt::sdl {

// Output pixels a big picture is drawn at (world pictures that keep their size): such a
// picture is reduced to exactly this size, so it is drawn 1:1.
struct PictureSize {
    int w = 0, h = 0;
};

class TextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;  // null when the picture could not be loaded
        int width = 0, height = 0;
        bool opaque = false;             // no alpha channel: may be drawn without blending
        bool uniform = false;            // every pixel is `colour`: may be drawn as a filled box
        SDL_Color colour{};
        float scale = 1;                 // texture pixels per picture pixel (below 1: reduced)
        float forOutputScale = 1;        // the output scale it was reduced for
    };
    using Size = PictureSize;
    using Sizes = std::unordered_map<std::string, PictureSize>;
    // Turns a content path ("ui/panel.webp") into a file path; empty when absent. Called on
    // the calling thread only.
    using Resolver = std::function<std::string(const std::string&)>;
    // Receives one line per picture that cannot be loaded (on the calling thread).
    using Reporter = std::function<void(const std::string&)>;

    TextureCache(SDL_Renderer* renderer, Resolver resolve, Reporter report);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture's texture, decoding it now when needed. A picture that failed stays failed
    // (reported once) until it is dropped by retainOnly.
    const Texture& get(const std::string& path);
    // Decodes every picture of `paths` not yet cached on up to `threads` workers (0: one per
    // core, at most 8), waits for them, and uploads them. The calling thread decodes too, or
    // first runs `meanwhile` (other work of the same frame) when one is given.
    void preload(const std::vector<std::string>& paths, unsigned threads = 0, const Sizes& sizes = {},
                 const std::function<void()>& meanwhile = {});
    // Queues every picture of `paths` not yet cached or queued for background decoding.
    // Pictures of kDeferPixels or more (by their file's header) are left to be decoded when
    // first drawn: held ahead of time, full-screen art that may never show (an
    // advertisement's, a loading screen's) would cost megabytes each. Smaller ones (a panel's
    // wide ribbon) are decoded ahead, so the frame that first shows them does not.
    static constexpr long long kDeferPixels = 1 << 20;
    void preloadInBackground(const std::vector<std::string>& paths);
    // Uploads decoded background pictures: at least one when any is ready, then more while
    // `budgetSeconds` of this call are left. Returns how many are still queued or decoding.
    size_t uploadDecoded(double budgetSeconds = 0.004);
    // Big pictures (kBigPicture pixels or more on a side) are kept at no more than this many
    // texture pixels per picture pixel: the output's pixels per logical pixel, so a small
    // window does not hold full-screen art at full size (and full-screen art is drawn 1:1).
    // When the window grows by more than kRedecodeAbove, pictures reduced for the smaller
    // one are dropped and decoded again on use; returns whether any were.
    static constexpr int kBigPicture = 512;
    static constexpr float kRedecodeAbove = 1.06f;
    // A picture reduced to more than this share of its pixels is held whole instead.
    static constexpr double kKeepWholeAbove = 0.75;
    bool setDecodeScale(float outputScale);
    float decodeScale() const { return decodeScale_; }
    // Frees every texture whose picture is not in `keep`; background work for other
    // pictures is dropped.
    void retainOnly(const std::set<std::string>& keep);
    bool has(const std::string& path) const { return textures_.count(path) != 0; }
    size_t size() const { return textures_.size(); }

    // One picture file decoded into 32-bit ARGB pixels: a surface of its own, or the locked
    // texture it was decoded into (`ok` false with `error` set when it cannot be read), with
    // what the painter may take short cuts on.
    struct Decoded {
        bool ok = false;
        SDL_Surface* surface = nullptr;
        SDL_Texture* texture = nullptr;  // decoded into; locked until uploaded
        PixelBuffer pixels;              // where the decoder writes
        bool opaque = false, uniform = false;
        SDL_Color colour{};
        float scale = 1, forOutputScale = 1;
        bool refused = false;  // its header claims more pixels than a picture may have
        std::string error = "not found in the content folders";
    };
    // Safe on any thread; big pictures are reduced to `size` when given and smaller, else to
    // `maxScale` (see setDecodeScale).
    static Decoded decode(const std::string& file, float maxScale = 1, Size size = {});
    // The size a picture of `picture` pixels is held at (see decode).
    static Size heldSize(Size picture, float maxScale, Size wanted);

private:
    struct Job {
        std::string path, file;
        Decoded result;
        Size size;
        bool started = false, done = false;
        bool dropped = false;  // no scene wants it any more: freed when it finishes
        bool deferred = false; // big: left to be decoded when drawn
    };
    Texture upload(const std::string& path, Decoded& d);
    // What decode does, in two steps: first the size from the file's header and, given a
    // (software) renderer, a locked texture of that size to decode into (calling thread);
    // then the decoding, on any thread.
    static Decoded prepare(const std::string& file, float maxScale, Size size, SDL_Renderer* into);
    static void finish(Decoded& d, const std::string& file);
    // Textures of this renderer are plain memory that may be decoded into.
    SDL_Renderer* decodeTarget() const { return software_ ? renderer_ : nullptr; }
    void startWorkers();
    void workerLoop();
    // Decodes a queued job (a worker's, or the calling thread's without workers); `lock`
    // holds mutex_ and is let go while it decodes.
    void decodeBackgroundJob(Job& job, std::unique_lock<std::mutex>& lock);
    // Takes the job of `path` out of the background queue (waiting while it decodes);
    // false when there is none.
    bool takeBackgroundJob(const std::string& path, Job& out);

    SDL_Renderer* renderer_;
    bool software_ = false;
    Resolver resolve_;
    Reporter report_;
    std::unordered_map<std::string, Texture> textures_;
    float decodeScale_ = 1;  // read by workers under mutex_

    // Background decoding: jobs in queue order (a list, so a worker's job stays put while
    // others come and go); workers take the first not started.
    std::mutex mutex_;
    std::condition_variable wake_;      // workers: a job was queued, or stop
    std::condition_variable finished_;  // callers: a job finished
    std::list<Job> background_;
    bool stop_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace dt::sdl
