/*
 * Turns create events into transfers and sees each one through: the waiting list feeds the running
 * list in the frame step, and a routine per transfer ends it as succeeded, retried on the next
 * domain, or failed. A task is in one of the two lists at a time, and a final failure or a long
 * silence empties both. The transfers' threads touch only the sample queue and the shared count,
 * which therefore outlive a reset. Whoever changes the running list must keep the shared count in
 * step with it.
 */
#include "assets/pipeline/downloader_system.hpp"

#include "assets/loading/addressable_helper.hpp"
#include "assets/pipeline/addressable_system.hpp"
#include "assets/pipeline/engine_web_request_downloader.hpp"
#include "assets/pipeline/http_request_downloader.hpp"
#include "assets/settings/constants.hpp"
#include "framework/core/timer_system.hpp"

namespace ORVIK::Addressable {

void SpeedSampleQueue::Post(std::int64_t byteCount) {
    const std::scoped_lock lock(mutex);
    samples.push_back(byteCount);
}

std::vector<std::int64_t> SpeedSampleQueue::Take() {
    const std::scoped_lock lock(mutex);
    // Taking and emptying are one step under the lock, so a sample is handed out once, in this
    // call or in the next.
    return std::exchange(samples, {});
}

void DownloaderSystem::TrackDownloadStart(const Downloader& downloader) {
    AddressableHelper::Track(EHotUpdateAction::DownloadStart, downloader.Url(), "", 0);
}

void DownloaderSystem::TrackDownloadSucceed(const Downloader& downloader) {
    AddressableHelper::Track(EHotUpdateAction::DownloadSucceed, downloader.Url(), "", 0);
}

void DownloaderSystem::TrackDownloadFailed(const Downloader& downloader, const std::string& failure) {
    AddressableHelper::Track(EHotUpdateAction::DownloadFailed, downloader.Url(), failure,
                             downloader.DownloadedByteCount());
}

void DownloaderSystem::OnInit() {
    // So that they are there once, however often the library starts.
    RemoveRegistrations();
    const auto nextSecond = [this] {
        // Samples of 3000 and 1000 bytes since the last tick give a speed of 4000, and the count
        // starts again from 0.
        downloadedByteCountPerSecond = std::exchange(_downloadedByteCountPerSecondCache, 0);
    };
    _calculateSpeedTask = mainSystem.GetSystem<Velmora::TimerSystem>()->AddRepeatTask(1, nextSecond, false, 0);
    registrations = {
        mainSystem.onUpdate.Add([this] { OnUpdate(); }),
        mainSystem.onDestroy.Add([this] { OnDestroy(); }),
        RegisterEvent<DownloadEvents::CreateEvent>({this, &DownloaderSystem::CreateDownloader}),
        RegisterEvent<DownloadEvents::SpeedUpdateEvent>({this, &DownloaderSystem::OnSpeedUpdateEvent}),
    };
}

void DownloaderSystem::OnSpeedUpdateEvent(const DownloadEvents::SpeedUpdateEvent& event) {
    _downloadedByteCountPerSecondCache += event.downloadByteCountPerSecond;
}

void DownloaderSystem::OnDestroy() {
    Cancel(EErrorCode::NetProblem, Constants::USER_ABORTED);
}

void DownloaderSystem::OnReset() {
    _waitingTasks.clear();
    _downloadingTasks.clear();
    *sharedTaskCount = 0;
    // Taken only to be dropped, so that bytes received before the reset don't count towards the
    // speed after it.
    speedSamples->Take();
    RemoveRegistrations();
}

void DownloaderSystem::RemoveRegistrations() {
    if (_calculateSpeedTask.Get()) mainSystem.GetSystem<Velmora::TimerSystem>()->RemoveRepeatTask(_calculateSpeedTask);
    _calculateSpeedTask = {};
    // The list is emptied before the first entry is unregistered, so a second call finds nothing
    // to do. The first start relies on that too.
    for (const Velmora::IUnRegister& registration : std::exchange(registrations, {})) registration.UnRegister();
}

void DownloaderSystem::CreateDownloader(const DownloadEvents::CreateEvent& event) {
    FileRequest& task = *event.task;
    if (Constants::UsesRemoteServer()) {
        task.downloader = std::make_unique<HttpRequestDownloader>();
    } else if (Constants::Mode() == EMode::LocalServer) {
        task.downloader = std::make_unique<EngineWebRequestDownloader>();
    } else {
        // In the other modes nothing can be downloaded. The request fails directly, without
        // entering the queue, so the other transfers go on.
        return task.OnDownloadFailed(EErrorCode::FileLost);
    }
    // Until this call the transfer's pointers to its request and queue are null, so it comes
    // before the URL is asked for.
    task.downloader->Initialize(task, *this);
    Logger::Info("创建下载任务：{}", task.downloader->Url());
    _waitingTasks.push_back(event.task);
}

void DownloaderSystem::OnUpdate() {
    // The samples go out before the silence check, so that bytes which have just come in can still
    // hold off the time-out.
    for (const std::int64_t sample : speedSamples->Take()) SendEvent(DownloadEvents::SpeedUpdateEvent{sample});

    // The tick sets this count to 0 each second, so a healthy transfer looks silent too until its
    // next sample. That is harmless, since only an unbroken run of such frames adds up, and the
    // first counted byte sets the timer back to 0.
    const bool silent = !_downloadingTasks.empty() && _downloadedByteCountPerSecondCache == 0;
    _timeoutTimer = silent ? _timeoutTimer + engine::Time::DeltaTime() : 0;
    if (_timeoutTimer > static_cast<float>(Constants::Timeout())) {
        Cancel(EErrorCode::NetProblem, Constants::LONG_TIME_NO_DOWNLOADED_BYTE);
    }

    // The running count is read again before each start: with a limit of 4 and 3 running, one
    // waiting task starts and the others stay in line.
    while (!_waitingTasks.empty() && DownloadingTaskCount() < Constants::Setting()->maxExecutableRequestCount) {
        const FileTask task = std::move(_waitingTasks.front());
        _waitingTasks.pop_front();
        Begin(task);
    }
}

void DownloaderSystem::Begin(const FileTask& task) {
    // Listed and counted before the routine starts, so that the transfer's end, however early,
    // finds it in the list.
    _downloadingTasks.push_back(task);
    *sharedTaskCount = DownloadingTaskCount();
    task->downloadRoutine = StartRoutine(Download(task));
}

void DownloaderSystem::Leave(const FileTask& task) {
    std::erase(_downloadingTasks, task);
    *sharedTaskCount = DownloadingTaskCount();
}

// The task is taken by value because the routine outlives its caller's variable: the copy in the
// routine keeps the request, and with it the downloader, alive across the wait.
engine::Routine DownloaderSystem::Download(FileTask task) {
    Downloader& downloader = *task->downloader;
    if (!CanStart(downloader)) co_return;
    ReportStart(task);
    co_await downloader.SendRequest();

    if (!downloader.IsFaulted()) co_return Succeed(task);
    // Only a network failure moves on to another domain. With three domains, a failure at index 0
    // or 1 is retried, and one at index 2 is final.
    if (!downloader.IsCanceled() && downloader.ErrorCode() == EErrorCode::NetProblem && downloader.HasNextDomain()) {
        co_return Retry(task);
    }
    Failed(task);
}

bool DownloaderSystem::CanStart(const Downloader& downloader) {
    if (downloader.IsCompleted()) {
        Logger::Error("已下载完毕，不应该再执行下载，需要检查代码：{}", downloader.Url());
    } else if (downloader.IsStarted()) {
        Logger::Error("不能重复触发下载，需要检查代码：{}", downloader.Url());
    } else if (downloader.IsCanceled()) {
        Logger::Error("不应该执行下载却执行了下载，需要检查代码：{}", downloader.Url());
    } else {
        return true;
    }
    return false;
}

void DownloaderSystem::ReportStart(const FileTask& task) {
    Logger::Info("开始下载任务：{}", task->downloader->Url());
    TrackDownloadStart(*task->downloader);
    SendEvent(DownloadEvents::StartedEvent{task});
}

void DownloaderSystem::Retry(const FileTask& task) {
    Downloader& downloader = *task->downloader;
    Logger::Info("下载任务失败：{}，失败原因为：{}，准备换地址重试", downloader.Url(), *downloader.FailedException());
    // Tracked as a failure, but no failed event goes out, so the request stays open and its
    // batches hear nothing of the retry.
    TrackDownloadFailed(downloader, *downloader.FailedException());
    std::erase(_downloadingTasks, task);
    // After the log and the tracking, which still read the failure and the old URL, and before the
    // new routine, since CanStart refuses a transfer that counts as started or complete.
    downloader.Reinitialize();
    ++downloader.domainIndex;
    // The next domain gets the whole time-out: the silence of the last one mustn't count against it.
    _timeoutTimer = 0;
    Logger::Info("重试下载任务：{}", downloader.Url());
    // The same transfer runs again, in a routine of its own; the running count stays as it was.
    _downloadingTasks.push_back(task);
    // The new handle replaces the old one, so that a later cancel stops the routine that is now
    // running.
    task->downloadRoutine = StartRoutine(Download(task));
}

void DownloaderSystem::Succeed(const FileTask& task) {
    // Off the list before the event, so that a listener that cancels the queue can't reach a file
    // that has already arrived.
    Leave(task);
    Logger::Info("下载任务成功：{}，并保存文件到：{}", task->downloader->Url(), task->localPath.string());
    TrackDownloadSucceed(*task->downloader);
    SendEvent(DownloadEvents::SucceedEvent{task});
}

void DownloaderSystem::Failed(const FileTask& task) {
    // The task must leave first: the cancel below stops the routines of all listed tasks, and this
    // code runs in the task's own. It also keeps the failure from being reported twice.
    Leave(task);
    ReportFailure(task);
    Cancel(task->downloader->ErrorCode(), *task->downloader->FailedException());
}

void DownloaderSystem::Cancel(EErrorCode errorCode, const std::string& failedException) {
    // Both lists are emptied before anything is told, so tasks that a listener queues in answer
    // aren't swept up in this cancel.
    std::vector<FileTask> cancelled = std::exchange(_downloadingTasks, {});
    *sharedTaskCount = 0;
    std::ranges::move(std::exchange(_waitingTasks, {}), std::back_inserter(cancelled));
    for (const FileTask& task : cancelled) {
        task->downloader->MarkCancel(errorCode, failedException);
        // A routine left running would come back to Download, where a transfer that isn't faulted
        // counts as a success.
        StopRoutine(task->downloadRoutine);
    }
    // A second pass, so that all are stopped before the first listener hears of it. Two running
    // and three waiting tasks give five failed events, the running ones first.
    for (const FileTask& task : cancelled) ReportFailure(task);
}

// The transfer must have failed or been cancelled already, since its failure text is read without
// a check.
void DownloaderSystem::ReportFailure(const FileTask& task) {
    const Downloader& downloader = *task->downloader;
    Logger::Info("下载任务失败：{}，失败原因为：{}", downloader.Url(), *downloader.FailedException());
    TrackDownloadFailed(downloader, *downloader.FailedException());
    SendEvent(DownloadEvents::FailedEvent{task});
}

}  // namespace ORVIK::Addressable
