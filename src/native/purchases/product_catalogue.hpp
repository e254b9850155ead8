#pragma once

#include <string_view>
#include <vector>

#include "engine/core/files.hpp"
#include "engine/core/value.hpp"
#include "native/purchases/purchase_types.hpp"

namespace ORVIK {

/// The shipped catalogue in the read-only folder, and the host's copy in the caches folder.
inline constexpr std::string_view ProductCatalogueFile = "store/productInfo.plist";

/// The dictionaries of a catalogue file. Throws `std::runtime_error` when it is missing, malformed or holds no array.
std::vector<engine::Value> ReadProductList(const engine::Path& file);

/// Reads one dictionary of the shipped catalogue. Throws `engine::ContentError` when a key is missing.
SkuInfo ShippedProduct(const engine::Value& entry);

}  // namespace ORVIK
