#pragma once
#include <cstdint>

#include "frame/MonoSingleton.h"
#include "frame/Vibration.h"

namespace engine {
class DeviceServices;
}

// Short vibrations: on Android through the device's vibrator service, nothing on iOS, the generic
// handheld vibration elsewhere (a no-op on the desktop).
class Vibrator : public MonoSingleton<Vibrator> {
public:
    ENGINE_COMPONENT(Vibrator)
    void Vibrate(int64_t milliseconds);
    void Vibrate(Vibration length) { Vibrate(static_cast<int64_t>(length)); }

private:
    engine::DeviceServices* _vibrator = nullptr;  // fetched once, lives as long as the platform
};
