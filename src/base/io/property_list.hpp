#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.hpp"

namespace ORVIK {

/// Reads a property list in its XML or binary form. Numbers and booleans become their texts, dates their Unix seconds,
/// and data a text of its bytes. Throws `engine::FormatError`.
engine::Value ParsePropertyList(std::string_view content);

}  // namespace ORVIK

/// These read below the read-only folder. They throw `engine::FormatError` when the file is missing or malformed, or
/// has the wrong kind of root.
namespace AssetBundleBrowser::FileHelper {

engine::Value ReadStreamingAssetsPlist(const std::string& path);
engine::Value ReadStreamingAssetsPlistArray(const std::string& path);

}  // namespace AssetBundleBrowser::FileHelper
