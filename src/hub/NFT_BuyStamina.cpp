/*
 * Connects the buy and close buttons, skipping one that is not set.
 */
#include "hub/NFT_BuyStamina.h"

void NFT_BuyStamina::Awake() {
    if (BuyBtn) BuyBtn->onClick.AddListener(this, &NFT_BuyStamina::OnBuyBtn);
    if (CloseBtn) CloseBtn->onClick.AddListener(this, &NFT_BuyStamina::Close);
}
