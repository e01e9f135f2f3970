/*
 * Sends the shop's two requests, the product list and a purchase, through the shared operation
 * runner. Addresses are put together anew for each request.
 */
#include "server/api/Shop.h"

#include "server/NFTConfig.h"

namespace NFT::API {

using Method = engine::HttpRequest::Method;

std::string Shop::Shop_productList_URL() { return NFTConfig::RootUrl() + "product:list"; }
std::string Shop::Shop_ProductBuy_URL() { return NFTConfig::RootUrl() + "product:buy"; }

void Shop::Shop_productList(Callback<ShopProductListResult> callback, engine::Component* owner) {
    RunOperation<ShopProductListResult>({Method::Get, Shop_productList_URL(), std::nullopt}, std::move(callback),
                                        owner);
}

// Although it places an order, this goes out as a GET with the id as its one field; the reply is
// read as an order record, not as a product.
void Shop::Shop_ProductBuy(const std::string& productId, Callback<ShopProductBuyResult> callback,
                           engine::Component* owner) {
    RunOperation<ShopProductBuyResult>(
        {Method::Get, Shop_ProductBuy_URL(), engine::HttpFields{{"productId", productId}}}, std::move(callback), owner);
}

}  // namespace NFT::API
