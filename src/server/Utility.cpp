/*
 * Supplies the online layer with wall-clock time, a region code and downloaded pictures. Both
 * picture loaders wrap the caller's callback and hand it to one shared download routine, which
 * fetches the bytes, has them decoded and delivers a picture or none. The loaders differ just in
 * what the wrapper does with a missing picture. Clock, region and HTTP client come from the
 * current engine's systems.
 */
#include "server/Utility.h"

#include <chrono>
#include <memory>

#include "engine/app/HttpSystem.h"
#include "engine/core/Engine.h"
#include "engine/content/PictureLoad.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/services/Locale.h"
#include "server/ClientPlatform.h"

namespace NFT {
namespace {

// Downloads decode in the resources' queue, one picture per frame, so a screen of fifty hippos never
// stalls a frame; with no resources (a bare engine) at once.
std::shared_ptr<engine::PictureLoad> DecodeInTurn(const std::string& url, const std::string& body) {
    if (engine::Resources* resources = engine::Current<engine::Resources>()) {
        return std::make_shared<engine::PictureLoad>(resources->pictureDecodes().Add(url, body));
    }
    // Without resources the job is decoded on the spot, and its outcome is wrapped as a load that
    // is already finished, so the caller handles both paths alike.
    engine::PictureDecodeJob job{.name = url, .bytes = body};
    engine::PictureDecodeQueue::Decode(job);
    return engine::PictureLoad::Finished(std::move(job.picture), std::move(job.error));
}

// Each way out calls `deliver` once: with the picture, or with none after logging the URL and the
// reason. The parameters are taken by value because the routine outlives the call that started it.
engine::Routine Download(std::string url, std::function<void(engine::PictureRef)> deliver) {
    engine::HttpSystem* http = engine::Current<engine::HttpSystem>();
    if (http == nullptr) {
        engine::Log::Error(url + "\nno HTTP client in this run");
        deliver(nullptr);
        co_return;
    }
    std::shared_ptr<engine::HttpRequest> request = http->client().Get(url);
    // A request that is already done still costs one frame before its result is handled.
    if (request->IsDone()) co_await engine::NextFrame{};
    co_await engine::WaitFor{request};
    // Status 0 counts as a failure along with 400 and above, so 404 stops here while 200 goes on
    // to the decoder.
    if (request->IsNetworkError() || request->Status() >= 400 || request->Status() == 0) {
        const std::string why =
            request->ErrorText().empty() ? "HTTP/1.1 " + std::to_string(request->Status()) : request->ErrorText();
        engine::Log::Error(url + "\n" + why);
        // The request is let go before the callback runs, so its body isn't kept alive by whatever
        // the callback does.
        request.reset();
        deliver(nullptr);
        co_return;
    }
    std::shared_ptr<engine::PictureLoad> load = DecodeInTurn(url, request->Body());
    // The load was created from the body, so the request can go before the wait for the decoder's
    // turn.
    request.reset();
    if (!load->IsDone()) co_await engine::WaitFor{load};
    engine::PictureRef picture = load->picture();
    if (!picture) engine::Log::Error(url + "\n" + load->error());
    deliver(std::move(picture));
}

engine::PictureRef DefaultAvatar() {
    engine::Resources* resources = engine::Current<engine::Resources>();
    return resources ? resources->LoadPicture(Utility::kDefaultAvatar) : nullptr;
}

}  // namespace

int64_t Utility::MillisecondNow() {
    // The platform's device clock comes first; the system clock serves runs that have no platform.
    if (engine::Platform* platform = engine::Current<engine::Platform>()) return platform->device().WallClockMillis();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::string Utility::GetCountryCode() {
    if (ClientPlatform::Kind() == engine::PlatformKind::Android) {
        engine::Platform* platform = engine::Current<engine::Platform>();
        return platform->device().Region().value_or("");
    }
    return engine::Locale::Region().value_or("");
}

engine::Routine Utility::loadImage(std::string url, PictureCallback callback) {
    auto deliver = [callback = std::move(callback)](engine::PictureRef picture) {
        if (callback) callback(std::move(picture));
    };
    return Download(std::move(url), std::move(deliver));
}

engine::Routine Utility::loadProfile(std::string url, PictureCallback callback) {
    auto deliver = [callback = std::move(callback)](engine::PictureRef picture) {
        if (!callback) return;
        // The default avatar is looked up just when the download gave no picture, and is itself
        // none when there are no resources.
        callback(picture ? std::move(picture) : DefaultAvatar());
    };
    return Download(std::move(url), std::move(deliver));
}

}  // namespace NFT
