#pragma once
#include <string>

#include "frame/MonoSingleton.h"
#include "sdk/AdInfo.h"

// The banner at the bottom centre of the screen, (re)created and shown each time the start screen
// becomes active.
class BannerAD : public MonoSingleton<BannerAD> {
public:
    ENGINE_COMPONENT(BannerAD)

    // Subscribes the SDK's banner events (once); creates nothing.
    void Init();
    void Show();
    void Hide();
    void Destroy();

private:
    static std::string AdUnit();
    void OnLoaded(const std::string& unit, const AdInfo& info);
    void OnLoadFailed(const std::string& unit, const AdErrorInfo& error);
    void OnClicked(const std::string& unit, const AdInfo& info);
    void OnRevenuePaid(const std::string& unit, const AdInfo& info);

    bool _subscribed = false;
};
