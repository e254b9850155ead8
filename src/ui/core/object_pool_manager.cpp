/*
 * Hands out pooled objects by key and takes them back, at once or after a countdown. Each key has
 * a queue: Get takes from its front and Release appends to its back, so the object that has waited
 * longest goes out first. InitPool has to run for a key before Get or Release can use it.
 * UpdateCollect counts the delayed releases down and passes those that are due to Release.
 */
#include "ui/core/object_pool_manager.hpp"

#include <fmt/format.h>

#include "engine/core/clock.hpp"

namespace torvane {
namespace {

constexpr std::size_t LowWater = 2;
constexpr int TopUpCount = 5;

const engine::RegisterComponents<ObjectPoolManager> registration;

}  // namespace

void ObjectPoolManager::Init() {
    _relay = GetSystem<Velmora::BehaviourRelaySystem>();
    RegisterEvent<UpdateEvent>({this, &ObjectPoolManager::UpdateCollect}).UnRegisterWhenObjectDestroyed(*this);
}

void ObjectPoolManager::InitPool(const engine::SceneObject& temp, std::string_view key, int initializeCount) {
    if (HasPool(key)) return LogError(fmt::format("Pool {} is already initialized", key));
    AddCopies(_poolDick[std::string(key)], temp, initializeCount);
}

void ObjectPoolManager::AddCopies(Pool& pool, const engine::SceneObject& original, int count) {
    for (int i = 0; i < count; ++i) OnRelease(*pool.emplace_back(engine::SceneObject::Instantiate(original)));
}

engine::SceneObject* ObjectPoolManager::Get(std::string_view key) {
    const auto found = _poolDick.find(key);
    // Drops objects that were destroyed while they waited, so that the front taken below is a live
    // one.
    if (found != _poolDick.end()) std::erase(found->second, nullptr);
    if (found == _poolDick.end() || found->second.empty()) {
        Log(fmt::format("Pool {}  not Initialized", key), "green", nullptr);
        return nullptr;
    }
    Pool& pool = found->second;
    engine::SceneObject& object = *pool.front();
    pool.pop_front();
    OnGet(object);
    // The template isn't kept, so the object being handed out serves as the original. Taking one
    // of 3 leaves 2, and the top-up makes 7.
    if (pool.size() <= LowWater) AddCopies(pool, object, TopUpCount);
    return &object;
}

void ObjectPoolManager::Release(std::string_view key, engine::SceneObject& object) {
    const auto found = _poolDick.find(key);
    if (found == _poolDick.end()) return LogError(fmt::format("Pool {} is not initialized", key));
    OnRelease(*found->second.emplace_back(object));
}

void ObjectPoolManager::ReleaseDelay(std::string_view key, engine::SceneObject& releaseOb, float releaseTime) {
    _release.emplace_back(std::string(key), releaseOb, releaseTime);
}

void ObjectPoolManager::ReleasePendingNow() {
    for (ReleaseConstruct& entry : _release) {
        if (entry.releaseObj && entry.releaseObj->Parent() == &Owner()) {
            // The entry stays listed with a null reference, so UpdateCollect later drops it
            // without a second release.
            Release(entry.key, *std::exchange(entry.releaseObj, nullptr));
        }
    }
}

void ObjectPoolManager::OnRelease(engine::SceneObject& object) {
    object.SetParent(&Owner());
    object.SetActive(false);
}

void ObjectPoolManager::UpdateCollect() {
    if (_relay->IsBusy()) return;
    // Backwards, so that erasing an entry doesn't shift one that is still to be visited.
    for (auto i = std::ssize(_release) - 1; i >= 0; --i) {
        const auto entry = _release.begin() + i;
        entry->remindTime -= engine::Time::DeltaTime();
        if (entry->remindTime > 0) continue;
        // Moved out first, because Release needs the key after the entry has been erased.
        const ReleaseConstruct due = std::move(*entry);
        _release.erase(entry);
        if (due.releaseObj) Release(due.key, *due.releaseObj);
    }
}

void ObjectPoolManager::Log(std::string_view message, std::string_view colour,
                            const engine::SceneObject* context) const {
    Log(fmt::format("<color={}>{}</color>", colour, message), context);
}

}  // namespace torvane
