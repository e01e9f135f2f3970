#include "hub/NFT_HipposImage.h"

#include <cctype>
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
    if (avatar.size() != kLayers * 2) return std::nullopt;
    std::array<int, kLayers> layers{};
    for (size_t i = 0; i < kLayers; ++i) {
        const char* first = avatar.data() + i * 2;
        // from_chars alone would take a sign ("-1").
        if (!std::isxdigit(static_cast<unsigned char>(first[0])) ||
            !std::isxdigit(static_cast<unsigned char>(first[1])))
            return std::nullopt;
        (void)std::from_chars(first, first + 2, layers[i], 16);
    }
    return layers;
}

void NFT_HipposImage::SetAvatar(const std::string& avatar) {
    _avatar = avatar;
    ++_pictureRequest;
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
        // A layer without its picture would draw as a blank quad.
        if (!picture) engine::Log::Warning("NFT_HipposImage: no layer picture " + path + "; the layer stays hidden");
        image->sprite = picture;
        image->gameObject().SetActive(picture != nullptr);
    }
}

void NFT_HipposImage::Draw(const NFTSData& data) {
    const std::string avatar = data.avatar.value_or("");
    if (!avatar.empty() && CovertAvatar(avatar)) {
        SetAvatar(avatar);
        return;
    }
    if (!avatar.empty()) {
        engine::Log::Warning("NFT_HipposImage: hippo " + data.IDName() + " has the avatar code \"" + avatar +
                             "\", not 13 hexadecimal pairs; showing its server picture");
    }
    SetData(data);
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
    // The server picture replaces the layers: a later TestStep change must not draw them again.
    _avatar.clear();
    const uint64_t request = ++_pictureRequest;
    const std::string name = PictureName(data);
    if (!SysResUrl().empty()) {
        LoadServerPicture(SysResUrl() + "/" + name, request);
        return;
    }
    NFT::API::Config::Instance().Config_SysResources(
        [self = handleAs<NFT_HipposImage>(), name, request](std::optional<ConfigSysResourcesResult> reply) {
            if (!reply || !reply->success || !reply->data || !reply->data->images) return;
            HippoPictureBase* base = Base();
            if (!base) return;
            base->url = reply->data->images->hippo.value_or("");
            if (NFT_HipposImage* widget = self.get()) widget->LoadServerPicture(base->url + "/" + name, request);
        });
}

void NFT_HipposImage::LoadServerPicture(const std::string& address, uint64_t request) {
    if (request != _pictureRequest) return;
    StartRoutine(
        NFT::Utility::loadImage(address, [self = handleAs<NFT_HipposImage>(), request](engine::PictureRef picture) {
            NFT_HipposImage* widget = self.get();
            if (widget && request == widget->_pictureRequest) widget->ShowPicture(std::move(picture));
        }));
}

void NFT_HipposImage::ShowPicture(engine::PictureRef picture) {
    if (!picture || Images.empty() || !Images[0]) return;
    Images[0]->gameObject().SetActive(true);
    Images[0]->sprite = std::move(picture);
}
