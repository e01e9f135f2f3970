/*
 * Puts a hippo's name and picture on a thumbnail. The name is written at once, while the picture
 * takes two steps: the picture base from the server's resources, then the image itself. The file
 * name is read from `_data` when the base arrives, so the latest hippo set by then decides which
 * picture is loaded.
 */
#include "hub/NFT_HipposPreviewItem.h"

#include <string>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/core/Object.h"
#include "hub/HubPanels.h"
#include "server/Utility.h"
#include "server/api/Config.h"

namespace {

// An avatar from the personalized record goes before the plain image.
std::string PictureName(const NFTSData& data) {
    if (const auto& personalized = data.HipposPersonalized()) return personalized->avatar.value_or("");
    return data.image.value_or("");
}

}  // namespace

void NFT_HipposPreviewItem::SetData(const NFTSData& data) {
    if (engine::Text* text = NameText.get()) text->text = data.name.value_or("");
    _data = data;
    // An inactive item loads nothing here; OnEnable does it from the stored hippo.
    if (gameObject().activeInHierarchy()) LoadPicture(false);
}

void NFT_HipposPreviewItem::OnEnable() {
    if (_data) LoadPicture(true);
}

void NFT_HipposPreviewItem::LoadPicture(bool keepEmpty) {
    NFT::API::Config::Instance().Config_SysResources(
        [self = handleAs<NFT_HipposPreviewItem>(), keepEmpty](std::optional<ConfigSysResourcesResult> reply) {
            if (NFT_HipposPreviewItem* item = self.get()) item->OnResources(std::move(reply), keepEmpty);
        },
        this);
}

void NFT_HipposPreviewItem::OnResources(std::optional<ConfigSysResourcesResult> reply, bool keepEmpty) {
    if (!reply || !reply->success || !reply->data || !reply->data->images || !_data) return;
    // Base "b" and image "7.png" give "b/7.png".
    const std::string address = reply->data->images->hippo.value_or("") + "/" + PictureName(*_data);
    StartRoutine(NFT::Utility::loadImage(
        address, [self = handleAs<NFT_HipposPreviewItem>(), keepEmpty](engine::PictureRef picture) {
            NFT_HipposPreviewItem* item = self.get();
            // A missing picture clears the icon if `keepEmpty` is set and is ignored otherwise.
            if (!item || !item->Icon || (!picture && !keepEmpty)) return;
            item->Icon->sprite = std::move(picture);
        }));
}

void NFT_HipposPreviewItem::OnPointerDown(const engine::PointerData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    HubPanels::Open("NFT_HipposPreviewItem", "NFT_HipposList");
}
