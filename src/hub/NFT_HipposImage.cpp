#include "hub/NFT_HipposImage.h"

#include <charconv>

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineCache.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "server/Utility.h"
#include "server/api/Config.h"

namespace {

// The hippo picture base of the current engine's run; empty until the server said it.
struct HippoPictureBase {
    std::string url;
};

HippoPictureBase* Base() {
    engine::EngineCache* cache = engine::EngineCache::GetOrAddCurrent();
    if (!cache) return nullptr;
    if (HippoPictureBase* held = cache->Find<HippoPictureBase>()) return held;
    return &cache->Keep(HippoPictureBase{});
}

std::string PictureName(const NFTSData& data) {
    if (const auto& personalized = data.HipposPersonalized()) return personalized->avatar.value_or("");
    return data.image.value_or("");
}

}  // namespace

const std::string& NFT_HipposImage::SysResUrl() {
    static const std::string kNone;
    const HippoPictureBase* base = Base();
    return base ? base->url : kNone;
}

std::optional<std::array<int, NFT_HipposImage::kLayers>> NFT_HipposImage::CovertAvatar(const std::string& avatar) {
    if (avatar.size() < kLayers * 2) return std::nullopt;
    std::array<int, kLayers> layers{};
    for (size_t i = 0; i < kLayers; ++i) {
        const char* first = avatar.data() + i * 2;
        const auto [end, error] = std::from_chars(first, first + 2, layers[i], 16);
        if (error != std::errc() || end != first + 2) return std::nullopt;
    }
    return layers;
}

void NFT_HipposImage::SetAvatar(const std::string& avatar) {
    _avatar = avatar;
    const auto layers = CovertAvatar(avatar);
    if (!layers) {
        engine::Log::Error("NFT_HipposImage: avatar code \"" + avatar + "\" is not 13 hexadecimal pairs");
        return;
    }
    engine::Resources* resources = engine::Current<engine::Resources>();
    for (size_t i = 0; i < kLayers && i < Images.size() && static_cast<int32_t>(i) <= TestStep; ++i) {
        engine::Image* image = Images[i].get();
        if (!image) continue;
        const std::string path = "HIPPO/" + std::to_string(i + 1) + "/" + std::to_string((*layers)[i]);
        engine::PictureRef picture = resources ? resources->LoadPicture(path) : nullptr;
        image->sprite = picture;
        // A layer without its picture would draw as a blank quad.
        image->gameObject().SetActive(picture != nullptr);
    }
}

void NFT_HipposImage::Update() {
    if (_avatar.empty() || TestStep == _lastTestStep) return;
    _lastTestStep = TestStep;
    SetAvatar(_avatar);
}

void NFT_HipposImage::SetData(const NFTSData& data) {
    for (const engine::Handle<engine::Image>& image : Images) {
        if (image) image->gameObject().SetActive(false);
    }
    const std::string name = PictureName(data);
    if (!SysResUrl().empty()) {
        LoadServerPicture(SysResUrl() + "/" + name);
        return;
    }
    NFT::API::Config::Instance().Config_SysResources(
        [self = handleAs<NFT_HipposImage>(), name](std::optional<ConfigSysResourcesResult> reply) {
            if (!reply || !reply->success || !reply->data || !reply->data->images) return;
            HippoPictureBase* base = Base();
            if (!base) return;
            base->url = reply->data->images->hippo.value_or("");
            if (NFT_HipposImage* widget = self.get()) widget->LoadServerPicture(base->url + "/" + name);
        });
}

void NFT_HipposImage::LoadServerPicture(const std::string& address) {
    StartRoutine(NFT::Utility::loadImage(address, [self = handleAs<NFT_HipposImage>()](engine::PictureRef picture) {
        if (NFT_HipposImage* widget = self.get()) widget->ShowPicture(std::move(picture));
    }));
}

void NFT_HipposImage::ShowPicture(engine::PictureRef picture) {
    if (!picture || Images.empty() || !Images[0]) return;
    Images[0]->gameObject().SetActive(true);
    Images[0]->sprite = std::move(picture);
}
