#pragma once
#include <string>

#include "frame/MonoSingleton.h"
#include "sdk/AdInfo.h"

// The medium rectangle at the bottom centre: initialised at start; no screen shows it.
class MrecAD : public MonoSingleton<MrecAD> {
public:
    ENGINE_COMPONENT(MrecAD)

    // Subscribes the SDK's medium-rectangle events (once); creates nothing.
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
