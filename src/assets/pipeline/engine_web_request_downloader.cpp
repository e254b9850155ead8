#include "assets/pipeline/engine_web_request_downloader.hpp"

#include <fmt/format.h>

namespace ORVIK::Addressable {

engine::Routine EngineWebRequestDownloader::Transfer() {
    if (!RequireSpace(task.totalByteCount)) co_return;
    _request.emplace(Url());
    while (!_request->IsDone()) {
        Report(std::ssize(_request->Body()));
        co_await engine::NextFrame();
    }

    if (!_request->Succeeded()) {
        MarkFailed({EErrorCode::NetProblem, fmt::format("{} ({})", _request->Status(), _request->Error())});
    } else if (auto wrongBytes = task.WrongBytes(_request->Body())) {
        MarkFailed({EErrorCode::NetProblem, *std::move(wrongBytes)});
    } else if (const std::error_code error = engine::WriteFileAtomically(task.localPath, _request->Body())) {
        MarkFailed({EErrorCode::NetProblem, error.message()});
    }
    _request.reset();
}

void EngineWebRequestDownloader::Stop() {
    if (_request) _request->Abort();
}

}  // namespace ORVIK::Addressable
