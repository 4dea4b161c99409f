#include "texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>

namespace dt::sdl {

namespace {
unsigned defaultThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }
// Background decoding leaves cores to the game and to the pictures a frame waits for.
unsigned backgroundThreads() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u); }
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Resolver resolve, Reporter report)
    : renderer_(renderer), resolve_(std::move(resolve)), report_(std::move(report)) {}

TextureCache::~TextureCache() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
    for (Job& j : background_)
        if (j.surface) SDL_FreeSurface(j.surface);
    for (auto& [path, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

SDL_Surface* TextureCache::decode(const std::string& file, std::string& error, bool& opaque) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) {
        error = IMG_GetError();
        return nullptr;
    }
    opaque = raw->format->Amask == 0 && raw->format->palette == nullptr && !SDL_HasColorKey(raw);
    if (raw->format->palette && raw->format->palette->ncolors > 0) {
        // A palette may carry transparency (tRNS); only call it opaque when every entry is.
        const SDL_Palette* p = raw->format->palette;
        opaque = std::all_of(p->colors, p->colors + p->ncolors, [](const SDL_Color& c) { return c.a == 255; }) &&
                 !SDL_HasColorKey(raw);
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb) error = SDL_GetError();
    return argb;
}

TextureCache::Texture TextureCache::upload(const std::string& path, SDL_Surface* surface, bool opaque,
                                           const std::string& error) {
    Texture t;
    if (surface) {
        t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        t.width = surface->w;
        t.height = surface->h;
        t.opaque = opaque;
        SDL_FreeSurface(surface);
        if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        else report_("cannot upload picture " + path + ": " + SDL_GetError());
    } else {
        report_("cannot load picture " + path + ": " + error);
    }
    return t;
}

const TextureCache::Texture& TextureCache::get(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    Job job;
    if (!takeBackgroundJob(path, job)) job = Job{path, resolve_(path)};
    if (!job.done && !job.file.empty()) job.surface = decode(job.file, job.error, job.opaque);
    return textures_[path] = upload(path, job.surface, job.opaque, job.error);
}

void TextureCache::preload(const std::vector<std::string>& paths, unsigned threads) {
    std::vector<Job> jobs;
    std::set<std::string> seen;
    for (const std::string& p : paths) {
        if (p.empty() || has(p) || !seen.insert(p).second) continue;
        Job j;
        if (!takeBackgroundJob(p, j)) j = Job{p, resolve_(p)};
        jobs.push_back(std::move(j));
    }
    if (jobs.empty()) return;

    if (threads == 0) threads = defaultThreads();
    threads = std::min<unsigned>(threads, static_cast<unsigned>(jobs.size()));
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();)
            if (!jobs[i].done && !jobs[i].file.empty())
                jobs[i].surface = decode(jobs[i].file, jobs[i].error, jobs[i].opaque);
    };
    {
        std::vector<std::jthread> pool;
        for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
        work();  // this thread decodes too
    }
    for (Job& j : jobs) textures_[j.path] = upload(j.path, j.surface, j.opaque, j.error);
}

void TextureCache::preloadInBackground(const std::vector<std::string>& paths) {
    bool queued = false;
    {
        std::lock_guard lock(mutex_);
        for (const std::string& p : paths) {
            if (p.empty() || has(p)) continue;
            auto it = std::find_if(background_.begin(), background_.end(), [&](const Job& j) { return j.path == p; });
            if (it != background_.end()) {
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
        if (stop_) return;
        job->started = true;
        const std::string file = job->file;
        lock.unlock();
        std::string error = "not found in the content folders";
        bool opaque = false;
        SDL_Surface* surface = file.empty() ? nullptr : decode(file, error, opaque);
        lock.lock();
        job->surface = surface;  // the list keeps this element in place while it is started
        job->error = std::move(error);
        job->opaque = opaque;
        job->done = true;
        finished_.notify_all();
    }
}

bool TextureCache::takeBackgroundJob(const std::string& path, Job& out) {
    std::unique_lock lock(mutex_);
    auto it = std::find_if(background_.begin(), background_.end(), [&](const Job& j) { return j.path == path; });
    if (it == background_.end()) return false;
    finished_.wait(lock, [&] { return !it->started || it->done; });
    out = std::move(*it);
    background_.erase(it);
    return true;
}

size_t TextureCache::uploadDecoded(double budgetSeconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(budgetSeconds);
    for (bool first = true;; first = false) {
        Job job;
        {
            std::lock_guard lock(mutex_);
            auto it = std::find_if(background_.begin(), background_.end(), [](const Job& j) { return j.done; });
            if (it == background_.end() || (!first && std::chrono::steady_clock::now() >= until))
                return background_.size();
            job = std::move(*it);
            background_.erase(it);
        }
        if (job.dropped) {
            if (job.surface) SDL_FreeSurface(job.surface);
            continue;
        }
        textures_[job.path] = upload(job.path, job.surface, job.opaque, job.error);
    }
}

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
            if (it->surface) SDL_FreeSurface(it->surface);
            it = background_.erase(it);
        } else {
            it->dropped = true;
            ++it;
        }
    }
}

}  // namespace dt::sdl
