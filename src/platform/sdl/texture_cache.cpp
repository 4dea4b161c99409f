#include "texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace dt::sdl {

TextureCache::TextureCache(SDL_Renderer* renderer, Resolver resolve, Reporter report)
    : renderer_(renderer), resolve_(std::move(resolve)), report_(std::move(report)) {}

TextureCache::~TextureCache() {
    for (auto& [path, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

SDL_Surface* TextureCache::decode(const std::string& file, std::string& error, bool& opaque) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) {
        error = IMG_GetError();
        return nullptr;
    }
    opaque = raw->format->Amask == 0 && raw->format->palette == nullptr;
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
    const std::string file = resolve_(path);
    std::string error = "not found in the content folders";
    bool opaque = false;
    SDL_Surface* s = file.empty() ? nullptr : decode(file, error, opaque);
    return textures_[path] = upload(path, s, opaque, error);
}

void TextureCache::preload(const std::vector<std::string>& paths, unsigned threads) {
    struct Job {
        std::string path, file, error = "not found in the content folders";
        SDL_Surface* surface = nullptr;
        bool opaque = false;
    };
    std::vector<Job> jobs;
    std::set<std::string> seen;
    for (const std::string& p : paths)
        if (!p.empty() && !has(p) && seen.insert(p).second) jobs.push_back({p, resolve_(p)});
    if (jobs.empty()) return;

    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    threads = std::min<unsigned>(threads, static_cast<unsigned>(jobs.size()));
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();)
            if (!jobs[i].file.empty()) jobs[i].surface = decode(jobs[i].file, jobs[i].error, jobs[i].opaque);
    };
    {
        std::vector<std::jthread> pool;
        for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
        work();  // this thread decodes too
    }
    for (Job& j : jobs) textures_[j.path] = upload(j.path, j.surface, j.opaque, j.error);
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
}

}  // namespace dt::sdl
