#pragma once

#include <functional>
#include <string>

#include "base/text/text_encoding.hpp"
#include "engine/core/routine.hpp"

/// Whole texts from a path, or from a URL when the path holds "://".
namespace AssetBundleBrowser::FileHelper {

using TextCallback = std::function<void(const std::string&)>;

inline bool IsUrl(std::string_view fullPath) {
    return fullPath.find("://") != std::string_view::npos;
}

/// Real seconds that a blocking read waits for a URL.
inline constexpr float BlockingReadSeconds = 10;

/// Empty for a request that fails, and for a file that can't be read, which is logged.
std::string ReadFileAllText(const std::string& fullPath, ORVIK::TextEncoding encoding = ORVIK::TextEncoding::Utf8);

/// A file takes one frame. A missing one is logged, and the callback isn't called.
engine::Routine ReadFileAllText(std::string fullPath, ORVIK::TextEncoding encoding, TextCallback onFinished);
engine::Routine ReadFileAllText(std::string fullPath, TextCallback onFinished);

/// These two read below the read-only folder.
std::string ReadStreamingAssetsFileAllText(const std::string& path);
engine::Routine ReadStreamingAssetsFileAllText(const std::string& path, TextCallback onFinished);

}  // namespace AssetBundleBrowser::FileHelper
