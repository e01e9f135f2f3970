#pragma once
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/HippoRow.h"
#include "server/api/ConfigRecords.h"
#include "server/api/NFTSData.h"

// A hippo's thumbnail in the asset screen's strip: its server picture and name. A press opens the
// roster ("UI/NFT_HipposList"), which fetches its list when shown.
class NFT_HipposPreviewItem : public engine::Selectable, public HippoRow {
public:
    ENGINE_COMPONENT(NFT_HipposPreviewItem)

    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> NameText;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Selectable::Fields(), Field("Icon", &NFT_HipposPreviewItem::Icon),
                                    Field("NameText", &NFT_HipposPreviewItem::NameText));
    }

    // Shows the name; while the item is active, asks for the picture base and loads the picture (one
    // that fails to arrive leaves the icon as it was).
    void SetData(const NFTSData& data) override;
    void OnPointerDown(const engine::PointerData& data) override;

    [[nodiscard]] const std::optional<NFTSData>& data() const { return _data; }

protected:
    // Shown again with a hippo: the picture is loaded again, and whatever arrives goes into the icon.
    void OnEnable() override;

private:
    void LoadPicture(bool keepEmpty);
    void OnResources(std::optional<ConfigSysResourcesResult> reply, bool keepEmpty);

    std::optional<NFTSData> _data;
};
