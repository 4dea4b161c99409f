#pragma once
// The engine's clocks, read once per frame. Game time is real time scaled by the global
// time scale and stands still while the app is in the background.
namespace dt {

struct Clock {
    double gameTime = 0;      // seconds of scaled game time since start
    double realTime = 0;      // seconds of real time since start
    double foregroundTime = 0;  // seconds of real time the player spent at the game (not away)
    float deltaTime = 0;      // game seconds of this frame (0 at time scale 0)
    float realDeltaTime = 0;  // real seconds of this frame
    long long frameCount = 0;
    float timeScale = 1;      // the global time scale (the game uses 0 and 1)
};

}  // namespace dt
