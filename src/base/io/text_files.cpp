/*
 * Loads whole texts, either from disk or through a web request, and decodes them. `IsUrl` chooses
 * the way in both the blocking and the routine form, and the readers for the read-only folder
 * merely join the path and pass it on. Failures surface as empty text or a log entry.
 */
#include "base/io/text_files.hpp"

#include <fmt/format.h>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/http.hpp"

namespace AssetBundleBrowser::FileHelper {
namespace {

using ORVIK::TextEncoding;

bool ExistsOrComplain(const std::string& file) {
    if (engine::FileExists(file)) return true;
    engine::LogError("File not exist at: " + file);
    return false;
}

std::string TextOfFile(const std::string& file, TextEncoding encoding) {
    engine::Bytes content;
    // A file can exist and still fail to read, so this is logged apart from a missing one.
    if (const std::error_code error = engine::Files().Read(file, content)) {
        engine::LogError(fmt::format("can't read {}: {}", file, error.message()));
        return {};
    }
    return DecodeText(content, encoding);
}

/// The body of a failed request is an error page, and not the file.
std::string TextOfAnswer(const engine::WebRequest& request, TextEncoding encoding) {
    return request.Succeeded() ? DecodeText(request.Body(), encoding) : "";
}

}  // namespace

std::string ReadFileAllText(const std::string& fullPath, TextEncoding encoding) {
    if (!IsUrl(fullPath)) return ExistsOrComplain(fullPath) ? TextOfFile(fullPath, encoding) : "";
    engine::WebRequest request(fullPath, BlockingReadSeconds);
    request.Wait();
    return TextOfAnswer(request, encoding);
}

// The strings are taken by value because the routine outlives the call that starts it. A failed
// request still calls back, with empty text.
engine::Routine ReadFileAllText(std::string fullPath, TextEncoding encoding, TextCallback onFinished) {
    if (IsUrl(fullPath)) {
        engine::WebRequest request(fullPath);
        while (!request.IsDone()) co_await engine::NextFrame();
        if (onFinished) onFinished(TextOfAnswer(request, encoding));
    } else if (ExistsOrComplain(fullPath)) {
        // Existence is checked before this frame and the read comes after it. A file that vanishes
        // in between is logged and calls back with empty text.
        co_await engine::NextFrame();
        if (onFinished) onFinished(TextOfFile(fullPath, encoding));
    }
}

engine::Routine ReadFileAllText(std::string fullPath, TextCallback onFinished) {
    return ReadFileAllText(std::move(fullPath), TextEncoding::Utf8, std::move(onFinished));
}

std::string ReadStreamingAssetsFileAllText(const std::string& path) {
    return ReadFileAllText(engine::AppFolders().readOnly / path);
}

engine::Routine ReadStreamingAssetsFileAllText(const std::string& path, TextCallback onFinished) {
    // The path is joined before the routine is created, so the caller's `path` needn't outlive
    // this call.
    return ReadFileAllText(engine::AppFolders().readOnly / path, std::move(onFinished));
}

}  // namespace AssetBundleBrowser::FileHelper
