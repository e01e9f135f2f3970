/*
 * Wires the settings buttons: one closes the panel, the other two open the backup and key export
 * panels on top of it.
 */
#include "wallet/NFT_Setting.h"

#include "frame/UIRoot.h"
#include "wallet/NFT_Backup.h"
#include "wallet/NFT_ExportPrivateKey.h"

void NFT_Setting::Awake() {
    if (CloseBtn) CloseBtn->onClick.AddListener(this, &NFT_Setting::Close);
    if (BackupBtn) BackupBtn->onClick.AddListener(this, &NFT_Setting::OnBackupBtn);
    if (ExportBtn) ExportBtn->onClick.AddListener(this, &NFT_Setting::OnExportBtn);
}

// Does not call Close, unlike the close button's handler.
void NFT_Setting::OnBackupBtn() {
    if (UIRoot* root = UIRoot::Instance()) root->OpenUI<NFT_Backup>();
}

void NFT_Setting::OnExportBtn() {
    if (UIRoot* root = UIRoot::Instance()) root->OpenUI<NFT_ExportPrivateKey>();
}
