#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/UIInterface.h"
#include "hub/HippoFigures.h"
#include "hub/NFT_HipposImage.h"
#include "server/api/GameRecords.h"

// One hippo of the roster at a time ("UI/NFT_HipposDetails"): its picture, token, level, efficiency,
// health and stamina with their bars and potion buttons, paging left and right through the roster's
// list (no wrap-around), and the button that makes it the hippo in use.
class NFT_HipposDetails : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_HipposDetails)

    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<NFT_HipposImage> Image;
    // Every widget of a list shows the same value.
    std::vector<engine::Handle<engine::Text>> TokenTexts;
    std::vector<engine::Handle<engine::Text>> LevelTexts;
    std::vector<engine::Handle<engine::Text>> EfficiencyTexts;
    std::vector<engine::Handle<engine::Text>> HealthText;
    std::vector<engine::Handle<engine::Text>> StaminaTexts;
    std::vector<engine::Handle<engine::Image>> StaminaBars;
    std::vector<engine::Handle<engine::Image>> HealthBars;
    std::vector<engine::Handle<engine::Button>> UpBtns;
    std::vector<engine::Handle<engine::Button>> HealthBtns;
    std::vector<engine::Handle<engine::Button>> StaminaBtns;
    engine::Handle<engine::Button> UseBtn;
    engine::Handle<engine::Button> GainMoreBtn;
    engine::Handle<engine::Object> AdvTag;
    // The arrows that page through the list.
    engine::Handle<engine::Button> LeftBtn;
    engine::Handle<engine::Button> RightBtn;

    static constexpr auto Fields() {
        using engine::json::Field;
        using D = NFT_HipposDetails;
        return engine::json::Fields(UIInterface::Fields(), Field("CloseBtn", &D::CloseBtn), Field("Image", &D::Image),
                                    Field("TokenTexts", &D::TokenTexts), Field("LevelTexts", &D::LevelTexts),
                                    Field("EfficiencyTexts", &D::EfficiencyTexts), Field("HealthText", &D::HealthText),
                                    Field("StaminaTexts", &D::StaminaTexts), Field("StaminaBars", &D::StaminaBars),
                                    Field("HealthBars", &D::HealthBars), Field("UpBtns", &D::UpBtns),
                                    Field("HealthBtns", &D::HealthBtns), Field("StaminaBtns", &D::StaminaBtns),
                                    Field("UseBtn", &D::UseBtn), Field("GainMoreBtn", &D::GainMoreBtn),
                                    Field("AdvTag", &D::AdvTag), Field("LeftBtn", &D::LeftBtn).Optional(),
                                    Field("RightBtn", &D::RightBtn).Optional());
    }

    // Shows the hippo at `index` of `datas`, with `usedid` the hippo in use.
    void SetDatas(int32_t index, HippoDatas datas, std::string usedid);
    void RefreshInfo();

    void OnLeftBtn();
    void OnRightBtn();
    void OnUseBtn();
    void OnGainMoreBtn();
    void OnUpBtn();
    void OnHealthBtn();
    void OnStaminaBtn();

    int32_t curIndex() const { return _curIndex; }
    bool locked() const { return _lock; }
    const std::string& usedid() const { return _usedid; }

protected:
    void Awake() override;

private:
    const NFTSData* Current() const;
    void OnStamina(uint64_t refresh, int64_t maximum, std::optional<GameStaminaResult> reply);
    void OnSetUsingHippo(const std::string& id, std::optional<GameSetUsingHippoResult> reply);

    HippoDatas _datas;
    int32_t _curIndex = 0;
    std::string _usedid;
    bool _lock = false;
    // Counts refreshes: a stamina reply for a hippo paged away from is dropped.
    uint64_t _refresh = 0;
};
