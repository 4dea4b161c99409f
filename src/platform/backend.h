#pragma once
// What a backend provides the engine each frame: input, drawing, sound. Two backends exist:
// headless (fixed step, injected input, recorded effects) and SDL (a real window). Nothing
// above the platform layer knows which one runs.
#include <string>

#include "assets.h"
#include "device.h"
#include "input.h"

namespace dt {

class Engine;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Returns a voice handle, or -1 when nothing plays (no device, missing clip).
    virtual int play(const AudioClip& /*clip*/, bool /*loop*/, float /*volume*/) { return -1; }
    virtual void stop(int /*voice*/) {}
    virtual bool isPlaying(int /*voice*/) const { return false; }
    virtual void setListenerVolume(float /*v*/) {}
};

class Backend : public DeviceBackend, public AudioBackend {
public:
    // Fills this frame's input (down/up flags fresh each frame). Returns false when the
    // platform asked to close (the engine then runs the app's quit).
    virtual bool pollInput(InputState& input, Engine& engine) = 0;
    // Draws the current frame (the headless backend draws nothing unless asked to).
    virtual void present(Engine& /*engine*/) {}
    // Real seconds since the previous frame (the headless backend: exactly 1/60).
    virtual double frameSeconds() = 0;
    // Called when a scene's pictures should be loaded ahead of its first frame.
    virtual void preload(const Engine& /*engine*/) {}
    // Called once at the very end of every frame, after the scene load step.
    virtual void endFrame(Engine& /*engine*/) {}
    // Any thread: ends a wait for the next frame early (see Engine::wake).
    virtual void wake() {}
};

}  // namespace dt
