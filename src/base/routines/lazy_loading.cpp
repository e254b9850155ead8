#include "base/routines/lazy_loading.hpp"

#include "engine/core/global.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scenes.hpp"

namespace LazyLoading {
namespace {
const engine::RegisterComponents<LazyLoading> registration;
}

void LoadingRequest::TakeOut() {
    isInPool = false;
    isResponse = true;
}

RequestPool::RequestPool(int defaultSize) {
    mPool.reserve(static_cast<std::size_t>(std::clamp(defaultSize, 0, 100)));
}

std::shared_ptr<LoadingRequest> RequestPool::Spawn() {
    const auto free = std::ranges::find_if(mPool, &LoadingRequest::isInPool);
    auto request = free == mPool.end() ? std::make_shared<LoadingRequest>() : *free;
    request->TakeOut();
    return request;
}

void RequestPool::UnSpawn(const std::shared_ptr<LoadingRequest>& item) {
    if (std::ranges::find(mPool, item) != mPool.end()) item->PutIn();
}

LazyLoadingManager& LazyLoadingManager::Instance() {
    return engine::Global<LazyLoadingManager>();
}

void LazyLoadingManager::Init(int defaultSize) {
    if (std::exchange(mInit, true)) return;
    engine::LogInfo("初始化lazyloading");
    mPool = RequestPool(defaultSize);
    engine::SceneObject::Create("LazyLoading").AddComponent<LazyLoading>();
}

std::shared_ptr<LoadingRequest> LazyLoadingManager::RegisterRequest(std::function<void()> callBack) {
    auto request = mPool.Spawn();
    request->callBack = std::move(callBack);
    const std::scoped_lock lock(queueMutex);
    return mRequestQueue.emplace_back(std::move(request));
}

void LazyLoadingManager::UnRegisterRequest(const std::shared_ptr<LoadingRequest>& request) {
    if (!request) return;
    request->isResponse = false;
    mReleaseList.push_back(request);
}

std::shared_ptr<LoadingRequest> LazyLoadingManager::ResponseRequest() {
    const std::scoped_lock lock(queueMutex);
    while (!mRequestQueue.empty()) {
        auto request = std::move(mRequestQueue.front());
        mRequestQueue.pop_front();
        if (request->isResponse) return request;
    }
    return nullptr;
}

engine::Routine LazyLoadingManager::Runner() {
    for (;;) {
        if (const auto request = ResponseRequest()) {
            engine::Guarded(request->callBack);
            mReleaseList.push_back(request);
        }
        for (const auto& request : mReleaseList) mPool.UnSpawn(request);
        mReleaseList.clear();
        co_await engine::NextFrame();
    }
}

void LazyLoading::OnObjectCreated() {
    engine::Scenes().KeepAcrossScenes(Owner());
    StartRoutine(LazyLoadingManager::Instance().Runner());
}

}  // namespace LazyLoading
