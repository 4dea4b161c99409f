#include "sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace dt::sdl {

namespace {
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
constexpr int kChannels = 32;
}  // namespace

SdlAudio::~SdlAudio() {
    if (open_) Mix_HaltChannel(-1);
    for (auto& [p, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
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

int SdlAudio::play(const AudioClip& clip, bool loop, float volume) {
    if (!clip.valid() || !open()) return -1;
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
    for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (channelVoice_[ch] == voice) {
            Mix_HaltChannel(static_cast<int>(ch));
            channelVoice_[ch] = 0;
        }
}

bool SdlAudio::isPlaying(int voice) const {
    if (!open_ || voice <= 0) return false;
    for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (channelVoice_[ch] == voice) return Mix_Playing(static_cast<int>(ch)) != 0;
    return false;
}

void SdlAudio::setListenerVolume(float v) {
    listener_ = std::clamp(v, 0.0f, 1.0f);
    if (open_) Mix_MasterVolume(mixVolume(listener_));
}

}  // namespace dt::sdl
