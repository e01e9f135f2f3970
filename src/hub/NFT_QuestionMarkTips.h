#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/TipsPanel.h"

// The shared tip and message box ("UI/NFT_QuestionMarkTips"): a help text from the tips resource
// "NFT_Tips" by id, or a title and text of the caller's (often the server's message). Its optional
// function button opens the Discord link.
class NFT_QuestionMarkTips : public TipsPanel {
public:
    ENGINE_COMPONENT(NFT_QuestionMarkTips)

    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<engine::Text> TitelText;
    engine::Handle<engine::Text> ContextText;
    engine::Handle<engine::Button> FuncBtn;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("CloseBtn", &NFT_QuestionMarkTips::CloseBtn),
                                    Field("TitelText", &NFT_QuestionMarkTips::TitelText),
                                    Field("ContextText", &NFT_QuestionMarkTips::ContextText),
                                    Field("FuncBtn", &NFT_QuestionMarkTips::FuncBtn).Optional());
    }

    // The open box, else a new one, holding the tip with this id (both texts empty when no tip has
    // it), with the function button iff `isBtn`. Show is not called: a box hidden by its owner stays
    // hidden. None when the box cannot be loaded.
    static NFT_QuestionMarkTips* ShowTips(int32_t id, bool isBtn);
    static NFT_QuestionMarkTips* ShowTips(const std::string& titel, const std::string& context, bool isBtn);

    void OnFuncBtn();
    void Fill(const std::string& titel, const std::string& context, bool isBtn) override;
    void FillTip(int32_t id, bool isBtn) override;

protected:
    void Awake() override;

private:
    static NFT_QuestionMarkTips* FindOrLoad();
};
