/*
 * Makes the wallet panels and list rows known to a component registry that the caller supplies. It
 * holds no state of its own; it is one call per type.
 */
#include "wallet/RegisterWalletComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "wallet/NFT_AssetItem.h"
#include "wallet/NFT_Backup.h"
#include "wallet/NFT_BindEmail.h"
#include "wallet/NFT_Blance.h"
#include "wallet/NFT_CopyTips.h"
#include "wallet/NFT_EmailTips.h"
#include "wallet/NFT_ExportPrivateKey.h"
#include "wallet/NFT_Profile.h"
#include "wallet/NFT_Setting.h"
#include "wallet/NFT_User.h"
#include "wallet/NFT_Receive.h"
#include "wallet/NFT_Trade.h"
#include "wallet/NFT_Transfer.h"
#include "wallet/NFT_TransferConfirm.h"
#include "wallet/NFT_WalletCreate.h"
#include "wallet/NFT_WalletLogin.h"
#include "wallet/NFT_WalletRegister.h"
#include "wallet/NFT_WithdrawRecordItem.h"

// Call this before loading content that uses these types, since the loader can only build what it
// has been told about. A new component of this folder needs both its header above and a line here.
// Small parts such as the asset and withdrawal rows are listed beside the full panels, because
// they are components in the content as well.
void RegisterWalletComponents(engine::ComponentRegistry& registry) {
    registry.Register<NFT_WalletCreate>();
    registry.Register<NFT_WalletRegister>();
    registry.Register<NFT_WalletLogin>();
    registry.Register<NFT_Backup>();
    registry.Register<NFT_ExportPrivateKey>();
    registry.Register<NFT_CopyTips>();
    registry.Register<NFT_User>();
    registry.Register<NFT_Profile>();
    registry.Register<NFT_BindEmail>();
    registry.Register<NFT_EmailTips>();
    registry.Register<NFT_Setting>();
    registry.Register<NFT_Blance>();
    registry.Register<NFT_AssetItem>();
    registry.Register<NFT_Trade>();
    registry.Register<NFT_Transfer>();
    registry.Register<NFT_TransferConfirm>();
    registry.Register<NFT_WithdrawRecordItem>();
    registry.Register<NFT_Receive>();
}
