#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/component.hpp"

/// Spreads work over frames: one callback runs in each, the oldest first.
namespace LazyLoading {

/// One callback waiting for its frame.
struct LoadingRequest {
    void PutIn() { *this = {}; }
    void TakeOut();

    bool isInPool = true;
    /// Only a live request is run.
    bool isResponse = false;
    std::function<void()> callBack;
};

/// Where requests come from. None is ever added to the pool, so none is handed out twice: a caller may cancel its own
/// long after that has run.
class RequestPool {
public:
    explicit RequestPool(int defaultSize);

    std::shared_ptr<LoadingRequest> Spawn();
    void UnSpawn(const std::shared_ptr<LoadingRequest>& item);

private:
    std::vector<std::shared_ptr<LoadingRequest>> mPool;
};

/// The queue of callbacks. Nothing runs until `Init`.
class LazyLoadingManager {
public:
    static LazyLoadingManager& Instance();

    /// Starts the routine, on an object that outlives scenes. Later calls do nothing.
    void Init(int defaultSize);
    /// Any thread may queue a callback; it runs on the main thread.
    std::shared_ptr<LoadingRequest> RegisterRequest(std::function<void()> callBack);
    /// Null is ignored.
    void UnRegisterRequest(const std::shared_ptr<LoadingRequest>& request);
    /// Takes the next live request off the queue; null when there is none.
    std::shared_ptr<LoadingRequest> ResponseRequest();
    engine::Routine Runner();

private:
    std::mutex queueMutex;
    std::deque<std::shared_ptr<LoadingRequest>> mRequestQueue;
    std::vector<std::shared_ptr<LoadingRequest>> mReleaseList;
    RequestPool mPool{0};
    bool mInit = false;
};

/// The host of the manager's routine.
class LazyLoading final : public engine::Component {
private:
    void OnObjectCreated() override;
};

}  // namespace LazyLoading
