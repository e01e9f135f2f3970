#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "frame/UIInterface.h"
#include "server/api/ShopRecords.h"

// A panel that buys one potion of the server's product list by its name. The server decides what
// the potion costs and does; a refusal shows the server's message in the tip box.
class PotionPanel : public UIInterface {
public:
    // Activates the panel, forgets the product and fetches the list again.
    void Show() override;
    // Buys the product once the list has named it; otherwise the press does nothing.
    void Buy();

    // The first product of that name; none when the list has none.
    static std::optional<ProductData> FindProduct(const std::vector<ProductData>& products, std::string_view name);

    const std::optional<ProductData>& productData() const { return _productData; }

protected:
    virtual std::string_view ProductName() const = 0;

private:
    void OnProducts(std::optional<ShopProductListResult> reply);
    void OnBought(std::optional<ShopProductBuyResult> reply);

    std::optional<ProductData> _productData;
};
