#include "assets/pipeline/engine_web_request_downloader.hpp"

#include <fmt/format.h>

namespace ORVIK::Addressable {

engine::Routine EngineWebRequestDownloader::Transfer() {
    if (!RequireSpace(task.totalByteCount)) co_return;
    request.emplace(Url());
    while (!request->IsDone()) {
        Report(std::ssize(request->Body()));
        co_await engine::NextFrame();
    }

    if (!request->Succeeded()) {
        MarkFailed({EErrorCode::NetProblem, fmt::format("{} ({})", request->Status(), request->Error())});
    } else if (const std::error_code error = engine::WriteFileAtomically(task.localPath, request->Body())) {
        MarkFailed({EErrorCode::NetProblem, error.message()});
    }
    request.reset();
}

void EngineWebRequestDownloader::Stop() {
    if (request) request->Abort();
}

}  // namespace ORVIK::Addressable
