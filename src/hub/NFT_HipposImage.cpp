/*
 * Draws a hippo in one of two ways, both ending in Images[0]. For a layered avatar, SetAvatar
 * reads the code, DrawLayers waits for the layer pictures and flattens them, and ShowComposite
 * displays the result. For a server picture, SetData first needs the base address, which is asked
 * for when unknown and then shared through the engine cache. Each new request stops this widget's
 * routines and raises _drawSerial, so late answers are dropped. A non-empty _avatar marks the
 * layered way, which OnEnable and Update rely on.
 */
#include "hub/NFT_HipposImage.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/content/PictureLoad.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineCache.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "hub/AvatarComposite.h"
#include "hub/AvatarCompositeCache.h"
#include "server/Utility.h"
#include "server/api/Config.h"

namespace {

// The hippo picture base of the current engine's run; empty until the server said it.
struct HippoPictureBase {
    std::string url;
};

// Null without an engine cache. The first call stores an empty entry, so an address not yet known
// and one answered as empty look alike, and SetData asks again in both cases.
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
    // Gives the returned reference something lasting to refer to when there is no cache.
    static const std::string kNone;
    const HippoPictureBase* base = Base();
    return base ? base->url : kNone;
}

std::optional<std::array<int, NFT_HipposImage::kLayers>> NFT_HipposImage::CovertAvatar(const std::string& avatar) {
    // The exact length also keeps the two-character reads below inside the string.
    if (avatar.size() != kLayers * 2) return std::nullopt;
    std::array<int, kLayers> layers{};
    for (size_t i = 0; i < kLayers; ++i) {
        // The pair "0A" gives 10 and "ff" gives 255, so values run from 0 to 255. Both characters
        // are checked first, which is why the result of from_chars can be ignored.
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
    const auto layers = CovertAvatar(avatar);
    if (!layers) {
        engine::Log::Error("NFT_HipposImage: avatar code \"" + avatar + "\" is not 13 hexadecimal pairs");
        // Nothing is on its way for an unreadable code. Left false, this would make drawing()
        // true, and each OnEnable would parse and log the same code again.
        _layersDrawn = true;
        return;
    }
    // The old routine has to end before the new one starts, or an earlier avatar could finish
    // later and replace this one. The raised number does the same for a server picture still being
    // fetched.
    StopAllRoutines();
    ++_drawSerial;
    _layersDrawn = false;
    // Not live: drawn when it is enabled (OnEnable).
    StartRoutine(DrawLayers(*layers));
}

engine::Routine NFT_HipposImage::DrawLayers(std::array<int, kLayers> layers) {
    // TestStep is an index, hence the added 1: 12 allows 13 layers, 4 allows 5, and a negative
    // value none. Fewer images than that lower the count further.
    const size_t count = std::min({kLayers, Images.size(), static_cast<size_t>(std::max(TestStep + 1, 0))});
    // The count is part of the key because the same code drawn with fewer layers is a different
    // picture.
    std::string key = _avatar + "/" + std::to_string(count);
    AvatarCompositeCache* composites = AvatarCompositeCache::Current();
    if (engine::PictureRef kept = composites ? composites->Find(key) : nullptr) {
        ShowComposite(std::move(kept));
        co_return;
    }
    engine::Resources* resources = engine::Current<engine::Resources>();
    struct Layer {
        std::string path;
        std::shared_ptr<engine::PictureLoad> load;
    };
    std::vector<Layer> pending;
    // All loads are requested before the first wait, so the layers queue together and not one
    // after another.
    for (size_t i = 0; i < count; ++i) {
        // Folders count from 1 and values are written in decimal: a first pair of "0A" leads to
        // "HIPPO/1/10".
        std::string path = "HIPPO/" + std::to_string(i + 1) + "/" + std::to_string(layers[i]);
        std::shared_ptr<engine::PictureLoad> load =
            resources ? resources->LoadPictureLater(path) : engine::PictureLoad::Finished(nullptr);
        pending.push_back(Layer{std::move(path), std::move(load)});
    }
    for (const Layer& layer : pending) {
        if (!layer.load->IsDone()) co_await engine::WaitFor{layer.load};
    }
    std::vector<engine::PictureRef> pictures;
    std::string name;
    // Goes in the order of the layers, not of their arrival, so the stacking stays back to front.
    // A missing picture is skipped and the others are still drawn.
    for (const Layer& layer : pending) {
        engine::PictureRef picture = layer.load->picture();
        if (!picture) {
            engine::Log::Warning("NFT_HipposImage: no layer picture " + layer.path + " (layer hidden)");
            continue;
        }
        name += (name.empty() ? "" : " + ") + layer.path;
        pictures.push_back(std::move(picture));
    }
    engine::PictureRef composite = ComposeAvatarLayers(pictures, std::move(name));
    // Kept before it is shown, because the next call moves the reference away.
    if (composites) composites->Keep(key, composite);
    ShowComposite(std::move(composite));
}

// Also ends the drawing state when the composite is null; all images are then hidden.
void NFT_HipposImage::ShowComposite(engine::PictureRef composite) {
    for (size_t i = 0; i < Images.size(); ++i) {
        engine::Image* image = Images[i].get();
        if (!image) continue;
        const bool shown = i == 0 && composite;
        image->sprite = shown ? composite : nullptr;
        // Without a picture an image would draw as a blank quad.
        image->gameObject().SetActive(shown);
    }
    _layersDrawn = true;
}

void NFT_HipposImage::Draw(const NFTSData& data) {
    const std::string avatar = data.avatar.value_or("");
    // Tested here because SetAvatar only logs an unreadable code and would not turn to the server
    // picture.
    if (!avatar.empty() && CovertAvatar(avatar)) {
        SetAvatar(avatar);
        return;
    }
    if (!avatar.empty()) {
        engine::Log::Error("NFT_HipposImage: hippo " + data.IDName() + " has the avatar code \"" + avatar +
                           "\", not 13 hexadecimal pairs; showing its server picture");
    }
    SetData(data);
}

void NFT_HipposImage::OnEnable() {
    // Starts an avatar again that was set while inactive or had not finished. A finished one is
    // left alone, and a server picture has no _avatar to redraw.
    if (drawing()) SetAvatar(_avatar);
}

void NFT_HipposImage::Update() {
    if (_avatar.empty() || TestStep == _lastTestStep) return;
    // Noted before drawing, so one change of TestStep causes one redraw and not one per frame.
    _lastTestStep = TestStep;
    SetAvatar(_avatar);
}

void NFT_HipposImage::SetData(const NFTSData& data) {
    StopAllRoutines();
    const uint64_t serial = ++_drawSerial;
    _layersDrawn = true;
    for (const engine::Handle<engine::Image>& image : Images) {
        if (image) image->gameObject().SetActive(false);
    }
    // The server picture replaces the layers: a later TestStep change must not draw them again.
    _avatar.clear();
    const std::string name = PictureName(data);
    if (!SysResUrl().empty()) {
        LoadServerPicture(SysResUrl() + "/" + name);
        return;
    }
    NFT::API::Config::Instance().Config_SysResources(
        [self = handleAs<NFT_HipposImage>(), name, serial](std::optional<ConfigSysResourcesResult> reply) {
            if (!reply || !reply->success || !reply->data || !reply->data->images) return;
            HippoPictureBase* base = Base();
            if (!base) return;
            // Stored even if this widget is gone or shows another hippo by now, since the address
            // serves all hippo pictures; only the drawing below depends on the number.
            base->url = reply->data->images->hippo.value_or("");
            NFT_HipposImage* widget = self.get();
            if (widget && widget->_drawSerial == serial) widget->LoadServerPicture(base->url + "/" + name);
        });
}

void NFT_HipposImage::LoadServerPicture(const std::string& address) {
    // Read and not raised: SetData has just set it, and its reply handler has just checked it.
    const uint64_t serial = _drawSerial;
    StartRoutine(
        NFT::Utility::loadImage(address, [self = handleAs<NFT_HipposImage>(), serial](engine::PictureRef picture) {
            NFT_HipposImage* widget = self.get();
            if (widget && widget->_drawSerial == serial) widget->ShowPicture(std::move(picture));
        }));
}

void NFT_HipposImage::ShowPicture(engine::PictureRef picture) {
    // SetData hid all images, so a failed load leaves the widget blank.
    if (!picture || Images.empty() || !Images[0]) return;
    Images[0]->gameObject().SetActive(true);
    Images[0]->sprite = std::move(picture);
}
