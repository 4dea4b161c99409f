/*
 * Loads pictures into textures, reducing big ones to what the output shows. The work has three
 * steps: prepare picks the size, finish decodes the pixels, and upload makes the texture and gives
 * up the decode buffers. Renderer calls stay on the thread that calls the cache, while finish may
 * run on others. Background jobs wait in background_, guarded by mutex_, until uploadDecoded, get
 * or preload takes them; textures_ is used without the lock and belongs to the calling thread.
 */
#include "texture_cache.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "../compat/threads.h"
#include "../picture_header.h"

namespace dt::sdl {

namespace {
unsigned defaultThreads() { return std::clamp(compat::hardwareThreads(), 1u, 8u); }
// Background decoding leaves cores to the game and to the pictures a frame waits for. A
// build without threads has no background workers: uploadDecoded decodes instead.
unsigned backgroundThreads() { return compat::kHasThreads ? std::clamp(compat::hardwareThreads() / 2, 1u, 4u) : 0; }
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Resolver resolve, Reporter report)
    : renderer_(renderer), resolve_(std::move(resolve)), report_(std::move(report)) {
    SDL_RendererInfo info{};
    // A failed query counts as not being a software renderer.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

TextureCache::~TextureCache() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so a worker that has just checked its condition cannot miss the
        // wake-up and sleep on. A decode in progress is finished before its thread joins; only
        // then can the list be read without the lock.
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
    for (Job& j : background_)
        if (j.result.surface) SDL_FreeSurface(j.result.surface);
    for (auto& [path, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

// Picks the size a picture is kept at. A 2000 x 1000 picture that counts as big, with no wanted
// size and maxScale 0.5, comes to 1000 x 500, a quarter of the pixels; it is reduced only if that
// quarter is not above kKeepWholeAbove.
TextureCache::Size TextureCache::heldSize(Size picture, float maxScale, Size wanted) {
    const int w = picture.w, h = picture.h;
    if (w < kBigPicture && h < kBigPicture) return picture;
    const bool sized = wanted.w > 0 && wanted.h > 0;
    // Neither side may be larger than the picture and at least one must be smaller. A wanted 1200
    // x 400 for a 1000 x 800 picture is neither exact nor whole, so maxScale decides.
    const bool exact = sized && wanted.w <= w && wanted.h <= h && (wanted.w < w || wanted.h < h);
    // Wanted at its own size or more (a picture shown enlarged): every pixel is kept.
    const bool whole = sized && wanted.w >= w && wanted.h >= h;
    Size held = picture;
    if (exact) held = wanted;
    else if (maxScale < 1 && !whole)
        held = {std::max(1, static_cast<int>(std::ceil(w * maxScale))), std::max(1, static_cast<int>(std::ceil(h * maxScale)))};
    // Reducing costs a pass over the picture (and some formats a full-size copy): worth it
    // only when it saves a good part of the memory.
    const double kept = double(held.w) * held.h / (double(w) * h);
    return kept > kKeepWholeAbove ? picture : held;
}

// Does what must come before decoding: reads the header, refuses impossible sizes and, given a
// renderer, creates and locks the texture to decode into. With a renderer it has to run on that
// renderer's thread. When the header tells no size, pixels.width stays 0, which finish takes as
// its sign to decode first and measure afterwards.
TextureCache::Decoded TextureCache::prepare(const std::string& file, float maxScale, Size size, SDL_Renderer* into) {
    Decoded d;
    d.forOutputScale = maxScale;
    const PictureHeader header = readPictureHeader(file);
    if (!header.known()) return d;  // a kind whose size only decoding tells
    // A damaged or hostile file may claim any size: refuse it before a pixel is allocated.
    dt::PictureHeader claimed;
    claimed.width = header.width;
    claimed.height = header.height;
    if (std::string problem = pictureSizeProblem(claimed); !problem.empty()) {
        d.refused = true;
        d.error = "its header says it " + problem;
        return d;
    }
    const Size held = heldSize({header.width, header.height}, maxScale, size);
    d.pixels = {nullptr, 0, held.w, held.h};
    // Taken from the width alone, also when the wanted size has other proportions.
    d.scale = float(held.w) / float(header.width);
    if (!into) return d;
    d.texture = SDL_CreateTexture(into, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, held.w, held.h);
    // On success the texture stays locked while finish writes into it, until upload unlocks it. If
    // locking fails the texture is given up and finish allocates a surface instead.
    if (d.texture && SDL_LockTexture(d.texture, nullptr, &d.pixels.pixels, &d.pixels.pitch) != 0) {
        SDL_DestroyTexture(d.texture);
        d.texture = nullptr;
    }
    return d;
}

// Fills the memory chosen by prepare, or a surface of its own, then looks for a single colour. It
// makes no renderer calls, so several threads may run it at once, each on its own Decoded.
void TextureCache::finish(Decoded& d, const std::string& file) {
    if (d.refused) return;
    PictureDecode result;
    if (d.pixels.width == 0) {
        // Its size is known once decoded: held reduced when big.
        d.surface = loadPictureSurface(file, result);
        if (d.surface) {
            const Size held = heldSize({d.surface->w, d.surface->h}, d.forOutputScale, {});
            if (held.w != d.surface->w || held.h != d.surface->h) {
                SDL_Surface* reduced = SDL_CreateRGBSurfaceWithFormat(0, held.w, held.h, 32, SDL_PIXELFORMAT_ARGB8888);
                if (reduced && placePixels(d.surface, {reduced->pixels, reduced->pitch, held.w, held.h})) {
                    d.scale = float(held.w) / float(d.surface->w);
                    // After the swap, reduced names the full-size surface, so the one free below
                    // releases whichever is not kept. If the smaller surface or the copy fails,
                    // the full-size picture stays in use.
                    std::swap(reduced, d.surface);
                }
                SDL_FreeSurface(reduced);
            }
            d.pixels = {d.surface->pixels, d.surface->pitch, d.surface->w, d.surface->h};
        }
    } else {
        if (!d.texture) {
            d.surface = SDL_CreateRGBSurfaceWithFormat(0, d.pixels.width, d.pixels.height, 32, SDL_PIXELFORMAT_ARGB8888);
            if (d.surface) d.pixels = {d.surface->pixels, d.surface->pitch, d.surface->w, d.surface->h};
        }
        if (d.pixels.pixels) result = decodePictureInto(file, d.pixels);
        else result.error = SDL_GetError();
    }
    d.ok = result.ok;
    d.opaque = result.opaque;
    // A locked texture is left alone here, since destroying it is a renderer call; upload does
    // that.
    if (!d.ok) {
        d.error = result.error;
        if (d.surface) SDL_FreeSurface(d.surface);
        d.surface = nullptr;
        return;
    }
    // A picture of one colour (a white box tinted by its image) is cheaper as a filled box;
    // most pictures show a second colour within their first row.
    const auto* px = static_cast<const Uint8*>(d.pixels.pixels);
    const Uint32 first = *reinterpret_cast<const Uint32*>(px);
    d.uniform = true;
    for (int y = 0; y < d.pixels.height && d.uniform; ++y) {
        // Rows are stepped by pitch in bytes, as they may be longer than width * 4. Alpha is
        // compared as well, so a fade within one colour is not uniform.
        const auto* row = reinterpret_cast<const Uint32*>(px + y * d.pixels.pitch);
        d.uniform = std::all_of(row, row + d.pixels.width, [first](Uint32 v) { return v == first; });
    }
    // In ARGB order 0x80FF0000 gives red 255, green 0, blue 0 and alpha 128.
    d.colour = {Uint8((first >> 16) & 255), Uint8((first >> 8) & 255), Uint8(first & 255), Uint8(first >> 24)};
}

// Without a target renderer the pixels land in a surface, which lets background workers call this.
TextureCache::Decoded TextureCache::decode(const std::string& file, float maxScale, Size size) {
    Decoded d = prepare(file, maxScale, size, nullptr);
    finish(d, file);
    return d;
}

bool TextureCache::setDecodeScale(float outputScale) {
    const float s = std::clamp(outputScale, 0.05f, 1.0f);
    {
        // Workers read the scale under the same lock when they start a job.
        std::lock_guard lock(mutex_);
        if (s == decodeScale_) return false;
        decodeScale_ = s;
    }
    // Pictures reduced noticeably below what the output now shows are decoded again; those
    // reduced less, or larger than needed, stay (a resize by a few pixels decodes nothing).
    bool dropped = false;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Pictures held whole have scale 1 and stay, as decoding again would add no detail. A
        // picture decoded for 0.5 goes once 0.5 * kRedecodeAbove is below the new scale.
        if (it->second.scale < 1 && it->second.forOutputScale * kRedecodeAbove < s) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    return dropped;
}

// Ends a decode on the renderer's thread and leaves d without surface or texture, so neither can
// be freed twice. A failure is reported and returns an entry with a null texture.
TextureCache::Texture TextureCache::upload(const std::string& path, Decoded& d) {
    Texture t;
    // Must come before the texture is drawn or destroyed; it also hands the written pixels to the
    // renderer.
    if (d.texture) SDL_UnlockTexture(d.texture);
    if (d.ok) {
        t.texture = d.texture ? d.texture : SDL_CreateTextureFromSurface(renderer_, d.surface);
        t.width = d.pixels.width;
        t.height = d.pixels.height;
        t.opaque = d.opaque;
        t.uniform = d.uniform;
        t.colour = d.colour;
        t.scale = d.scale;
        t.forOutputScale = d.forOutputScale;
        if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        else report_("cannot upload picture " + path + ": " + SDL_GetError());
    } else {
        if (d.texture) SDL_DestroyTexture(d.texture);
        report_("cannot load picture " + path + ": " + d.error);
    }
    if (d.surface) SDL_FreeSurface(d.surface);
    d.surface = nullptr;
    d.texture = nullptr;
    return t;
}

// Tries the cache, then a background job for the same path, and decodes on the spot only if
// neither has the picture. The result is stored even when it failed, so a broken picture is not
// loaded and reported again at each use.
const TextureCache::Texture& TextureCache::get(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    Job job;
    if (!takeBackgroundJob(path, job)) job = Job{path, resolve_(path)};
    if (!job.done && !job.file.empty()) {
        job.result = prepare(job.file, decodeScale_, {}, decodeTarget());
        finish(job.result, job.file);
    }
    return textures_[path] = upload(path, job.result);
}

// Blocks until the listed pictures are in the cache, while meanwhile runs once on the calling
// thread. Paths that are empty, repeated or already cached are skipped, and finished background
// decodes are used as they are.
void TextureCache::preload(const std::vector<std::string>& paths, unsigned threads, const Sizes& sizes,
                           const std::function<void()>& meanwhile) {
    std::vector<Job> jobs;
    std::set<std::string> seen;
    for (const std::string& p : paths) {
        if (p.empty() || has(p) || !seen.insert(p).second) continue;
        Job j;
        if (!takeBackgroundJob(p, j)) j = Job{p, resolve_(p)};
        if (auto s = sizes.find(p); s != sizes.end()) j.size = s->second;
        jobs.push_back(std::move(j));
    }
    if (jobs.empty()) {
        if (meanwhile) meanwhile();
        return;
    }

    if (threads == 0) threads = defaultThreads();
    threads = std::min<unsigned>(threads, static_cast<unsigned>(jobs.size()));
    // Sizes (and with a software renderer the textures decoded into) first, on this thread.
    for (Job& j : jobs)
        if (!j.done && !j.file.empty()) j.result = prepare(j.file, decodeScale_, j.size, decodeTarget());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The counter hands out each index once, so no two threads touch the same job. The jobs
        // vector must not change size meanwhile.
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();)
            if (!jobs[i].done && !jobs[i].file.empty()) finish(jobs[i].result, jobs[i].file);
    };
    {
        // The pool has its own block because uploading may begin only once the decodes are over.
        // With 4 threads, 3 are started and this one is the fourth; if it is busy with meanwhile,
        // 4 are started.
        compat::JoinedThreads pool;
        if (compat::kHasThreads)
            for (unsigned i = meanwhile ? 0 : 1; i < threads; ++i) pool.start(work);
        if (meanwhile) meanwhile();
        work();  // this thread decodes too (what is left)
    }
    for (Job& j : jobs) textures_[j.path] = upload(j.path, j.result);
}

void TextureCache::preloadInBackground(const std::vector<std::string>& paths) {
    bool queued = false;
    {
        std::lock_guard lock(mutex_);
        for (const std::string& p : paths) {
            if (p.empty() || has(p)) continue;
            auto it = std::find_if(background_.begin(), background_.end(), [&](const Job& j) { return j.path == p; });
            if (it != background_.end()) {
                // Only a job already being decoded can be marked dropped, so reviving it needs no
                // wake-up.
                it->dropped = false;  // wanted again
                continue;
            }
            background_.push_back(Job{p, resolve_(p)});
            queued = true;
        }
    }
    if (!queued) return;
    startWorkers();
    wake_.notify_all();
}

void TextureCache::startWorkers() {
    // Workers start with the first queued picture and are reused. With a count of 0 the list stays
    // empty, which tells uploadDecoded to decode.
    if (!workers_.empty()) return;
    for (unsigned i = 0; i < backgroundThreads(); ++i) workers_.emplace_back([this] { workerLoop(); });
}

void TextureCache::workerLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        auto job = background_.end();
        wake_.wait(lock, [&] {
            job = std::find_if(background_.begin(), background_.end(), [](const Job& j) { return !j.started; });
            return stop_ || job != background_.end();
        });
        // Checked before the job, so shutting down does not first work through the queue.
        if (stop_) return;
        decodeBackgroundJob(*job, lock);
    }
}

