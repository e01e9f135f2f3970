#pragma once
#include <functional>

#include "frame/MonoSingleton.h"

// The non-rewarded ad break: it shows nothing and reports success at once, before Show returns.
class InterstitialAD : public MonoSingleton<InterstitialAD> {
public:
    ENGINE_COMPONENT(InterstitialAD)

    void Show(const std::function<void(bool)>& callBack) {
        if (callBack) callBack(true);
    }
    // No callback is ever pending.
    void ClearState() {}
};
