/*
 * A notice that puts itself on top whenever it is shown and opens the community panel from its
 * join button.
 */
#include "hub/NFT_BuyTips.h"

#include "engine/core/Object.h"
#include "frame/UIRoot.h"
#include "hub/NFT_Community.h"

void NFT_BuyTips::Awake() {
    if (CloseBtn) CloseBtn->onClick.AddListener(this, &NFT_BuyTips::Close);
    if (JoinBtn) JoinBtn->onClick.AddListener(this, &NFT_BuyTips::OnJoinBtn);
}

void NFT_BuyTips::Show() {
    UIInterface::Show();
    // Panels are siblings under the root, and a reused one would otherwise keep its old place
    // among them.
    gameObject().SetAsLastSibling();
}

void NFT_BuyTips::OnJoinBtn() {
    if (UIRoot* root = UIRoot::Instance()) root->OpenUI<NFT_Community>();
}
