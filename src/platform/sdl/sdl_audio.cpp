/*
 * Plays sounds through SDL2_mixer, opening the audio device lazily on the first play or on open().
 * A play resolves its clip to a file, then either starts it or, while the device is still opening,
 * queues it in waiting_ for finishOpening to start. Starting picks between the single music stream
 * and a mixer channel, and records the voice handle there so that stop and isPlaying can find it
 * again. Device state, caches, handles and queued report lines are guarded by mutex_, which the
 * private helpers don't take themselves. Public calls release it before handOnReports, which locks
 * it again.
 */
#include "sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "../compat/threads.h"

namespace dt::sdl {

namespace {
// Maps 0..1 to the mixer's 0..128 scale, rounding to nearest: 0.7 gives 89.6 and so 90. Values
// outside the range are clamped.
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
constexpr int kChannels = 32;
}  // namespace

void SdlAudio::close() {
    std::unique_lock lock(mutex_);
    // The worker uses this object, so it must have ended before anything is torn down.
    awaitOpening(lock);
    const bool open = device_ == Device::Open;
    if (open) {
        // Playback stops before the chunks and music it reads from are freed.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& [p, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [p, m] : streams_)
        if (m) Mix_FreeMusic(m);
    chunks_.clear();
    streams_.clear();
    waiting_.clear();
    if (open) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // An object that never tried the device stays Untried and may still open it later; after
    // Closed or Missing, play returns -1.
    if (device_ != Device::Untried) device_ = Device::Closed;
    musicVoice_ = 0;
    lock.unlock();
    handOnReports();
}

// An empty result means success. It touches no members, so the worker can run it without mutex_
// and callers aren't blocked during the slow part.
std::string SdlAudio::startDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before the shutdown calls below, which may replace SDL's error text.
        std::string why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // An empty reason would read as success to finishOpening.
        return why.empty() ? "no reason given" : why;
    }
    return {};
}

void SdlAudio::beginOpening() {
    device_ = Device::Opening;
    if (!compat::kHasThreads) {
        finishOpening(startDevice());
        return;
    }
    auto open = [](void* self) {
        auto* audio = static_cast<SdlAudio*>(self);
        const std::string problem = startDevice();
        // The caller of beginOpening still holds mutex_, so the worker stops here until that
        // caller has queued its play; finishOpening then finds it in waiting_.
        std::lock_guard lock(audio->mutex_);
        audio->finishOpening(problem);
        return 0;
    };
    opener_ = SDL_CreateThread(open, "audio-open", this);
    // If no thread can be created, the device opens here and the caller waits.
    if (!opener_) finishOpening(startDevice());
}

void SdlAudio::finishOpening(const std::string& problem) {
    if (!problem.empty()) {
        device_ = Device::Missing;
        waiting_.clear();
        reports_.push_back("no audio device (" + problem + "): the game runs silent");
        return;
    }
    device_ = Device::Open;
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
    Mix_MasterVolume(mixVolume(listener_));
    // A queued play that fails to start leaves its handle on no channel, so isPlaying then answers
    // false for it.
    for (const Waiting& w : waiting_) start(w.voice, w.path, w.file, w.loop, w.volume);
    waiting_.clear();
}

void SdlAudio::awaitOpening(std::unique_lock<std::mutex>& lock) {
    if (!opener_) return;
    // finishOpening on the worker needs mutex_; waiting for the thread while holding it would
    // deadlock.
    lock.unlock();
    SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
    lock.lock();
}

bool SdlAudio::open() {
    std::unique_lock lock(mutex_);
    if (device_ == Device::Untried) beginOpening();
    awaitOpening(lock);
    const bool open = device_ == Device::Open;
    lock.unlock();
    handOnReports();
    return open;
}

bool SdlAudio::isOpen() const {
    std::lock_guard lock(mutex_);
    return device_ == Device::Open;
}

void SdlAudio::handOnReports() const {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(mutex_);
        // Taking the lines out under the lock and reporting them after it lets the reporter call
        // back into this object without deadlocking.
        lines.swap(reports_);
    }
    for (const std::string& line : lines) report_(line);
}

std::string SdlAudio::fileOf(const std::string& path) {
    // A path that failed once isn't resolved or reported again.
    if (unknown_.count(path)) return {};
    std::string file = resolve_(path);
    if (file.empty()) {
        unknown_.insert(path);
        reports_.push_back("cannot load sound " + path + ": not found in the content folders");
    }
    return file;
}

Mix_Chunk* SdlAudio::chunk(const std::string& path, const std::string& file) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) reports_.push_back("cannot load sound " + path + ": " + Mix_GetError());
    // A failed load is cached as null too, so later plays neither retry the file nor repeat the
    // report.
    return chunks_[path] = c;
}

