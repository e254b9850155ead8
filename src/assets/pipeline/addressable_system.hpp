#pragma once

#include <deque>
#include <optional>
#include <span>

#include "assets/catalogue/main_manifest.hpp"
#include "assets/pipeline/downloader_system.hpp"
#include "assets/pipeline/files_requests.hpp"
#include "assets/pipeline/pipeline_events.hpp"
#include "framework/core/behaviour_relay.hpp"
#include "framework/core/members.hpp"

namespace ORVIK::Addressable {

/// Makes bundle files available on the device. Their requests take turns, at most one beginning in a frame; one that
/// has to be downloaded ends its turn at once and goes on in the download queue, which this system owns.
class AddressableSystem final : public Velmora::AbstractSystem {
public:
    /// A request's place in the queue of turns.
    struct ObstructedFileRequest {
        FileTask request;
    };

    /// Null until one has been initialised.
    static engine::Ref<AddressableSystem> Instance();

    /// A batch of the groups and their direct dependencies. Nothing runs before the next update. A file that an earlier
    /// batch is waiting for is shared, and keeps that batch's `allowDownload`.
    std::shared_ptr<AssetBundlesRequest> CreateAssetBundlesRequest(bool allowDownload, const MainManifest& mainManifest,
                                                                   std::span<const GroupManifest> manifests);
    void CreateAssetBundleRequest(bool allowDownload, const MainManifest& mainManifest, const GroupManifest& manifest,
                                  AssetBundlesRequest& mainRequest);
    /// Gives the request a turn after those that are waiting.
    void AddObstructedRoutine(ObstructedFileRequest entry) { _waitRequests.push_back(std::move(entry)); }

    std::string GetDownloadSpeedStr() const;

    engine::Listeners<> onUpdate;
    engine::Listeners<> onDestroy;
    /// The download queue, which this system owns and drives.
    DownloaderSystem downloaderSystem{*this};
    /// The frame relay, on which every routine of the pipeline runs.
    engine::Ref<Velmora::BehaviourRelaySystem> behaviour;

private:
    void OnInit() override;
    void OnReset() override;

    void OnUpdate();
    void OnDestroy() { onDestroy.Send(); }
    /// Keeps the request alive for its turn, and then takes it out of the queue.
    static engine::Routine Execute(engine::Ref<AddressableSystem> self, ObstructedFileRequest entry);
    void OnRequestSucceed(const RequestEvents::SucceedEvent& event);
    void OnRequestFailed(const RequestEvents::FailedEvent& event);

    /// By file name, those that aren't complete yet.
    engine::StringMap<FileTask> _requests;
    std::deque<ObstructedFileRequest> _waitRequests;
    /// The first of `_waitRequests` while its turn runs.
    std::optional<ObstructedFileRequest> _runningRequest;
    std::vector<Velmora::IUnRegister> registrations;
};

template <class Event>
Velmora::IUnRegister SubSystem::RegisterEvent(engine::Handler<Event> onEvent) const {
    return mainSystem.RegisterEvent<Event>(std::move(onEvent));
}

template <class Event>
void SubSystem::UnRegisterEvent(const engine::Handler<Event>& onEvent) const {
    mainSystem.UnRegisterEvent<Event>(onEvent);
}

template <class Event>
void SubSystem::SendEvent(const Event& event) const {
    mainSystem.SendEvent(event);
}

template <class Event>
void FileRequest::SendEvent(const Event& event) const {
    system->SendEvent(event);
}

template <class Event>
void FilesRequests::SendEvent(const Event& event) const {
    system->SendEvent(event);
}

inline engine::RoutineHandle SubSystem::StartRoutine(engine::Routine routine) const {
    return engine::StartRoutine(*mainSystem.behaviour, std::move(routine));
}

}  // namespace ORVIK::Addressable
