#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "assets/pipeline/downloader.hpp"
#include "assets/pipeline/pipeline_events.hpp"
#include "assets/pipeline/sub_system.hpp"
#include "framework/core/timer_tasks.hpp"
#include "framework/core/unregister.hpp"

namespace ORVIK::Addressable {

/// The speed samples that the transfers' threads post, oldest first, until the main thread takes them.
class SpeedSampleQueue {
public:
    void Post(std::int64_t byteCount);
    std::vector<std::int64_t> Take();

private:
    std::mutex mutex;
    std::vector<std::int64_t> samples;
};

/// The download queue, a part of `AddressableSystem`. It runs a few transfers at a time and tries each on one domain
/// after another. A file that fails for good, or a time-out without any byte, cancels them all.
class DownloaderSystem final : public SubSystem {
public:
    using SubSystem::SubSystem;

    void OnInit() override;
    /// Forgets its tasks without telling them.
    void OnReset() override;

    /// Fails every running and waiting transfer.
    void Cancel(EErrorCode errorCode, const std::string& failedException);

    int DownloadingTaskCount() const { return static_cast<int>(_downloadingTasks.size()); }
    /// The same for the transfers' threads, which share the bandwidth by it.
    std::shared_ptr<const std::atomic<int>> SharedTaskCount() const { return sharedTaskCount; }
    /// Where the transfers' threads post what they have received, for the frame step to send on.
    std::shared_ptr<SpeedSampleQueue> SpeedSamples() const { return speedSamples; }
    /// In the last whole second.
    std::int64_t DownloadedByteCountPerSecond() const { return downloadedByteCountPerSecond; }

    static void TrackDownloadStart(const Downloader& downloader);
    static void TrackDownloadSucceed(const Downloader& downloader);
    static void TrackDownloadFailed(const Downloader& downloader, const std::string& failure);

private:
    void RemoveRegistrations();
    void CreateDownloader(const DownloadEvents::CreateEvent& event);
    void OnUpdate();
    void OnSpeedUpdateEvent(const DownloadEvents::SpeedUpdateEvent& event);
    /// Cancels everything when the library goes.
    void OnDestroy();
    void Begin(const FileTask& task);
    engine::Routine Download(FileTask task);
    /// False, with an error logged, for a transfer that is done, running, or cancelled.
    static bool CanStart(const Downloader& downloader);
    void ReportStart(const FileTask& task);
    void Retry(const FileTask& task);
    void Succeed(const FileTask& task);
    void Failed(const FileTask& task);
    void ReportFailure(const FileTask& task);
    void Leave(const FileTask& task);

    std::deque<FileTask> _waitingTasks;
    std::vector<FileTask> _downloadingTasks;
    std::shared_ptr<std::atomic<int>> sharedTaskCount = std::make_shared<std::atomic<int>>();
    std::shared_ptr<SpeedSampleQueue> speedSamples = std::make_shared<SpeedSampleQueue>();
    /// The tick that turns the bytes counted in a second into the speed.
    Velmora::TaskHandle<Velmora::RepeatTask> _calculateSpeedTask;
    std::vector<Velmora::IUnRegister> registrations;
    float _timeoutTimer = 0;
    std::int64_t _downloadedByteCountPerSecondCache = 0;
    std::int64_t downloadedByteCountPerSecond = 0;
};

}  // namespace ORVIK::Addressable
