/*
 * Holds event names as compile-time string views over literals, so using one allocates nothing and
 * the text lives as long as the program. The texts share the shape "NFT:", screen, subject and
 * then "click" or "finish". Nothing here sends them; a caller passes one to an event logger.
 */
#pragma once
#include <string_view>

// The funnel event names of the onboarding, hub, wallet, e-mail, activity and result screens.
struct Logs {
    // Creating and importing a wallet each have a click and a finish name, so an attempt and its
    // completion are counted as separate events.
    static constexpr std::string_view Register_Enter_finish = "NFT:Register_Enter_finish";
    static constexpr std::string_view Register_CreateWallet_click = "NFT:Register_CreateWallet_click";
    static constexpr std::string_view Register_ImportWallet_click = "NFT:Register_ImportWallet_click";
    static constexpr std::string_view Register_CopyWalletAdress_click = "NFT:Register_CopyWalletAdress_click";
    static constexpr std::string_view Register_CopyWalletSecret_click = "NFT:Register_CopyWalletSecret_click";
    static constexpr std::string_view Register_CreateWallet_finish = "NFT:Register_CreateWallet_finish";
    static constexpr std::string_view Register_ImportWallet_finish = "NFT:Register_ImportWallet_finish";
    // These have click names only, with no matching finish.
    static constexpr std::string_view Main_HeadIcon_click = "NFT:Main_HeadIcon_click";
    static constexpr std::string_view Main_Activity_click = "NFT:Main_Activity_click";
    static constexpr std::string_view Main_GameStart_click = "NFT:Main_GameStart_click";
    static constexpr std::string_view Main_GetCard_click = "NFT:Main_GetCard_click";
    static constexpr std::string_view Wallet_BindEmail_click = "NFT:Wallet_BindEmail_click";
    static constexpr std::string_view Wallet_ViewAssets_click = "NFT:Wallet_ViewAssets_click";
    static constexpr std::string_view Wallet_SellNft_click = "NFT:Wallet_SellNft_click";
    // Binding an e-mail is again a pair; the other e-mail names are clicks.
    static constexpr std::string_view Email_BindEmail_click = "NFT:Email_BindEmail_click";
    static constexpr std::string_view Email_BindEmail_finish = "NFT:Email_BindEmail_finish";
    static constexpr std::string_view Email_CopySecret_click = "NFT:Email_CopySecret_click";
    static constexpr std::string_view Email_Join_click = "NFT:Email_Join_click";
    static constexpr std::string_view Activity_Twitter_click = "NFT:Activity_Twitter_click";
    static constexpr std::string_view Activity_Telegram_click = "NFT:Activity_Telegram_click";
    static constexpr std::string_view Activity_Discord_click = "NFT:Activity_Discord_click";
    // The text is what reaches the analytics service: changing it starts a new event there, while
    // renaming the constant does not.
    static constexpr std::string_view Result_SellNft_click = "NFT:Result_SellNft_click";
    static constexpr std::string_view Result_Activity_finish = "NFT:Result_Activity_finish";
};
