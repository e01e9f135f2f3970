/*
 * Decides by platform kind what a vibration request does: only Android passes the length on to the
 * device, and without a platform the request is dropped.
 */
#include "frame/Vibrator.h"

#include "engine/core/Engine.h"
#include "engine/core/Platform.h"

void Vibrator::Vibrate(int64_t milliseconds) {
    engine::Platform* platform = engine::Current<engine::Platform>();
    if (!platform) return;
    switch (platform->kind()) {
        case engine::PlatformKind::Android:
            if (!_vibrator) _vibrator = &platform->device();
            _vibrator->Vibrate(milliseconds);
            break;
        // Kept as a case of its own so that iOS drops the request without the log line below.
        case engine::PlatformKind::IOS: break;
        case engine::PlatformKind::Other:
            // The generic handheld vibration has a fixed length; a desktop has none.
            engine::Log::Debug("Vibrator: handheld vibration");
            break;
    }
}