// Mix_MasterVolume acts on channels and not on music, so the listener volume is multiplied in
// here: 0.5 * 0.5 gives 32 of 128.
void SdlAudio::applyMusicVolume() { Mix_VolumeMusic(mixVolume(musicVolume_ * listener_)); }

bool SdlAudio::playStreamed(int voice, const std::string& path, const std::string& file, float volume) {
    auto it = streams_.find(path);
    if (it == streams_.end()) {
        Mix_Music* m = Mix_LoadMUS(file.c_str());
        if (!m) reports_.push_back("cannot load sound " + path + ": " + Mix_GetError());
        it = streams_.emplace(path, m).first;
    }
    if (!it->second || Mix_PlayMusic(it->second, -1) != 0) return false;
    musicVoice_ = voice;
    // Kept apart from the listener volume so that setListenerVolume can recompute the product.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyMusicVolume();
    return true;
}

bool SdlAudio::streamed(const std::string& file) {
    // An Ogg file decodes to ten times its size or more.
    if (std::filesystem::path(file).extension() == ".ogg") return true;
    std::error_code ec;
    // On failure file_size returns the largest unsigned value and sets ec, so a file that can't be
    // measured counts as not streamed.
    return static_cast<long long>(std::filesystem::file_size(file, ec)) >= kStreamBytes && !ec;
}

bool SdlAudio::start(int voice, const std::string& path, const std::string& file, bool loop, float volume) {
    // The mixer plays one music at a time, so a second long loop, or one whose stream fails, falls
    // through to a decoded chunk. The cheap tests come first, so streamed looks at the file just
    // for loops that could use the stream.
    if (loop && !(musicVoice_ && Mix_PlayingMusic()) && streamed(file) && playStreamed(voice, path, file, volume))
        return true;
    Mix_Chunk* c = chunk(path, file);
    if (!c) return false;
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return false;  // every channel busy
    Mix_Volume(channel, mixVolume(volume));
    if (channel >= static_cast<int>(channelVoice_.size())) channelVoice_.resize(channel + 1, 0);
    // Overwriting the previous handle is what makes a stale one match nothing once its channel is
    // reused.
    channelVoice_[channel] = voice;
    return true;
}

int SdlAudio::play(const AudioClip& clip, bool loop, float volume) {
    if (!clip.valid()) return -1;
    int voice = -1;
    {
        std::lock_guard lock(mutex_);
        if (device_ == Device::Untried) beginOpening();
        // Without threads beginOpening has already finished, so the state here is Open or Missing;
        // Missing leaves voice at -1.
        if (device_ == Device::Opening || device_ == Device::Open) {
            const std::string file = fileOf(clip.path);
            if (!file.empty()) {
                // Handles count up from 1, leaving 0 to mark a channel or stream without a voice.
                voice = nextVoice_++;
                if (device_ == Device::Opening) waiting_.push_back({voice, clip.path, file, loop, volume});
                else if (!start(voice, clip.path, file, loop, volume)) voice = -1;
            }
        }
    }
    handOnReports();
    return voice;
}

void SdlAudio::stop(int voice) {
    {
        std::lock_guard lock(mutex_);
        // A play stopped while the device is opening must leave the queue, or the worker would
        // start it afterwards.
        std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
        if (device_ == Device::Open && voice > 0) {
            if (voice == musicVoice_) {
                Mix_HaltMusic();
                musicVoice_ = 0;
            }
            for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
                if (channelVoice_[ch] == voice) {
                    Mix_HaltChannel(static_cast<int>(ch));
                    channelVoice_[ch] = 0;
                }
        }
    }
    handOnReports();
}

bool SdlAudio::isPlaying(int voice) const {
    bool playing = false;
    {
        std::lock_guard lock(mutex_);
        // A queued play counts as playing, so a caller polling its handle doesn't take it for
        // finished before the device is open.
        if (std::any_of(waiting_.begin(), waiting_.end(), [voice](const Waiting& w) { return w.voice == voice; }))
            playing = true;
        else if (device_ == Device::Open && voice > 0 && voice == musicVoice_)
            playing = Mix_PlayingMusic() != 0;
        else if (device_ == Device::Open && voice > 0)
            for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
                if (channelVoice_[ch] == voice) playing = Mix_Playing(static_cast<int>(ch)) != 0;
    }
    handOnReports();
    return playing;
}

void SdlAudio::setListenerVolume(float v) {
    {
        std::lock_guard lock(mutex_);
        listener_ = std::clamp(v, 0.0f, 1.0f);
        // Before the device is open the value is just stored; finishOpening applies it.
        if (device_ == Device::Open) {
            Mix_MasterVolume(mixVolume(listener_));
            applyMusicVolume();
        }
    }
    handOnReports();
}

}  // namespace dt::sdl
