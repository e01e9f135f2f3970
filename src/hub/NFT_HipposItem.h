#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "hub/HippoFigures.h"
#include "hub/NFT_HipposCard.h"
#include "server/api/GameRecords.h"

// One row of the roster: a hippo's card, a button that makes it the hippo in use (hidden on the row
// of the hippo in use) and one that opens its details.
class NFT_HipposItem : public engine::Component {
public:
    ENGINE_COMPONENT(NFT_HipposItem)

    engine::Handle<NFT_HipposCard> Hippo;
    engine::Handle<engine::Button> UseBtn;
    engine::Handle<engine::Button> DetailsBtn;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(Field("Hippo", &NFT_HipposItem::Hippo), Field("UseBtn", &NFT_HipposItem::UseBtn),
                                    Field("DetailsBtn", &NFT_HipposItem::DetailsBtn));
    }

    // Row `index` of `datas`, with `usedid` the hippo in use as the roster knows it.
    void SetData(int32_t index, HippoDatas datas, std::string usedid);

    void OnUseBtn();
    void OnDetailsBtn();

    // True while this row's choice of the hippo in use waits for its reply.
    bool locked() const { return _lock; }
    const std::string& usedid() const { return _usedid; }

protected:
    void Awake() override;

private:
    void OnSetUsingHippo(const std::string& id, std::optional<GameSetUsingHippoResult> reply);
    const NFTSData* Current() const;

    HippoDatas _datas;
    int32_t _curIndex = 0;
    std::string _usedid;
    bool _lock = false;
};
