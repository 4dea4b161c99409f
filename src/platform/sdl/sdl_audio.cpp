#include "sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace dt::sdl {

namespace {
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
constexpr int kChannels = 32;
}  // namespace

void SdlAudio::close() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& [p, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [p, m] : streams_)
        if (m) Mix_FreeMusic(m);
    chunks_.clear();
    streams_.clear();
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    open_ = false;
    musicVoice_ = 0;
}

bool SdlAudio::open() {
    if (triedOpen_) return open_;
    triedOpen_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        report_(std::string("no audio device (") + SDL_GetError() + "): the game runs silent");
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        report_(std::string("no audio device (") + Mix_GetError() + "): the game runs silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
    Mix_MasterVolume(mixVolume(listener_));
    open_ = true;
    return true;
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    const std::string file = resolve_(path);
    Mix_Chunk* c = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
    if (!c)
        report_("cannot load sound " + path + ": " +
                (file.empty() ? std::string("not found in the content folders") : std::string(Mix_GetError())));
    return chunks_[path] = c;
}

void SdlAudio::applyMusicVolume() { Mix_VolumeMusic(mixVolume(musicVolume_ * listener_)); }

int SdlAudio::playStreamed(const std::string& path, const std::string& file, float volume) {
    auto it = streams_.find(path);
    if (it == streams_.end()) {
        Mix_Music* m = Mix_LoadMUS(file.c_str());
        if (!m) report_("cannot load sound " + path + ": " + Mix_GetError());
        it = streams_.emplace(path, m).first;
    }
    if (!it->second || Mix_PlayMusic(it->second, -1) != 0) return -1;
    musicVoice_ = nextVoice_++;
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyMusicVolume();
    return musicVoice_;
}

bool SdlAudio::streamed(const std::string& file) {
    // An Ogg file decodes to ten times its size or more.
    if (std::filesystem::path(file).extension() == ".ogg") return true;
    std::error_code ec;
    return static_cast<long long>(std::filesystem::file_size(file, ec)) >= kStreamBytes && !ec;
}

int SdlAudio::play(const AudioClip& clip, bool loop, float volume) {
    if (!clip.valid() || !open()) return -1;
    if (loop && !(musicVoice_ && Mix_PlayingMusic())) {
        const std::string file = resolve_(clip.path);
        if (!file.empty() && streamed(file))
            if (const int voice = playStreamed(clip.path, file, volume); voice > 0) return voice;
    }
    Mix_Chunk* c = chunk(clip.path);
    if (!c) return -1;
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return -1;  // every channel busy
    Mix_Volume(channel, mixVolume(volume));
    if (channel >= static_cast<int>(channelVoice_.size())) channelVoice_.resize(channel + 1, 0);
    const int voice = nextVoice_++;
    channelVoice_[channel] = voice;
    return voice;
}

void SdlAudio::stop(int voice) {
    if (!open_ || voice <= 0) return;
    if (voice == musicVoice_) {
        Mix_HaltMusic();
        musicVoice_ = 0;
        return;
    }
    for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (channelVoice_[ch] == voice) {
            Mix_HaltChannel(static_cast<int>(ch));
            channelVoice_[ch] = 0;
        }
}

bool SdlAudio::isPlaying(int voice) const {
    if (!open_ || voice <= 0) return false;
    if (voice == musicVoice_) return Mix_PlayingMusic() != 0;
    for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (channelVoice_[ch] == voice) return Mix_Playing(static_cast<int>(ch)) != 0;
    return false;
}

void SdlAudio::setListenerVolume(float v) {
    listener_ = std::clamp(v, 0.0f, 1.0f);
    if (open_) {
        Mix_MasterVolume(mixVolume(listener_));
        applyMusicVolume();
    }
}

}  // namespace dt::sdl
