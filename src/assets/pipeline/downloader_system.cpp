#include "assets/pipeline/downloader_system.hpp"

#include "assets/loading/addressable_helper.hpp"
#include "assets/pipeline/addressable_system.hpp"
#include "assets/pipeline/engine_web_request_downloader.hpp"
#include "assets/pipeline/http_request_downloader.hpp"
#include "assets/settings/constants.hpp"
#include "framework/core/timer_system.hpp"

namespace ORVIK::Addressable {
namespace {

void TrackDownloadFailed(const Downloader& downloader) {
    AddressableHelper::Track(EHotUpdateAction::DownloadFailed, downloader.Url(), downloader.GetFailure()->message,
                             downloader.DownloadedByteCount());
}

}  // namespace

void DownloaderSystem::OnInit() {
    const auto nextSecond = [this] { downloadedByteCountPerSecond = std::exchange(byteCountThisSecond, 0); };
    registrations = {
        mainSystem.GetSystem<Velmora::TimerSystem>()->AddRepeatTask(1, nextSecond),
        mainSystem.onUpdate.Add([this] { OnUpdate(); }),
        mainSystem.onDestroy.Add([this] {
            Cancel({EErrorCode::NetProblem, Constants::USER_ABORTED});
        }),
        mainSystem.RegisterEvent<DownloadEvents::CreateEvent>({this, &DownloaderSystem::CreateDownloader}),
        mainSystem.RegisterEvent<DownloadEvents::SpeedUpdateEvent>(
            [this](const DownloadEvents::SpeedUpdateEvent& event) {
                byteCountThisSecond += event.downloadByteCountPerSecond;
            }),
    };
}

void DownloaderSystem::OnReset() {
    waitingTasks.clear();
    downloadingTasks.clear();
    *sharedTaskCount = 0;
    for (const Velmora::IUnRegister& registration : std::exchange(registrations, {})) registration.UnRegister();
}

void DownloaderSystem::CreateDownloader(const DownloadEvents::CreateEvent& event) {
    FileRequest& task = *event.task;
    if (Constants::UsesRemoteServer()) {
        task.downloader = std::make_unique<HttpRequestDownloader>(task, *this);
    } else if (Constants::Mode() == EMode::LocalServer) {
        task.downloader = std::make_unique<EngineWebRequestDownloader>(task, *this);
    } else {
        return task.OnDownloadFailed(EErrorCode::FileLost);
    }
    Logger::Info("创建下载任务：{}", task.downloader->Url());
    waitingTasks.push_back(event.task);
}

void DownloaderSystem::OnUpdate() {
    const bool silent = !downloadingTasks.empty() && byteCountThisSecond == 0;
    timeoutTimer = silent ? timeoutTimer + engine::Time::DeltaTime() : 0;
    if (timeoutTimer > static_cast<float>(Constants::Timeout())) {
        Cancel({EErrorCode::NetProblem, Constants::LONG_TIME_NO_DOWNLOADED_BYTE});
    }

    while (!waitingTasks.empty() && DownloadingTaskCount() < Constants::Setting().maxExecutableRequestCount) {
        const FileTask task = std::move(waitingTasks.front());
        waitingTasks.pop_front();
        Begin(task);
    }
}

void DownloaderSystem::Begin(const FileTask& task) {
    downloadingTasks.push_back(task);
    *sharedTaskCount = DownloadingTaskCount();
    task->downloadRoutine = engine::StartRoutine(mainSystem, Download(task));
}

void DownloaderSystem::Leave(const FileTask& task) {
    std::erase(downloadingTasks, task);
    *sharedTaskCount = DownloadingTaskCount();
}

engine::Routine DownloaderSystem::Download(FileTask task) {
    Downloader& downloader = *task->downloader;
    while (true) {
        Logger::Info("开始下载任务：{}", downloader.Url());
        AddressableHelper::Track(EHotUpdateAction::DownloadStart, downloader.Url(), "", 0);
        mainSystem.SendEvent(DownloadEvents::StartedEvent{task});
        if (downloader.IsCanceled()) co_return;
        co_await downloader.SendRequest();

        const auto& failure = downloader.GetFailure();
        if (!failure) co_return Succeed(task);
        if (failure->code != EErrorCode::NetProblem || !downloader.HasNextDomain()) co_return Failed(task);
        Retry(task);
    }
}

void DownloaderSystem::Retry(const FileTask& task) {
    Downloader& downloader = *task->downloader;
    Logger::Info("下载任务失败：{}，失败原因为：{}，准备换地址重试", downloader.Url(),
                 downloader.GetFailure()->message);
    TrackDownloadFailed(downloader);
    downloader.ReinitializeOnNextDomain();
    Logger::Info("重试下载任务：{}", downloader.Url());
}

void DownloaderSystem::Succeed(const FileTask& task) {
    Leave(task);
    Logger::Info("下载任务成功：{}，并保存文件到：{}", task->downloader->Url(), task->localPath.string());
    AddressableHelper::Track(EHotUpdateAction::DownloadSucceed, task->downloader->Url(), "", 0);
    mainSystem.SendEvent(DownloadEvents::SucceedEvent{task});
}

void DownloaderSystem::Failed(const FileTask& task) {
    Leave(task);
    ReportFailure(task);
    Cancel(*task->downloader->GetFailure());
}

void DownloaderSystem::Cancel(const Downloader::Failure& failure) {
    std::vector<FileTask> cancelled = std::exchange(downloadingTasks, {});
    *sharedTaskCount = 0;
    std::ranges::move(std::exchange(waitingTasks, {}), std::back_inserter(cancelled));
    for (const FileTask& task : cancelled) {
        task->downloader->MarkCancel(failure);
        task->downloadRoutine.Stop();
    }
    for (const FileTask& task : cancelled) ReportFailure(task);
}

void DownloaderSystem::ReportFailure(const FileTask& task) {
    const Downloader& downloader = *task->downloader;
    Logger::Info("下载任务失败：{}，失败原因为：{}", downloader.Url(), downloader.GetFailure()->message);
    TrackDownloadFailed(downloader);
    mainSystem.SendEvent(DownloadEvents::FailedEvent{task});
}

}  // namespace ORVIK::Addressable
