/*
 * Fetches the shop's product list each time the panel is shown, keeps the product its subclass
 * names, and buys it by id on request. A granted purchase closes the panel; a refused one leaves
 * it open.
 */
#include "hub/PotionPanel.h"

#include <string>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "hub/NFT_QuestionMarkTips.h"
#include "server/api/Shop.h"

void PotionPanel::Show() {
    UIInterface::Show();
    // Forgotten before the request goes out, so Buy() does nothing until the new list arrives,
    // instead of using a product from an earlier one.
    _productData.reset();
    NFT::API::Shop::Instance().Shop_productList(engine::Guarded(this, &PotionPanel::OnProducts), this);
}

std::optional<ProductData> PotionPanel::FindProduct(const std::vector<ProductData>& products, std::string_view name) {
    for (const ProductData& product : products) {
        if (product.productName && *product.productName == name) return product;
    }
    return std::nullopt;
}

void PotionPanel::OnProducts(std::optional<ShopProductListResult> reply) {
    if (!reply || !reply->success || !reply->data) return;
    _productData = FindProduct(*reply->data, ProductName());
    if (!_productData)
        engine::Log::Warning(std::string(TypeName()) + ": the shop has no \"" + std::string(ProductName()) + "\"");
}

void PotionPanel::Buy() {
    if (!_productData) return;
    NFT::API::Shop::Instance().Shop_ProductBuy(_productData->productId.value_or(""),
                                               engine::Guarded(this, &PotionPanel::OnBought), this);
}

void PotionPanel::OnBought(std::optional<ShopProductBuyResult> reply) {
    // No reply at all leaves the panel open without a message, and the product is kept for another
    // press.
    if (!reply) return;
    if (reply->success) {
        Close();
        return;
    }
    NFT_QuestionMarkTips::ShowTips("", reply->msg.value_or(""), true);
}
