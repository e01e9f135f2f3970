#pragma once
#include <functional>

// Stand-in of the social SDK: the game only initialises it.
class SocialSdk {
public:
    static void Init(std::function<void()> onInitComplete = {}, std::function<void(bool)> onHideUnity = {},
                     const char* authResponse = nullptr);
    static bool IsInitialized();
    static void Reset();
};
