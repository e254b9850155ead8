#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "assets/pipeline/downloader.hpp"

namespace ORVIK::Addressable {

/// Downloads on a thread of its own into a partial file beside the target, which is renamed when it is whole. The
/// partial file outlives a failure and the process, and the next attempt asks only for the rest.
class HttpRequestDownloader final : public Downloader {
public:
    HttpRequestDownloader(FileRequest& task, DownloaderSystem& system);
    ~HttpRequestDownloader() override;

private:
    class Attempt;

    engine::Routine Transfer() override;
    void Stop() override;

    /// All that the two threads share. It stands before the thread, which is therefore joined first.
    std::unique_ptr<Attempt> attempt;
    std::jthread thread;
};

}  // namespace ORVIK::Addressable
