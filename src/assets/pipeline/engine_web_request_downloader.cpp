/*
 * Polls a web request once a frame on the main thread, then checks the received body and writes it
 * to the local path. Whichever way the attempt ends, it passes through Complete, which draws the
 * outcome from the flags set before.
 */
#include "assets/pipeline/engine_web_request_downloader.hpp"

#include <fmt/format.h>

#include "assets/pipeline/addressable_system.hpp"

namespace ORVIK::Addressable {

engine::Routine EngineWebRequestDownloader::SendRequest() {
    co_await Downloader::SendRequest();
    ClearFailure();
    if (!RequireSpace(task->totalByteCount)) co_return Complete();
    _request.emplace(Url());
    float secondTimer = 0;
    std::int64_t lastCount = 0;
    std::int64_t secondCount = 0;
    while (!_request->IsDone() && !isCanceled) {
        downloadedByteCount = std::ssize(_request->Body());
        // What came since the last look: 4096 bytes then and 10240 now make 6144.
        const std::int64_t frameCount = downloadedByteCount - lastCount;
        lastCount = downloadedByteCount;
        co_await engine::NextFrame();

        // An unknown size is -1, and then no progress is reported.
        if (task->totalByteCount >= 0) task->Progress(downloadedByteCount);
        // This kind runs on the main thread, so it sends its speed itself, once a second.
        if (secondTimer < 1) {
            secondTimer += engine::Time::DeltaTime();
            secondCount += frameCount;
        } else {
            secondTimer = 0;
            system->MainSystem().SendEvent(DownloadEvents::SpeedUpdateEvent{std::exchange(secondCount, 0)});
        }
    }

    if (isCanceled) {
        // Nothing of an aborted request is kept.
    } else if (!_request->Succeeded()) {
        MarkFailed(EErrorCode::NetProblem, fmt::format("{} ({})", _request->Status(), _request->Error()));
    } else if (auto wrongBytes = task->WrongBytes(_request->Body())) {
        // Checked before the write, so a body of the wrong size or CRC-32 doesn't reach the local
        // path.
        MarkFailed(EErrorCode::NetProblem, *std::move(wrongBytes));
    } else if (const std::error_code error = engine::WriteFileAtomically(task->localPath, _request->Body())) {
        // A failed write also counts as a network problem, so the queue may try the next domain
        // after it.
        MarkFailed(EErrorCode::NetProblem, error.message());
    }
    _request.reset();
    Complete();
}

void EngineWebRequestDownloader::MarkCancel(EErrorCode errorCode, std::string cancelException) {
    // A transfer that is still waiting has no request to abort.
    if (RecordCancel(errorCode, std::move(cancelException)) && _request) _request->Abort();
}

}  // namespace ORVIK::Addressable