// Enters and returns with the lock held, and lets go of it only for reading and decoding. Marking
// the job as started keeps other threads from picking or erasing it during that time.
void TextureCache::decodeBackgroundJob(Job& job, std::unique_lock<std::mutex>& lock) {
    job.started = true;
    const std::string file = job.file;
    const float scale = decodeScale_;
    lock.unlock();
    const PictureHeader size = file.empty() ? PictureHeader{} : readPictureHeader(file);
    // Widened before multiplying: 50000 x 50000 overflows a 32-bit int. Such a big picture is
    // marked done but deferred, with no pixels, and is decoded when it is used.
    const bool big = static_cast<long long>(size.width) * size.height >= kDeferPixels;
    Decoded result = file.empty() || big ? Decoded{} : decode(file, scale);
    lock.lock();
    job.deferred = big;
    job.result = std::move(result);  // the list keeps this element in place while it is started
    job.done = true;
    finished_.notify_all();
}

// Moves the job for this path out of the queue, if there is one. A job not yet started is handed
// over undecoded; one in progress is waited for, which avoids decoding the same picture twice.
bool TextureCache::takeBackgroundJob(const std::string& path, Job& out) {
    std::unique_lock lock(mutex_);
    auto it = std::find_if(background_.begin(), background_.end(), [&](const Job& j) { return j.path == path; });
    if (it == background_.end()) return false;
    finished_.wait(lock, [&] { return !it->started || it->done; });
    out = std::move(*it);
    background_.erase(it);
    if (out.deferred) out.done = false;  // not decoded: the caller decodes it
    return true;
}

