/*
 * Connects the buttons and, at each click, reads the matching link from the configuration and
 * passes it to BrowserLink.
 */
#include "hub/NFT_Community.h"

#include "hub/BrowserLink.h"
#include "server/NFTConfig.h"

void NFT_Community::Awake() {
    if (CloseBtn) CloseBtn->onClick.AddListener(this, &NFT_Community::Close);
    // DiscardBtn is the Discord button: its click opens the discord link.
    if (DiscardBtn) DiscardBtn->onClick.AddListener(this, &NFT_Community::OnDiscardBtn);
    if (TelegramBtn) TelegramBtn->onClick.AddListener(this, &NFT_Community::OnDTelegramBtn);
    if (TweitterBtn) TweitterBtn->onClick.AddListener(this, &NFT_Community::OnTweitterBtn);
}

// Unlike HubPanels::OpenDiscord, these handlers do not stop at an empty link but pass it on.
void NFT_Community::OnDiscardBtn() { BrowserLink::Open(NFTConfig::Instance().discord); }
void NFT_Community::OnDTelegramBtn() { BrowserLink::Open(NFTConfig::Instance().telegram); }
void NFT_Community::OnTweitterBtn() { BrowserLink::Open(NFTConfig::Instance().twitter); }
