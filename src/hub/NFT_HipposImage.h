#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "server/api/NFTSData.h"

// A hippo's picture: the server's picture of the hippo, or its layered avatar drawn from the local
// layer pictures "HIPPO/<layer>/<value>".
class NFT_HipposImage : public engine::Component {
public:
    ENGINE_COMPONENT(NFT_HipposImage)

    static constexpr size_t kLayers = 13;

    // Highest layer index (from 0) the layered avatar draws.
    int32_t TestStep = 12;
    // The avatar layers, back to front; the first shows the flattened avatar or the server's picture.
    std::vector<engine::Handle<engine::Image>> Images;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("TestStep", &NFT_HipposImage::TestStep),
                                    Field("Images", &NFT_HipposImage::Images));
    }

    // The 13 layer values of an avatar code, two hexadecimal digits each; none for a code that is
    // not 26 characters long or holds a pair that is not hexadecimal.
    static std::optional<std::array<int, kLayers>> CovertAvatar(const std::string& avatar);

    // Draws the layered avatar of this code, layers 0 to TestStep. Layer pictures not decoded yet
    // take their turns in the decode queue; the layers then show together, flattened into one
    // picture in Images[0] (the other images hidden) that rows with the same code and TestStep share.
    void SetAvatar(const std::string& avatar);
    // Draws the server's picture of the hippo (its personalised picture when it has one).
    void SetData(const NFTSData& data);
    // The hippo's layered avatar when its code is readable, else (with one log line for a code that
    // is set but unreadable) its server picture.
    void Draw(const NFTSData& data);

    // The picture base of hippos ("sys:resourcesUrls"), shared by every picture of this run.
    static const std::string& SysResUrl();

    // True while layer pictures of the last avatar are still on their way.
    [[nodiscard]] bool drawing() const { return !_avatar.empty() && !_layersDrawn; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine DrawLayers(std::array<int, kLayers> layers);
    void LoadServerPicture(const std::string& address);
    void ShowPicture(engine::PictureRef picture);
    void ShowComposite(engine::PictureRef composite);

    int32_t _lastTestStep = 12;
    std::string _avatar;
    bool _layersDrawn = true;
    // Counts the pictures asked for, so an answer for an earlier one is dropped.
    uint64_t _drawSerial = 0;
};