// Moves finished background pictures into the cache until the time is used up, and returns how
// many jobs remain, including those still being decoded. The first round ignores the budget, so
// even a budget of 0 makes progress.
size_t TextureCache::uploadDecoded(double budgetSeconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(budgetSeconds);
    for (bool first = true;; first = false) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // Without workers this thread decodes the next picture itself, one per call at
            // least, so a frame stays short.
            if (workers_.empty() && (first || std::chrono::steady_clock::now() < until)) {
                auto next = std::find_if(background_.begin(), background_.end(), [](const Job& j) { return !j.started; });
                if (next != background_.end()) decodeBackgroundJob(*next, lock);
            }
            auto it = std::find_if(background_.begin(), background_.end(), [](const Job& j) { return j.done; });
            if (it == background_.end() || (!first && std::chrono::steady_clock::now() >= until))
                return background_.size();
            // Taken out under the lock but uploaded after it is released, so workers are not held
            // up by the renderer.
            job = std::move(*it);
            background_.erase(it);
        }
        // Not wanted any more, big, or reduced more than the window now shows: decoded on use.
        if (job.dropped || job.deferred || (job.result.scale < 1 && job.result.forOutputScale * kRedecodeAbove < decodeScale_)) {
            if (job.result.surface) SDL_FreeSurface(job.result.surface);
            continue;
        }
        textures_[job.path] = upload(job.path, job.result);
    }
}

// Frees pictures and queued jobs whose paths are not in keep. A job in progress cannot be erased,
// as its worker still writes to it; it is marked dropped and uploadDecoded discards its result
// later.
void TextureCache::retainOnly(const std::set<std::string>& keep) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (keep.count(it->first)) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = textures_.erase(it);
    }
    std::lock_guard lock(mutex_);
    for (auto it = background_.begin(); it != background_.end();) {
        if (keep.count(it->path)) {
            ++it;
        } else if (!it->started || it->done) {
            if (it->result.surface) SDL_FreeSurface(it->result.surface);
            it = background_.erase(it);
        } else {
            it->dropped = true;
            ++it;
        }
    }
}

}  // namespace dt::sdl
