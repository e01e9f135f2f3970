#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/UIInterface.h"

// The recovery-phrase panel ("UI/NFT_Backup"): the stored phrase one word a label, and a copy button
// for the whole phrase. Without a wallet record it stays empty and its copy button does nothing.
class NFT_Backup : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_Backup)

    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<engine::Button> CopyBtn;
    std::vector<engine::Handle<engine::Text>> Texts;  // Texts0, Texts1, ...: word i in label i

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("CloseBtn", &NFT_Backup::CloseBtn),
                                    Field("CopyBtn", &NFT_Backup::CopyBtn),
                                    Field("Texts", &NFT_Backup::Texts).Optional());
    }

    void Show() override;
    void OnCopyBtn();

    // The words of a phrase split at every single space: two spaces in a row give an empty word.
    static std::vector<std::string_view> SplitWords(std::string_view words);

protected:
    void Awake() override;
};
