#pragma once
#include <string>

#include "frame/Singleton.h"
#include "server/ApiOperation.h"
#include "server/api/ShopRecords.h"

namespace NFT::API {

// The potion shop.
class Shop : public Singleton<Shop> {
public:
    static std::string Shop_productList_URL();
    static std::string Shop_ProductBuy_URL();

    void Shop_productList(Callback<ShopProductListResult> callback, engine::Component* owner = nullptr);
    // A GET: the product id travels in the query.
    void Shop_ProductBuy(const std::string& productId, Callback<ShopProductBuyResult> callback,
                         engine::Component* owner = nullptr);
};

}  // namespace NFT::API
