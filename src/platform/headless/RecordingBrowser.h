#pragma once
#include <string>
#include <vector>

#include "engine/core/Platform.h"

namespace engine {

// Opens nothing: keeps the links the game asked to open, in order, for tests and scripts.
class RecordingBrowser : public Browser {
public:
    void OpenUrl(const std::string& url) override;
    const std::vector<std::string>& openedUrls() const { return urls_; }

private:
    std::vector<std::string> urls_;
};

}  // namespace engine
