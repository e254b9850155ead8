/*
 * Reads catalogue files into dictionaries and turns a shipped one into a product, deriving its
 * currency and bare number from the price text.
 */
#include "native/purchases/product_catalogue.hpp"

#include "base/io/property_list.hpp"
#include "base/io/text_files.hpp"

namespace ORVIK {

std::vector<engine::Value> ReadProductList(const engine::Path& file) {
    engine::Value root = ParsePropertyList(AssetBundleBrowser::FileHelper::ReadFileAllText(file));
    if (!root.IsList()) throw engine::FormatError(file.native() + " holds no array of products");
    return std::move(root.Items());
}

SkuInfo ShippedProduct(const engine::Value& entry) {
    const std::string& type = entry.At("productType").Text();
    const std::string& price = entry.At("productPrice").Text();
    return {
        .identifier = entry.At("productID").Text(),
        .skuType = type == "1"   ? SkuType::Consumable
                   : type == "3" ? SkuType::Subscription
                                 : SkuType::NonConsumable,
        .numericPrice = price.substr(std::min(price.find_first_of("0123456789"), price.size())),
        .currency = price.starts_with("￥") ? "CNY" : "USD",
        .fullPrice = price,
    };
}

}  // namespace ORVIK
