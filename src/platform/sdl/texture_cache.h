#pragma once
// Pictures as textures of one renderer: each picture is decoded and uploaded once, and kept
// until a scene load finds that no object uses it any more.
//
// Decoding (PNG through SDL_image) is most of the cost of showing a level, so preload()
// decodes every picture a scene names at once on worker threads, in parallel; textures are
// then created on the calling thread, the only one that may touch the renderer. A picture
// the preload missed (set by code at run time) is decoded on first use.
#include <SDL.h>

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace dt::sdl {

class TextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;  // null when the picture could not be loaded
        int width = 0, height = 0;
        bool opaque = false;             // no alpha channel: may be drawn without blending
    };
    // Turns a content path ("ui/panel.png") into a file path; empty when absent.
    using Resolver = std::function<std::string(const std::string&)>;
    // Receives one line per picture that cannot be loaded.
    using Reporter = std::function<void(const std::string&)>;

    TextureCache(SDL_Renderer* renderer, Resolver resolve, Reporter report);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture's texture, decoding it now when needed. A picture that failed stays failed
    // (reported once) until it is dropped by retainOnly.
    const Texture& get(const std::string& path);
    // Decodes every picture of `paths` not yet cached on up to `threads` workers (0: one per
    // core, at most 8) and uploads them.
    void preload(const std::vector<std::string>& paths, unsigned threads = 0);
    // Frees every texture whose picture is not in `keep`.
    void retainOnly(const std::set<std::string>& keep);
    bool has(const std::string& path) const { return textures_.count(path) != 0; }
    size_t size() const { return textures_.size(); }

    // Decodes one picture file into a surface of 32-bit ARGB pixels; null with `error` set
    // when it cannot be read. Safe on any thread.
    static SDL_Surface* decode(const std::string& file, std::string& error, bool& opaque);

private:
    Texture upload(const std::string& path, SDL_Surface* surface, bool opaque, const std::string& error);

    SDL_Renderer* renderer_;
    Resolver resolve_;
    Reporter report_;
    std::unordered_map<std::string, Texture> textures_;
};

}  // namespace dt::sdl
