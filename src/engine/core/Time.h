#pragma once

namespace engine {

// Game time of the frame being run. Inside a fixed step deltaTime is the fixed step.
struct TimeState {
    double time = 0.0;  // seconds of game time at the start of this frame
    float deltaTime = 0.0f;  // seconds since the previous frame
    float fixedDeltaTime = 0.02f;
    long long frameCount = 0;
    bool inFixedStep = false;
    double realtimeSinceStartup = 0.0;
};

// Reads the clock of the current engine; all zero when no engine runs.
class Time {
public:
    static double time();
    static float deltaTime();
    static float fixedDeltaTime();
    static long long frameCount();
};

}  // namespace engine
