/*
 * Records each requested address in call order and logs it, opening nothing.
 */
#include "platform/headless/RecordingBrowser.h"

#include "engine/core/Log.h"

namespace engine {

void RecordingBrowser::OpenUrl(const std::string& url) {
    urls_.push_back(url);
    Log::Info("browser: open " + url);
}

}  // namespace engine
