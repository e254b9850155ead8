/*
 * Fetches pictures and files through web requests, copies files to a destination, and instantiates
 * an object from a bundle. The blocking and routine forms share `TextureOf`, `UrlOf` and
 * `CopyPlainFile`, so they treat a source and its result alike. Copies first ask `IsPlainPath`,
 * which bypasses the request, and then turn the source into an address. The routines take their
 * strings and paths by value where they run across frames.
 */
#include "base/io/url_files.hpp"

#include "base/io/file_helper.hpp"
#include "base/io/io_error.hpp"
#include "base/io/text_files.hpp"
#include "engine/core/log.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/platform/http.hpp"
#include "engine/resources/resources.hpp"

namespace AssetBundleBrowser::FileHelper {
namespace {

using engine::WebRequest;

std::shared_ptr<engine::Texture> TextureOf(const WebRequest& request) {
    // Decoding is the step that can throw here. Turning that into null gives callers one result to
    // test for both a failed request and a bad picture.
    try {
        return request.Succeeded() ? std::make_shared<engine::Texture>(engine::Bitmap::FromPng(request.Body()))
                                   : nullptr;
    } catch (const engine::FormatError&) {
        return nullptr;
    }
}

/// A source without "///" is taken for a file of its own; one that holds it is requested as it stands.
std::string UrlOf(const std::string& source) {
    return source.find("///") == std::string::npos ? engine::FileUrl(source) : source;
}

/// A source that already holds "///" is taken as an address only when it also names its scheme.
bool IsPlainPath(const std::string& source) {
    return source.find("///") != std::string::npos && !IsUrl(source);
}

void CopyPlainFile(const std::string& source, const engine::Path& dest) {
    // Checked before anything is written, so a missing source leaves an existing destination as it
    // was.
    if (!engine::FileExists(source)) return engine::LogError("Not exist: " + source);
    WriteBytesToFile(dest, ORVIK::IO::ReadAllBytes(source));
}

}  // namespace

std::shared_ptr<engine::Texture> ReadTexture(const std::string& fullPath) {
    if (!IsUrl(fullPath)) return nullptr;
    WebRequest request(fullPath, BlockingReadSeconds);
    request.Wait();
    return TextureOf(request);
}

engine::Routine ReadTexture(std::string fullPath, TextureCallback onFinished) {
    if (!IsUrl(fullPath)) {
        // The callback runs even for a plain path, so a caller that waits for it isn't left
        // hanging.
        if (onFinished) onFinished(nullptr);
        co_return;
    }
    WebRequest request(fullPath);
    while (!request.IsDone()) co_await engine::NextFrame();
    if (onFinished) onFinished(TextureOf(request));
}

std::shared_ptr<engine::Texture> ReadStreamingAssetsTexture(const std::string& path) {
    // `ReadTexture` answers null to a plain path, so the joined path must be made a URL first.
    return ReadTexture(engine::FileUrl(Platform::StreamingAssetsPath() / path));
}

engine::Routine ReadStreamingAssetsTexture(const std::string& path, TextureCallback onFinished) {
    return ReadTexture(engine::FileUrl(Platform::StreamingAssetsPath() / path), std::move(onFinished));
}

engine::Routine LoadAssetbundleFromLocal(engine::Path path, std::string name) {
    co_await engine::NextFrame();
    const auto bundle = engine::Resources().OpenBundle(path / name);
    if (!bundle) co_return engine::LogError("can't load the bundle " + (path / name).string());
    // Paths are tried in the bundle's order, and those that don't load as a template are passed
    // over. The break keeps it to one instance; a bundle without a template creates none.
    for (const std::string& assetPath : bundle->Paths()) {
        if (const auto main = bundle->Load<engine::ObjectTemplate>(assetPath)) {
            main->Instantiate();
            break;
        }
    }
}

engine::Routine CopyStreamingAssetsToFile(std::string src, engine::Path dest) {
    if (IsPlainPath(src)) {
        CopyPlainFile(src, dest);
        co_await engine::NextFrame();
        co_return;
    }
    WebRequest request(UrlOf(src));
    while (!request.IsDone()) co_await engine::NextFrame();
    if (request.Succeeded()) {
        // Written only after success, so an error page never replaces the destination.
        WriteBytesToFile(dest, request.Body());
    } else {
        engine::LogError(
            fmt::format("{}\nurl:{}\nsrc :{}\ndest:{}", request.Error(), UrlOf(src), UrlOf(src), dest.string()));
    }
    co_await engine::NextFrame();
}

void SyncCopyStreamingAssetsToFile(const std::string& src, const engine::Path& dest) {
    // Must come before `UrlOf`, which would pass such a source on unchanged as though it were an
    // address.
    if (IsPlainPath(src)) return CopyPlainFile(src, dest);
    WebRequest request(UrlOf(src));
    // Blocks the calling thread until the request ends. Unlike `ReadTexture`, it doesn't pass
    // `BlockingReadSeconds`.
    request.Wait();
    if (request.Succeeded()) return WriteBytesToFile(dest, request.Body());
    engine::LogError(fmt::format("{}:{} src:{} dest:{}", request.Error(), UrlOf(src), UrlOf(src), dest.string()));
}

}  // namespace AssetBundleBrowser::FileHelper
