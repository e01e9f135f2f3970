#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/UIInterface.h"

// The shared tip box (the hub's NFT_QuestionMarkTips) as the screens of other folders reach it: found
// or loaded by its type name, so their includes still point down and a test can stand in for it.
class TipsPanel : public UIInterface {
public:
    static constexpr std::string_view kPanel = "NFT_QuestionMarkTips";

    // Puts a title and a text in the box; the function button shows iff `isBtn`.
    virtual void Fill(const std::string& titel, const std::string& context, bool isBtn) = 0;
    // Puts the help tip with this id in the box (both texts empty when no tip has it).
    virtual void FillTip(int32_t id, bool isBtn) = 0;

    // The open box, else a new one from "UI/NFT_QuestionMarkTips", moved above the other panels and
    // filled. None, with a log line, when the box cannot be loaded.
    static TipsPanel* ShowTips(const std::string& titel, const std::string& context, bool isBtn);
    static TipsPanel* ShowTips(int32_t id, bool isBtn);

private:
    static TipsPanel* FindOrLoad(std::string_view saying);
};
