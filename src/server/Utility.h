#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Picture.h"
#include "engine/core/Routine.h"

namespace NFT {

// Small shared pieces of the online layer: the server's clock, the country code, picture loaders.
class Utility {
public:
    using PictureCallback = std::function<void(engine::PictureRef)>;

    // Milliseconds since 1970-01-01 00:00 UTC by the device's wall clock.
    static int64_t MillisecondNow();
    // Android: the country of the device's locale (may be empty). Elsewhere: the region of the
    // user's locale settings.
    static std::string GetCountryCode();

    // Routines the caller runs on its panel: download `url` (no authorisation) and decode it as a
    // PNG or JPEG picture. loadImage hands none on failure, loadProfile the default avatar.
    static engine::Routine loadImage(std::string url, PictureCallback callback);
    static engine::Routine loadProfile(std::string url, PictureCallback callback);

    static constexpr const char* kDefaultAvatar = "ICON/touxiang";
};

}  // namespace NFT
