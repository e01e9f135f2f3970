#pragma once
#include "engine/ui/Button.h"
#include "frame/UIInterface.h"

// The asset screen's settings ("UI/NFT_Setting"): the ways to the recovery phrase and the private key.
class NFT_Setting : public UIInterface {
public:
    ENGINE_COMPONENT(NFT_Setting)

    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<engine::Button> BackupBtn;
    engine::Handle<engine::Button> ExportBtn;

    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::Fields(UIInterface::Fields(), Field("CloseBtn", &NFT_Setting::CloseBtn),
                                    Field("BackupBtn", &NFT_Setting::BackupBtn),
                                    Field("ExportBtn", &NFT_Setting::ExportBtn));
    }

    void OnBackupBtn();
    void OnExportBtn();

protected:
    void Awake() override;
};
