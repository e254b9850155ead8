#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/files.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class Texture;
}

/// Pictures, bundles and copies that are fetched by URL.
namespace AssetBundleBrowser::FileHelper {

using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;

/// Null for a plain path, a failed request and what is no PNG.
std::shared_ptr<engine::Texture> ReadTexture(const std::string& fullPath);
engine::Routine ReadTexture(std::string fullPath, TextureCallback onFinished);
/// The same below the read-only folder.
std::shared_ptr<engine::Texture> ReadStreamingAssetsTexture(const std::string& path);
engine::Routine ReadStreamingAssetsTexture(const std::string& path, TextureCallback onFinished);

/// Opens the bundle and instantiates its first template. A failure is logged.
engine::Routine LoadAssetbundleFromLocal(engine::Path path, std::string name);

/// From a path or a URL. A source that holds "///" but no "://" is read as a plain file, and a missing one is logged
/// as "Not exist: " and its path. A source that can't be read is logged, and a failed write throws.
engine::Routine CopyStreamingAssetsToFile(std::string src, engine::Path dest);
void SyncCopyStreamingAssetsToFile(const std::string& src, const engine::Path& dest);

}  // namespace AssetBundleBrowser::FileHelper
