/*
 * Hands a link to the platform's browser, or logs an error that names the link when there is no
 * platform.
 */
#include "hub/BrowserLink.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

void BrowserLink::Open(const std::string& url) {
    engine::Platform* platform = engine::Current<engine::Platform>();
    if (platform == nullptr) {
        engine::Log::Error("BrowserLink: no platform in this run to open " + url);
        return;
    }
    platform->browser().OpenUrl(url);
}
