#pragma once
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/UIInterface.h"
#include "server/api/WalletRecords.h"

// The private-key panel ("UI/NFT_ExportPrivateKey"): asks the server for the wallet's key each time
// it is shown and shows it, with a copy button. The request belongs to the panel, so closing it
// first drops the reply.
class NFT_ExportPrivateKey : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_ExportPrivateKey)

    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<engine::Button> CopyBtn;
    engine::Handle<engine::Text> KeyText;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("CloseBtn", &NFT_ExportPrivateKey::CloseBtn),
                                    Field("CopyBtn", &NFT_ExportPrivateKey::CopyBtn),
                                    Field("KeyText", &NFT_ExportPrivateKey::KeyText));
    }

    void Show() override;
    void OnCopyBtn();

protected:
    void Awake() override;

private:
    void OnKey(std::optional<WalletExportKeyResult> result);
};
