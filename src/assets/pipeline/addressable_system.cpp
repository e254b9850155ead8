/*
 * Turns groups into batches of per-file requests and runs those one turn at a time from the
 * frame's update event. A batch reuses the unfinished request for a file or creates one, and
 * queues those that haven't been queued yet; each update starts the front of the queue if no turn
 * is running, and the end of a turn frees the slot. Outcomes return as events: the finished
 * request leaves the map, and then the batches that wait for it are told. Download events go to
 * the request that owns the download.
 */
#include "assets/pipeline/addressable_system.hpp"

#include "assets/loading/asset_bundle_utility.hpp"
#include "assets/pipeline/asset_bundle_request.hpp"
#include "assets/pipeline/downloader.hpp"
#include "engine/core/scope_exit.hpp"
#include "framework/core/behaviour_relay.hpp"

namespace ORVIK::Addressable {
namespace {

/// Those that their callers still hold.
std::vector<std::shared_ptr<FilesRequests>> BatchesOf(const FileRequest& request) {
    // Requests hold their batches weakly, so a batch that its caller has dropped is simply not
    // told. The returned vector holds the rest, which keeps them alive while the handlers run.
    std::vector<std::shared_ptr<FilesRequests>> batches;
    for (const auto& batch : request.mainRequests) {
        if (!batch.expired()) batches.push_back(batch.lock());
    }
    return batches;
}

}  // namespace

engine::Ref<AddressableSystem> AddressableSystem::Instance() {
    return engine::Global<engine::Ref<AddressableSystem>>();
}

void AddressableSystem::OnInit() {
    // Undoes an earlier initialisation, or each event would be handled twice.
    OnReset();
    engine::Global<engine::Ref<AddressableSystem>>() = this;
    // The lookup brings up the relay, whose events drive everything here.
    behaviour = GetSystem<Velmora::BehaviourRelaySystem>();
    downloaderSystem.OnInit();
    registrations = {
        RegisterEvent<RequestEvents::SucceedEvent>({this, &AddressableSystem::OnRequestSucceed}),
        RegisterEvent<RequestEvents::FailedEvent>({this, &AddressableSystem::OnRequestFailed}),
        RegisterEvent<RequestEvents::ProgressEvent>([](const RequestEvents::ProgressEvent& event) {
            for (const auto& batch : BatchesOf(*event.task)) batch->OnProgress();
        }),
        RegisterEvent<DownloadEvents::SucceedEvent>(
            [](const DownloadEvents::SucceedEvent& event) { event.task->OnDownloadSucceed(); }),
        RegisterEvent<DownloadEvents::FailedEvent>([](const DownloadEvents::FailedEvent& event) {
            event.task->OnDownloadFailed(event.task->downloader->ErrorCode());
        }),
        RegisterEvent<UpdateEvent>({this, &AddressableSystem::OnUpdate}),
        RegisterEvent<DestroyEvent>({this, &AddressableSystem::OnDestroy}),
    };
}

void AddressableSystem::OnReset() {
    downloaderSystem.OnReset();
    // The member is emptied before the loop, so a second reset finds nothing to unregister.
    for (const Velmora::IUnRegister& registration : std::exchange(registrations, {})) registration.UnRegister();
}

std::shared_ptr<AssetBundlesRequest> AddressableSystem::CreateAssetBundlesRequest(
    bool allowDownload, const MainManifest& mainManifest, std::span<const GroupManifest> manifests) {
    const auto groups = AssetBundleUtility::GetManifestsWithDependencies(mainManifest, manifests);
    std::int64_t totalByteCount = 0;
    // The full size counts even for a file that is already on the device, because its request
    // reports that size when it succeeds. Groups of 100 and 50 bytes give a total of 150, which
    // the batch can reach either way.
    for (const GroupManifest* group : groups) totalByteCount += group->size;
    auto batch = std::make_shared<AssetBundlesRequest>(*this, totalByteCount);
    for (const GroupManifest* group : groups) CreateAssetBundleRequest(allowDownload, mainManifest, *group, *batch);
    // A batch of no files has nothing to wait for.
    if (batch->SubRequests().empty()) batch->Succeed();
    // A file that an earlier batch has queued already isn't queued again: this one waits for its outcome.
    for (const FileTask& task : batch->SubRequests()) {
        auto* request = dynamic_cast<AssetBundleRequest*>(task.get());
        // The request may be shared by several batches, and a second place in the queue would run
        // its SendRequest twice.
        if (request && !request->isStarted) {
            request->isStarted = true;
            AddObstructedRoutine({task});
        }
    }
    return batch;
}

void AddressableSystem::CreateAssetBundleRequest(bool allowDownload, const MainManifest& mainManifest,
                                                 const GroupManifest& manifest, AssetBundlesRequest& mainRequest) {
    const std::string key = manifest.FileName();
    // The lookup inserts an empty slot for a new key, which the next line fills. A request found
    // here is still unfinished, as finished ones are erased; a later batch therefore gets a new
    // request, which checks the disk again.
    FileTask& request = _requests[key];
    if (!request) request = std::make_shared<AssetBundleRequest>(*this, key, mainManifest, manifest, allowDownload);
    mainRequest.Add(request);
}

void AddressableSystem::OnUpdate() {
    if (!_waitRequests.empty() && !_runningRequest) {
        // Set before the routine starts: if it were set afterwards, a turn that ended during the
        // call would leave the slot taken and the queue would stop.
        _runningRequest = _waitRequests.front();
        engine::StartRoutine(*behaviour, Execute(this, *_runningRequest));
    }
    onUpdate.Send();
}

engine::Routine AddressableSystem::Execute(engine::Ref<AddressableSystem> self, ObstructedFileRequest entry) {
    // However the turn ends, even by a throw, the next one may begin.
    const engine::ScopeExit next([self, request = entry.request] {
        if (!self) return;
        if (!self->_waitRequests.empty() && self->_waitRequests.front().request == request) {
            self->_waitRequests.pop_front();
        }
        self->_runningRequest.reset();
    });
    co_await entry.request->SendRequest();
}

void AddressableSystem::OnRequestSucceed(const RequestEvents::SucceedEvent& event) {
    // Erased before the batches hear of it, so that a callback that asks for the same file again
    // gets a new request and not this finished one.
    _requests.erase(event.task->fileName);
    for (const auto& batch : BatchesOf(*event.task)) batch->OnSubRequestSucceed(event.task);
}

void AddressableSystem::OnRequestFailed(const RequestEvents::FailedEvent& event) {
    // As on success, the entry goes first, which lets a callback retry the file at once.
    _requests.erase(event.task->fileName);
    for (const auto& batch : BatchesOf(*event.task)) batch->OnSubRequestFailed(event.task);
}

std::string AddressableSystem::GetDownloadSpeedStr() const {
    if (downloaderSystem.DownloadingTaskCount() == 0) return {};
    constexpr double Step = 1024;
    const auto bytes = static_cast<double>(downloaderSystem.DownloadedByteCountPerSecond());
    // Each limit still belongs to the smaller unit: 1024 bytes give "1024b/s", 1536 give
    // "1.50kb/s", and 3145728 give "3.00mb/s".
    if (bytes <= Step) return fmt::format("{}b/s", downloaderSystem.DownloadedByteCountPerSecond());
    if (bytes <= Step * Step) return fmt::format("{:.2f}kb/s", bytes / Step);
    return fmt::format("{:.2f}mb/s", bytes / Step / Step);
}

}  // namespace ORVIK::Addressable
