#pragma once
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RowList.h"
#include "frame/UIInterface.h"
#include "hub/HippoFigures.h"
#include "hub/NFT_HipposItem.h"
#include "server/api/GameRecords.h"
#include "server/api/NFTSData.h"

// The roster ("UI/NFT_HipposList"): one row per hippo of the player, fetched at every Show.
class NFT_HipposList : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_HipposList)

    engine::Handle<engine::Button> CloseBtn;
    // The container of the rows.
    engine::Handle<engine::Object> AbilityListRoot;
    // The row template, kept inactive outside the container.
    engine::Handle<NFT_HipposItem> AbilityListTemplate;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("CloseBtn", &NFT_HipposList::CloseBtn),
                                    Field("AbilityListRoot", &NFT_HipposList::AbilityListRoot),
                                    Field("AbilityListTemplate", &NFT_HipposList::AbilityListTemplate));
    }

    void Show() override;
    // Removes the rows, then fetches the hippo in use and the hippos and builds a row for each.
    void RefreshAbilityList();
    // Builds the rows again from the kept list with this hippo in use, without asking the server.
    void RefreshInfo(const std::string& usedid);

    const HippoDatas& datas() const { return _datas; }

protected:
    void Awake() override;

private:
    void OnUsingHippo(std::optional<GameGetUsingHippoResult> reply);
    void OnHippos(const std::string& usedid, std::optional<NFTSMyHipposResult> reply);
    void ClearRows();
    void Build(const std::string& usedid);

    HippoDatas _datas;
    engine::RowList _rows;
};
