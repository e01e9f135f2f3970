#include "platform/headless/HeadlessDevice.h"

#include <chrono>

namespace engine {

int64_t HeadlessDevice::WallClockMillis() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + clockShiftMillis_;
}

}  // namespace engine
